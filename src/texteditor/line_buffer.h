#pragma once
// The current line in expanded form: every tab is followed by fill characters
// (code 0) up to the next tab stop, so that a buffer position is a screen
// column. Lines are stored compressed (without fill characters).
#include <cstddef>
#include <string>
#include <string_view>

namespace tavo {

inline constexpr char kFill = '\0';
// The longest expanded line the editor lets grow by typing or joining, and
// the furthest cursor column.
inline constexpr int kMaxBufferLength = 255;
inline constexpr int kMaxColumn = 255;

std::string expand_line(std::string_view text, int tab_width);
std::string compress_line(std::string_view buffer);

// Digits, A-Z, a-z, "_" and the umlauts and sharp s.
bool is_word_char(char c);
// Fill, tab and blank: what indentation is made of.
bool is_indent_blank(char c);

// Whether a 1-based column lies on a character of the buffer.
inline bool column_in_line(const std::string& buffer, int column) {
  return column >= 1 && static_cast<std::size_t>(column) <= buffer.size();
}
inline bool is_fill_at(const std::string& buffer, int column) {
  return column_in_line(buffer, column) && buffer[static_cast<std::size_t>(column - 1)] == kFill;
}

// The first column at or right of `column` that is no fill character.
int skip_fill_right(const std::string& buffer, int column);
// The column of the tab a fill character belongs to (or `column` itself).
int skip_fill_left(const std::string& buffer, int column);
// The number of fill characters before a column.
int fills_before(const std::string& buffer, int column);
// The expanded column of a 1-based index into the compressed line.
int expanded_column(const std::string& buffer, int index);

// Without trailing blanks, tabs and fill characters.
std::string strip_trailing_blanks(std::string_view buffer);
// The buffer padded with blanks so that it reaches column - 1.
void pad_to_column(std::string& buffer, int column);

}  // namespace tavo
