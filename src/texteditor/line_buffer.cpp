/*
 * Converts lines between the stored and the expanded form and translates positions between them.
 * Columns count from 1 and include fill characters, while an index into the stored line skips
 * them.
 */
#include "texteditor/line_buffer.h"

namespace tavo {

std::string expand_line(std::string_view text, int tab_width) {
  std::string out;
  out.reserve(text.size() + 16);
  for (char c : text) {
    if (c == kFill) continue;
    out += c;
    if (c == '\t') {
      const std::size_t k = out.size() - 1;
      const std::size_t w = static_cast<std::size_t>(tab_width);
      // Fills up to the next multiple of the width: at width 8 a tab in column 3 (k = 2) gets 5
      // fills, so the next character stands in column 9.
      out.append(w - 1 - (k % w), kFill);
    }
  }
  return out;
}

std::string compress_line(std::string_view buffer) {
  std::string out;
  out.reserve(buffer.size());
  for (char c : buffer) {
    if (c != kFill) out += c;
  }
  return out;
}

bool is_word_char(char c) {
  const auto u = static_cast<unsigned char>(c);
  if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '_') return true;
  switch (u) {
    case 129: case 132: case 142: case 148: case 153: case 154: case 225: return true;
    default: return false;
  }
}

bool is_indent_blank(char c) { return c == kFill || c == '\t' || c == ' '; }

int skip_fill_right(const std::string& buffer, int column) {
  while (is_fill_at(buffer, column)) ++column;
  return column;
}

int skip_fill_left(const std::string& buffer, int column) {
  while (column > 1 && is_fill_at(buffer, column)) --column;
  return column;
}

int fills_before(const std::string& buffer, int column) {
  int count = 0;
  for (int c = 1; c < column && column_in_line(buffer, c); ++c) {
    if (buffer[static_cast<std::size_t>(c - 1)] == kFill) ++count;
  }
  return count;
}

int expanded_column(const std::string& buffer, int index) {
  int seen = 0;
  for (std::size_t i = 0; i < buffer.size(); ++i) {
    if (buffer[i] == kFill) continue;
    // For "a", tab, "b" at width 8, index 3 gives column 9; index 4 is one past the text and gives
    // 10.
    if (++seen == index) return static_cast<int>(i) + 1;
  }
  // Beyond the end: as many columns past it as the index is past the text.
  return static_cast<int>(buffer.size()) + (index - seen);
}

std::string strip_trailing_blanks(std::string_view buffer) {
  std::size_t n = buffer.size();
  while (n > 0 && is_indent_blank(buffer[n - 1])) --n;
  return std::string(buffer.substr(0, n));
}

void pad_to_column(std::string& buffer, int column) {
  // Only lengthens: "ab" with column 5 gets two blanks, so text added at the end starts in column
  // 5.
  if (column > 1 && buffer.size() < static_cast<std::size_t>(column - 1)) {
    buffer.resize(static_cast<std::size_t>(column - 1), ' ');
  }
}

}  // namespace tavo
