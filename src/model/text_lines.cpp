/*
 * Builds, links and releases the lines of doubly linked text lists, with the size of each block
 * booked in the heap budget. Lines are allocated in make_line and released in free_line, and both
 * work out the size from the line's length so that reservation and release match. Functions that
 * can run short of memory make the new line or copy first and touch the caller's list only after
 * that has succeeded.
 */
#include "model/text_lines.h"

#include <new>

#include "platform/heap_budget.h"

namespace tavo {

namespace {

std::size_t block_size(std::size_t length) { return sizeof(TextLine) + length; }

}  // namespace

TextLine* make_line(std::string_view text) {
  if (text.size() > kMaxLineLength) text = text.substr(0, kMaxLineLength);
  const std::size_t size = block_size(text.size());
  // The budget is asked before the heap; if the heap then refuses, the reservation is given back,
  // or the budget would count a block that does not exist.
  if (!heap_budget().reserve(size)) return nullptr;
  void* memory = ::operator new(size, std::nothrow);
  if (memory == nullptr) {
    heap_budget().release(size);
    return nullptr;
  }
  auto* line = new (memory) TextLine();
  line->length_ = static_cast<std::uint8_t>(text.size());
  text.copy(line->chars(), text.size());
  return line;
}

void free_line(TextLine* line) {
  if (line == nullptr) return;
  // The size is read while the line still exists, since length_ lies in the block about to be
  // deleted.
  const std::size_t size = block_size(line->length_);
  line->~TextLine();
  ::operator delete(line);
  heap_budget().release(size);
}

TextLineList& TextLineList::operator=(TextLineList&& other) noexcept {
  // Without this test, moving a list onto itself would free its lines.
  if (this != &other) {
    free_lines(*this);
    first = other.first;
    other.first = nullptr;
  }
  return *this;
}

TextLineList::~TextLineList() { free_lines(*this); }

std::uint16_t line_count(const TextLineList& list) {
  std::uint16_t count = 0;
  for (const TextLine* line = list.first; line != nullptr; line = line->next) ++count;
  return count;
}

std::string_view get_line(const TextLineList& list, long n) {
  if (n < 1) return {};
  const TextLine* line = list.first;
  for (long i = 1; line != nullptr && i < n; ++i) line = line->next;
  return line == nullptr ? std::string_view() : line->text();
}

bool set_single_line(std::string_view text, TextLineList& list) {
  TextLine* line = make_line(text);
  if (line == nullptr) return false;
  // Released only now: a failed make_line leaves the old list whole, and text may itself point
  // into one of its lines.
  free_lines(list);
  list.first = line;
  return true;
}

TextLine* last_line(const TextLineList& list) {
  TextLine* line = list.first;
  while (line != nullptr && line->next != nullptr) line = line->next;
  return line;
}

bool append_line(TextLineList& list, std::string_view text) {
  TextLine* line = make_line(text);
  if (line == nullptr) return false;
  TextLine* last = last_line(list);
  insert_line_after(list, last, line);
  return true;
}

bool duplicate_lines(const TextLineList& list, TextLineList& copy) {
  TextLineList result;
  TextLine* tail = nullptr;
  for (const TextLine* line = list.first; line != nullptr; line = line->next) {
    TextLine* made = make_line(line->text());
    if (made == nullptr) return false;  // `result` releases the partial copy
    insert_line_after(result, tail, made);
  }
  copy = std::move(result);
  return true;
}

void free_lines(TextLineList& list) {
  TextLine* line = list.first;
  list.first = nullptr;
  while (line != nullptr) {
    TextLine* next = line->next;
    free_line(line);
    line = next;
  }
}

// A loop that starts with a nil node and passes the same variable each time builds the list in
// call order: inserting A, then B gives A, B with node at B.
TextLine* insert_line_after(TextLineList& list, TextLine*& node, TextLine* line) {
  if (node == nullptr) {
    line->previous = nullptr;
    line->next = list.first;
    if (list.first != nullptr) list.first->previous = line;
    list.first = line;
  } else {
    line->previous = node;
    line->next = node->next;
    if (node->next != nullptr) node->next->previous = line;
    node->next = line;
  }
  node = line;
  return line;
}

void delete_line(TextLineList& list, TextLine*& node) {
  if (node == nullptr) return;
  if (node->previous != nullptr) {
    node->previous->next = node->next;
  } else if (list.first == node) {
    // Without a predecessor node is the first line, so the list's own pointer has to move on.
    list.first = node->next;
  }
  if (node->next != nullptr) node->next->previous = node->previous;
  free_line(node);
  node = nullptr;
}

bool delete_nth_line(TextLineList& list, TextLine* from, long n) {
  if (n < 1) return false;
  TextLine* line = from;
  for (long i = 1; line != nullptr && i < n; ++i) line = line->next;
  if (line == nullptr) return false;
  delete_line(list, line);
  return true;
}

std::string join_lines(const TextLineList& list, std::string_view separator) {
  std::string out;
  for (const TextLine* line = list.first; line != nullptr; line = line->next) {
    if (line != list.first) out += separator;
    out += line->text();
  }
  return out;
}

}  // namespace tavo
