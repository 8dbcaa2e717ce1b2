#pragma once
// Text line lists: every multi-line text of the program (symbol texts,
// parameter lists, the editor buffer, printer definitions) is one doubly
// linked list of lines of at most 254 characters.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tavo {

inline constexpr std::size_t kMaxLineLength = 254;

// One line. The characters live in the same heap block right behind the
// header, so a line costs one allocation on the heap budget.
class TextLine {
 public:
  TextLine* next = nullptr;
  TextLine* previous = nullptr;

  std::string_view text() const { return {chars(), length_}; }
  std::size_t length() const { return length_; }

 private:
  friend TextLine* make_line(std::string_view text);
  friend void free_line(TextLine* line);
  TextLine() = default;
  const char* chars() const { return reinterpret_cast<const char*>(this) + sizeof(TextLine); }
  char* chars() { return reinterpret_cast<char*>(this) + sizeof(TextLine); }
  std::uint8_t length_ = 0;
};

// A list owns its lines; an empty list (no first line) is the nil list.
class TextLineList {
 public:
  TextLineList() = default;
  TextLineList(const TextLineList&) = delete;
  TextLineList& operator=(const TextLineList&) = delete;
  TextLineList(TextLineList&& other) noexcept : first(other.first) { other.first = nullptr; }
  TextLineList& operator=(TextLineList&& other) noexcept;
  ~TextLineList();

  bool empty() const { return first == nullptr; }

  TextLine* first = nullptr;
};

// A lone line holding `text` (255 characters or more keep their first 254);
// nullptr when the heap budget refuses.
TextLine* make_line(std::string_view text);
// Releases a lone line (one that belongs to no list).
void free_line(TextLine* line);

// The number of lines; 0 for the nil list.
std::uint16_t line_count(const TextLineList& list);
// Line n counted from 1; empty when n is below 1 or beyond the last line.
std::string_view get_line(const TextLineList& list, long n);
// The list becomes one line holding `text`. On failure the old list stays
// and the result is false.
bool set_single_line(std::string_view text, TextLineList& list);
// Appends a line after the last one (the nil list gets its first line);
// false and nothing appended when memory is short.
bool append_line(TextLineList& list, std::string_view text);
// An independent copy in `copy` (which is released first); false when any
// line cannot be copied: `copy` then stays as it was.
bool duplicate_lines(const TextLineList& list, TextLineList& copy);
// Releases every line; the list becomes nil.
void free_lines(TextLineList& list);
// Links the lone `line` into `list` right after `node` (at the front when
// `node` is nullptr) and moves `node` to it. Returns the line.
TextLine* insert_line_after(TextLineList& list, TextLine*& node, TextLine* line);
// Unlinks and releases `node`, joining its neighbours; `node` becomes nullptr.
void delete_line(TextLineList& list, TextLine*& node);
// Deletes the n-th line counted from `from` (1 = `from` itself); false when
// fewer lines follow.
bool delete_nth_line(TextLineList& list, TextLine* from, long n);
// The lines joined as one string with "\n" between them (for tests and tools).
std::string join_lines(const TextLineList& list, std::string_view separator = "\n");

// The last line, or nullptr for the nil list.
TextLine* last_line(const TextLineList& list);

}  // namespace tavo
