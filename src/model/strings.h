#pragma once
// String helpers shared by every subsystem. All text is CP437 bytes.
#include <string>
#include <string_view>
#include <vector>

namespace tavo {

// Upper case of one CP437 character: a-z and the umlauts ä ö ü (132, 148, 129)
// to Ä Ö Ü (142, 153, 154); every other character unchanged.
char upper_case_char(char c);
std::string upper_case(std::string_view text);

// Without leading / trailing / both kinds of blanks (the space character only).
std::string_view trim_left(std::string_view text);
std::string_view trim_right(std::string_view text);
std::string_view trim(std::string_view text);

// Without leading characters below code 32 (tabs and other control characters).
std::string_view skip_control_prefix(std::string_view text);

// The parts between separator characters; empty parts are kept, so "a||b"
// split at "|" gives "a", "", "b" and an empty text gives one empty part.
std::vector<std::string_view> split(std::string_view text, std::string_view separators);

// At most `max_length` characters of `text`.
std::string_view cut(std::string_view text, std::size_t max_length);

// A real as fixed-point text with `decimals` digits after the point, right
// aligned in a field of `width` characters (wider when it does not fit).
std::string real_to_text(double value, int width, int decimals);

// A real in the 23-character scientific field of the program's text files:
// a blank or "-", one digit, ".", 14 digits, "E", the exponent's sign and four
// digits; 1.5 gives " 1.50000000000000E+0000". Not-a-number and infinities
// are written as zero, which every reader accepts; a value whose form would
// not read back (the largest doubles round up past the range) is written as
// the largest form that does, " 1.79769313486231E+0308".
std::string real_to_scientific(double value);
// The same, appended to `out` without a temporary string.
void append_real_scientific(std::string& out, double value);

// Any decimal notation of a real after leading blanks ("1.5", "1.5E0",
// " 1.50000000000000E+0000", "-2"); trailing blanks are allowed. False for
// anything else (nothing, letters, infinities).
bool text_to_real(std::string_view text, double& value);

// The nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
double round_half_even(double value);
// The integer part (toward zero).
double truncate_real(double value);

}  // namespace tavo
