#pragma once
// The installer's screen toolkit: the screen frame with its opening boxes and
// logo, the message box with its symbols and arrow-key buttons, the input line.
#include <string>
#include <string_view>
#include <vector>

#include "console.h"
#include "text_attributes.h"
#include "text_screen.h"

namespace tavo::installer {

struct Ui {
  Console& console;
  TextScreen screen;
  TextAttributes colours = kColourAttributes;

  std::uint8_t attr(Role role) const { return attribute(colours, role); }
  void show() { console.show(screen); }
  // Shows the screen and waits for a key.
  Key key() {
    show();
    return console.read_key();
  }
};

// Clears the screen, draws the eleven opening boxes, the full-screen box
// " Installation " with its cleared inside, the logo and the headline.
void draw_installer_screen(Ui& ui);

// The message box: symbol `kind` (0-4), the text with "|" between lines, the
// buttons with "|" between them; the chosen button's number (from 1).
int installer_box(Ui& ui, int kind, std::string_view text, int default_button, std::string_view buttons);

// The input line; characters outside `allowed` (after upper-casing) are refused.
std::string installer_input(Ui& ui, std::string_view prompt, std::string_view default_text, std::size_t max_length,
                            std::uint8_t attr, int column, int row, std::string_view allowed);

// Writes lines one a row from (column, row) in the text colour.
void write_lines(Ui& ui, int column, int row, const std::vector<std::string>& lines);

// Clears the inside of the installer's screen (below the headline).
void clear_work_area(Ui& ui);

// Waits for J, N, j or n; true for J.
bool ask_yes_no(Ui& ui);

// A message box text line as shown: colour escapes (byte 159 and two hex
// digits) taken out and applied, cut to 33 characters with "»" at the end.
struct BoxLine {
  std::string text;
  std::vector<std::uint8_t> attrs;
};
BoxLine layout_box_line(std::string_view line, std::uint8_t default_attr);

// The first column of the button fields for `count` buttons.
int first_button_column(int count);

}  // namespace tavo::installer
