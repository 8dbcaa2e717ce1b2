#pragma once
#include <string>
#include <string_view>
#include <vector>

// Where the text lines and buttons of a message box go: offsets from the
// box's top left corner. Pure, so the cutting and centring rules can be
// checked without a screen.

namespace tavo {

inline constexpr int kBoxWidth = 320;
inline constexpr int kBoxHeight = 110;
inline constexpr int kBoxSaveWidth = 324;   // with the shadow
inline constexpr int kBoxSaveHeight = 114;
inline constexpr int kBoxMaxLines = 6;
inline constexpr int kBoxLineChars = 32;

struct BoxLine {
  std::string text;  // as drawn: cut to 31 characters and "»" when it was longer than 32
  int x = 0;         // 56 + 8 * d
  int y = 0;         // 12 * i - 4 for line i from 1
};

struct BoxButton {
  std::string label;  // padded with blanks and cut to 10 characters
  int x = 0;          // bx: L + 96 * (i - 1)
};

// The lines of `text` split at "|": at most six, each cut as above; centred
// lines are moved right by (32 - length) div 2 characters.
std::vector<BoxLine> layout_box_lines(std::string_view text, bool centre_lines);

// A file or directory name as box lines, "|" between them: each line at most
// 32 characters, broken after a "\\" (or the host's "/") where one lies in
// a line's second half.
// With more lines than `max_lines` the end is kept and "..." stands in front;
// nothing when max_lines is below 1.
std::string box_path_lines(std::string_view path, int max_lines);

// One to three buttons from labels split at "|" (more are dropped): left
// offset 112 for one, 64 for two, 16 for three, 96 pixels apart.
std::vector<BoxButton> layout_box_buttons(std::string_view buttons);

}  // namespace tavo
