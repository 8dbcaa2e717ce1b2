/*
 * Keeps the selector's list as plain data. Adding an entry filters the found name, splits it and
 * builds the display text, which is also the sort key. The scrolling functions know only top and
 * count, so a ListPosition must be set up again when the table changes.
 */
#include "ui/file_selector/entry_table.h"

#include <algorithm>

#include "model/strings.h"
#include "platform/cp437.h"

namespace tavo {

using namespace literals;

namespace {

constexpr char kHalfBlock = "▀"_cp437[0];  // the directory mark

bool wildcard_match(std::string_view text, std::string_view pattern) {
  std::size_t i = 0;
  for (std::size_t p = 0; p < pattern.size(); ++p) {
    // The first "*" settles the match, so pattern text after it has no effect: "S*D" takes "SMA".
    if (pattern[p] == '*') return true;
    if (i >= text.size()) {
      // A "?" may stand against the blank fill of a short extension.
      if (pattern[p] != '?') return false;
      continue;
    }
    if (pattern[p] != '?' && pattern[p] != text[i]) return false;
    ++i;
  }
  // Text left over is a mismatch: pattern "SM" does not take "SMD", while "SM?" takes both "SMD"
  // and "SM".
  return i >= text.size();
}

// The mark becomes 9, below the blank (32) that starts a file's text. The unsigned cast puts
// characters above 127 after ASCII instead of before it.
int compare_key(char c) { return c == kHalfBlock ? '\t' : static_cast<unsigned char>(c); }

bool display_less(const std::string& a, const std::string& b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const int ca = compare_key(a[i]);
    const int cb = compare_key(b[i]);
    if (ca != cb) return ca < cb;
  }
  return a.size() < b.size();
}

}  // namespace

std::string mask_extension(std::string_view mask) {
  const std::size_t dot = mask.find('.');
  if (dot == std::string_view::npos) return {};
  return upper_case(cut(mask.substr(dot + 1), 3));
}

bool extension_matches(std::string_view extension, std::string_view mask_ext) {
  if (mask_ext == "*" || mask_ext == "???") return true;
  if (extension == mask_ext) return true;
  return wildcard_match(extension, mask_ext);
}

std::string entry_display_text(const SelectorEntry& entry) {
  // The parts add up to 2 + 8 + 1 + 3 = 14 characters.
  std::string text = entry.is_directory() ? std::string(1, kHalfBlock) + " " : "  ";
  std::string name = entry.name;
  name.resize(8, ' ');
  text += name;
  text += entry.name == ".." ? ' ' : '.';
  std::string ext = entry.extension;
  ext.resize(3, ' ');
  text += ext;
  return text;
}

bool add_selector_entry(std::vector<SelectorEntry>& table, std::string_view found_name,
                        std::uint8_t attributes, std::string_view mask_ext) {
  // True tells the caller to go on searching, so skipped entries return it as well.
  if (found_name == ".") return true;
  SelectorEntry entry;
  entry.attributes = attributes;
  if (found_name == "..") {
    entry.name = "..";
    entry.attributes |= kDirectoryAttribute;
  } else {
    const std::size_t dot = found_name.find('.');
    entry.name = std::string(cut(found_name.substr(0, dot), 8));
    if (dot != std::string_view::npos) entry.extension = std::string(cut(found_name.substr(dot + 1), 3));
    if (!entry.is_directory() && !extension_matches(entry.extension, mask_ext)) return true;
  }
  // Tested after the filter, so a file that would not be listed does not end the search when the
  // table is full.
  if (table.size() >= kMaxSelectorEntries) return false;
  entry.display = entry_display_text(entry);
  table.push_back(std::move(entry));
  return true;
}

void sort_selector_entries(std::vector<SelectorEntry>& table) {
  bool exchanged = true;
  while (exchanged) {
    exchanged = false;
    for (std::size_t i = 1; i < table.size(); ++i) {
      // The comparison is strict: equal texts are never exchanged, which lets the passes come to
      // an end.
      if (display_less(table[i].display, table[i - 1].display)) {
        std::swap(table[i], table[i - 1]);
        exchanged = true;
      }
    }
  }
}

namespace {
// The top row that still fills the last page: 25 entries give 16, showing 16 to 25. It is never
// below 1, so it can serve as a clamp limit.
int last_top(const ListPosition& p) { return std::max(p.count - (kSelectorRows - 1), 1); }
}  // namespace

void page_up(ListPosition& p) {
  if (p.count <= kSelectorRows) {
    p.top = 1;
  } else if (p.top == 1) {
    // Paging up wraps from the first page to the last: with 25 entries, top goes 1, 16, 6, 1.
    p.top = last_top(p);
  } else {
    p.top = std::max(p.top - kSelectorRows, 1);
  }
}

void page_down(ListPosition& p) {
  if (p.count <= kSelectorRows) {
    p.top = 1;
    return;
  }
  p.top += kSelectorRows;
  // Only the last full page reaches count + 1, and it wraps. With 25 entries, top goes 1, 11, 16
  // (21 cut back), then 26 becomes 1.
  if (p.top == p.count + 1) {
    p.top = 1;
  } else if (p.top > last_top(p)) {
    p.top = last_top(p);
  }
}

void line_up(ListPosition& p) {
  if (p.count <= kSelectorRows) {
    p.top = 1;
    return;
  }
  if (--p.top < 1) p.top = last_top(p);
}

void line_down(ListPosition& p) {
  if (p.count <= kSelectorRows) {
    p.top = 1;
    return;
  }
  if (++p.top > last_top(p)) p.top = 1;
}

void scroll_by(ListPosition& p, int delta) {
  p.top = std::clamp(p.top + delta, 1, last_top(p));
}

Thumb scroll_thumb(const ListPosition& p) {
  if (p.count <= kSelectorRows) return Thumb{0, 108};
  const double n1 = p.count + 1;
  Thumb t;
  // For 21 entries with top 12, n1 is 22, y is 55 and the height is 55 - 3 = 52. Long lists can
  // give a height below zero (-1 for 512), which draw_scroll_bar raises.
  t.y = static_cast<int>(round_half_even(110.0 * (p.top - 1) / n1));
  t.height = static_cast<int>(round_half_even(1210.0 / n1)) - 3;
  return t;
}

std::string shown_path(std::string_view path) {
  if (path.size() <= 29) return std::string(path);
  std::string text = std::string(path.substr(0, 3)) + "..";
  text += path.substr(path.size() - 25);
  // The pieces make 30 characters, so the cut drops the last one.
  return std::string(cut(text, 29));
}

std::string three_digits(int value) {
  std::string digits = std::to_string(value);
  // 1234 becomes "234", and 7 becomes two blanks and "7".
  if (digits.size() > 3) digits = digits.substr(digits.size() - 3);
  return std::string(3 - digits.size(), ' ') + digits;
}

}  // namespace tavo
