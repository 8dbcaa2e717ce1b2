#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The file selector's table of directory entries and its list position:
// matching, display texts, sorting and scrolling, without drawing.

namespace tavo {

inline constexpr std::size_t kMaxSelectorEntries = 512;
inline constexpr int kSelectorRows = 10;
inline constexpr std::uint8_t kDirectoryAttribute = 0x10;

struct SelectorEntry {
  std::string name;       // up to 8 characters
  std::string extension;  // up to 3 characters
  std::uint8_t attributes = 0;
  std::string display;    // 16 characters
  bool is_directory() const { return (attributes & kDirectoryAttribute) != 0; }
};

// The extension of a mask: its text after the first ".", at most 3
// characters, upper case ("*.smd" -> "SMD"; no "." -> "").
std::string mask_extension(std::string_view mask);

// A file's extension against the mask extension: "*" and "???" take all;
// otherwise equal, or equal with "?" standing for any one character and "*"
// matching the rest.
bool extension_matches(std::string_view extension, std::string_view mask_ext);

// "▀ " or two blanks, the name padded to 8, "." (a blank for ".."), the
// extension padded to 3.
std::string entry_display_text(const SelectorEntry& entry);

// Adds one found entry as the directory search gives it (a DOS 8.3 name):
// "." is skipped, ".." kept as a directory with a blank extension, files that
// do not match left out, directories always kept. False when the table is
// full (the entry is dropped).
bool add_selector_entry(std::vector<SelectorEntry>& table, std::string_view found_name,
                        std::uint8_t attributes, std::string_view mask_ext);

// Exchange-sort passes by display text until none exchanges, the leading "▀"
// compared as a tab so that directories come first.
void sort_selector_entries(std::vector<SelectorEntry>& table);

// The list position: `top` is the 1-based index of the first row shown.
struct ListPosition {
  int top = 1;
  int count = 0;
};
void page_up(ListPosition& p);
void page_down(ListPosition& p);
void line_up(ListPosition& p);
void line_down(ListPosition& p);
// Moves `top` by `delta` clamped to 1 .. count - 9 (1 with ten entries or fewer).
void scroll_by(ListPosition& p, int delta);

// The scroll bar's thumb: first line and height (both from Y + 45 .. bar).
struct Thumb {
  int y = 0;       // offset from the top of the bar (Y + 45)
  int height = 0;  // pixels
};
Thumb scroll_thumb(const ListPosition& p);

// The path as shown in the 29-character strip: longer paths as their first
// 3 characters, "..", and their last 25.
std::string shown_path(std::string_view path);

// A number in 3 characters, right-aligned, cut to the last 3 digits above 999.
std::string three_digits(int value);

}  // namespace tavo
