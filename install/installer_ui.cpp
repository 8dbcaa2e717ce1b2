/*
 * Draws the installer's screens into the cell buffer in Ui and runs the dialogues on top of it.
 * The drawing functions change only the buffer; it reaches the terminal through Ui::show, which
 * Ui::key also calls before it waits, so a dialogue loop draws first and then asks for a key. The
 * message box saves the cells it covers and puts them back at the end, while the input line leaves
 * its text standing. Strings are CP437 bytes, so a string's size is also its width in columns.
 */
#include "installer_ui.h"

#include <algorithm>

#include "box_symbols.h"
#include "install_strings.h"
#include "platform/cp437.h"

namespace tavo::installer {

using namespace tavo::literals;

namespace {

// These values depend on each other. The frame leaves columns 20 to 61 inside: the symbol starts
// at 20 and the text takes 29 to 61, which is 33 columns. Six text lines fill rows 8 to 13, right
// above the buttons in row 14.
constexpr int kBoxLeft = 19, kBoxTop = 7, kBoxRight = 62, kBoxBottom = 17;
constexpr int kSymbolColumn = 20, kTextColumn = 29, kTextWidth = 33, kMaxBoxLines = 6;
constexpr int kButtonRow = 14, kButtonWidth = 12;
constexpr unsigned char kColourEscape = 159;

// Three lines of 21 characters: the product name in double box lines.
constexpr const char* kLogo[3] = {"═╦═ ╔═══╗ ╗   ╔ ╔═══╗", " ║  ╠═══╣ ╚╗ ╔╝ ║   ║", " ╩  ╩   ╩  ╚═╝  ╚═══╝"};

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Draws the whole row anew for each choice, which also takes the highlight off the button chosen
// before. Labels are cut or filled to 11 characters, so one column of the 12 stays free as a gap.
// `chosen` counts from 1.
void draw_buttons(Ui& ui, const std::vector<std::string>& labels, int chosen) {
  const int first = first_button_column(static_cast<int>(labels.size()));
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const int column = first + static_cast<int>(i) * kButtonWidth;
    const std::uint8_t attr = static_cast<int>(i) + 1 == chosen ? ui.attr(Role::kHighlight) : ui.attr(Role::kButton);
    std::string field = labels[i].substr(0, kButtonWidth - 1);
    field.resize(kButtonWidth - 1, ' ');
    write_text(ui.screen, column, kButtonRow, field, attr);
  }
}

}  // namespace

// The area starts below the headline in row 7 and ends inside the frame, which runs along column
// 79 and row 24.
void clear_work_area(Ui& ui) { fill_area(ui.screen, 2, 8, 78, 23, ' ', ui.attr(Role::kScreen)); }

void draw_installer_screen(Ui& ui) {
  clear_screen(ui.screen, 7);
  ui.screen.cursor_visible = false;
  // The boxes grow from the upper left corner, from 14 by 3 cells at n = 1 to 74 by 23 at n = 11.
  // Each must be shown before the pause, or only the last would be seen.
  for (int n = 1; n <= 11; ++n) {
    const int right = 6 * n + 8, bottom = 2 * n + 1;
    fill_area(ui.screen, 1, 1, right, bottom, ' ', ui.attr(Role::kScreen));
    draw_frame(ui.screen, 1, 1, right, bottom, ui.attr(Role::kFrame));
    ui.show();
    ui.console.pause_ms(12);
  }
  clear_screen(ui.screen, 7);
  draw_frame(ui.screen, 1, 1, 79, 24, ui.attr(Role::kFrame));
  const std::string title = " Installation ";
  write_text(ui.screen, 40 - static_cast<int>(title.size()) / 2, 1, title, ui.attr(Role::kFrame));
  fill_area(ui.screen, 2, 2, 78, 23, ' ', ui.attr(Role::kScreen));
  // The logo is stored as UTF-8, where a box character takes several bytes; it has to become CP437
  // first so that each character fills one cell.
  for (int i = 0; i < 3; ++i) write_text(ui.screen, 30, 3 + i, utf8_to_cp437(kLogo[i]), ui.attr(Role::kLogo));
  write_text(ui.screen, 8, 7, "Graphischer Editor für Struktogramme - Installationsprogramm V2.1"_cp437,
             ui.attr(Role::kTitle));
  ui.show();
}

// An escape holds until the next one in the same line. The digit 0 stands for the default's own
// half, so with default 0x70 the digits "04" give 0x74 and "00" goes back to 0x70; black cannot be
// asked for this way. A sequence that is cut off or has no hex digits stays in the text as it is.
BoxLine layout_box_line(std::string_view line, std::uint8_t default_attr) {
  BoxLine out;
  std::uint8_t attr = default_attr;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto c = static_cast<unsigned char>(line[i]);
    if (c == kColourEscape && i + 2 < line.size()) {
      const int background = hex_digit(line[i + 1]);
      const int foreground = hex_digit(line[i + 2]);
      if (background >= 0 && foreground >= 0) {
        const int bg = background == 0 ? default_attr >> 4 : background;
        const int fg = foreground == 0 ? default_attr & 0x0F : foreground;
        attr = static_cast<std::uint8_t>((bg << 4) | fg);
        i += 2;
        continue;
      }
    }
    out.text += static_cast<char>(c);
    out.attrs.push_back(attr);
  }
  // The width is measured after the escapes are gone, so they take up no room. A line of 33
  // characters stays whole; one of 40 keeps 32 and gets the mark as its 33rd. Text and attributes
  // must stay equally long, since installer_box reads both with one index.
  if (out.text.size() > static_cast<std::size_t>(kTextWidth)) {
    out.text.resize(kTextWidth - 1);
    out.attrs.resize(kTextWidth - 1);
    out.text += static_cast<char>(0xAF);  // »
    out.attrs.push_back(attr);
  }
  return out;
}

// The inside is 42 columns wide from column 20 on: one button starts at 35, two at 29 and three at
// 23. Three is the highest number that fits; from four on the row starts at column 20.
int first_button_column(int count) {
  const int inner_left = kBoxLeft + 1, inner_width = kBoxRight - kBoxLeft - 1;
  return inner_left + std::max(0, inner_width - count * kButtonWidth) / 2;
}

int installer_box(Ui& ui, int kind, std::string_view text, int default_button, std::string_view buttons) {
  // Two more columns and one more row are saved for the shadow, which lies outside the frame.
  const SavedArea saved = save_area(ui.screen, kBoxLeft, kBoxTop, kBoxRight + 2, kBoxBottom + 1);
  const bool cursor = ui.screen.cursor_visible;
  ui.screen.cursor_visible = false;
  const std::uint8_t box = ui.attr(Role::kBox);
  fill_area(ui.screen, kBoxLeft, kBoxTop, kBoxRight, kBoxBottom, ' ', box);
  draw_frame(ui.screen, kBoxLeft, kBoxTop, kBoxRight, kBoxBottom, box);
  // The shadow changes only the attribute of a cell, so the characters below it stay readable.
  for (int row = kBoxTop + 1; row <= kBoxBottom + 1; ++row) {
    for (int column = kBoxRight + 1; column <= kBoxRight + 2; ++column) ui.screen.at(column, row).attr = ui.attr(Role::kShadow);
  }
  for (int column = kBoxLeft + 2; column <= kBoxRight + 2; ++column) {
    ui.screen.at(column, kBoxBottom + 1).attr = ui.attr(Role::kShadow);
  }
  const auto picture = box_symbol(kind);
  for (int i = 0; i < kSymbolHeight; ++i) {
    write_text(ui.screen, kSymbolColumn, kBoxTop + 1 + i, picture[static_cast<std::size_t>(i)], ui.attr(Role::kSymbol));
  }
  const auto lines = split(text, "|");
  for (std::size_t i = 0; i < lines.size() && i < static_cast<std::size_t>(kMaxBoxLines); ++i) {
    const BoxLine line = layout_box_line(lines[i], box);
    for (std::size_t c = 0; c < line.text.size(); ++c) {
      put_char(ui.screen, kTextColumn + static_cast<int>(c), kBoxTop + 1 + static_cast<int>(i),
               static_cast<unsigned char>(line.text[c]), line.attrs[c]);
    }
  }
  const auto labels = split(buttons, "|");
  const int count = static_cast<int>(labels.size());
  // A default outside 1 to the number of buttons falls back to the first button.
  int chosen = default_button >= 1 && default_button <= count ? default_button : 1;
  while (true) {
    draw_buttons(ui, labels, chosen);
    const Key key = ui.key();
    if (key.ch == kEnter) break;
    // The choice wraps around at both ends. Only Enter leaves the loop; Escape has no effect here.
    if (is_extended(key, kScanLeft)) chosen = chosen == 1 ? count : chosen - 1;
    if (is_extended(key, kScanRight)) chosen = chosen == count ? 1 : chosen + 1;
  }
  restore_area(ui.screen, saved);
  ui.screen.cursor_visible = cursor;
  ui.show();
  return chosen;
}

// Returns on Enter only, and only with a text that is not empty. Escape does not leave the line
// but brings the default back.
std::string installer_input(Ui& ui, std::string_view prompt, std::string_view default_text, std::size_t max_length,
                            std::uint8_t attr, int column, int row, std::string_view allowed) {
  write_text(ui.screen, column, row, prompt, ui.attr(Role::kText));
  const int field = column + static_cast<int>(prompt.size());
  std::string text(default_text.substr(0, max_length));
  std::size_t cursor = text.size();
  bool untouched = true;  // the first typed character replaces the default
  while (true) {
    std::string shown = text;
    shown.resize(max_length, ' ');
    write_text(ui.screen, field, row, shown, attr);
    ui.screen.cursor_visible = true;
    // With a full field the cursor stands one column behind it, so it is held at the screen's last
    // column.
    ui.screen.cursor_column = std::min(field + static_cast<int>(cursor), kColumns);
    ui.screen.cursor_row = row;
    const Key key = ui.key();
    if (key.ch == kEnter) {
      if (!text.empty()) break;
      continue;
    }
    if (key.ch == kEscape) {
      text = std::string(default_text.substr(0, max_length));
      cursor = text.size();
      untouched = true;
      continue;
    }
    if (key.ch == kBackspace) {
      if (cursor > 0) text.erase(--cursor, 1);
      untouched = false;
      continue;
    }
    // An extended key counts as touching the text, so after a cursor key the next character is
    // inserted into the default instead of replacing it.
    if (key.ch == 0) {
      if (key.scan == kScanLeft && cursor > 0) --cursor;
      if (key.scan == kScanRight && cursor < text.size()) ++cursor;
      if (key.scan == kScanHome) cursor = 0;
      if (key.scan == kScanEnd) cursor = text.size();
      if (key.scan == kScanDelete && cursor < text.size()) text.erase(cursor, 1);
      untouched = false;
      continue;
    }
    const char c = upper_char(static_cast<char>(key.ch));
    // A refused character must be dropped before the `untouched` test, or a wrong key would wipe
    // out the default.
    if (allowed.find(c) == std::string_view::npos) continue;
    if (untouched) {
      text.clear();
      cursor = 0;
      untouched = false;
    }
    if (text.size() >= max_length) continue;
    text.insert(cursor++, 1, c);
  }
  ui.screen.cursor_visible = false;
  ui.show();
  return text;
}

void write_lines(Ui& ui, int column, int row, const std::vector<std::string>& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    write_text(ui.screen, column, row + static_cast<int>(i), lines[i], ui.attr(Role::kText));
  }
}

// Other keys, Enter and Escape among them, are passed over, so there is no default answer.
bool ask_yes_no(Ui& ui) {
  while (true) {
    const Key key = ui.key();
    if (key.ch == 'J' || key.ch == 'j') return true;
    if (key.ch == 'N' || key.ch == 'n') return false;
  }
}

}  // namespace tavo::installer
