#pragma once
// The 80 x 25 text screen of the PC as the installer writes it: one CP437
// character and one attribute byte per cell (low nibble foreground, high
// nibble background; blinking is off, so bit 7 gives bright backgrounds).
// Columns and rows count from 1, as on the PC's text screen.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavo::installer {

inline constexpr int kColumns = 80;
inline constexpr int kRows = 25;

struct Cell {
  unsigned char ch = ' ';
  std::uint8_t attr = 7;
};

struct TextScreen {
  std::array<Cell, kColumns * kRows> cells{};
  // The cursor is shown only while the input line runs (hidden elsewhere,
  // as the installer parks it below the screen).
  bool cursor_visible = false;
  int cursor_column = 1;
  int cursor_row = 1;

  Cell& at(int column, int row) { return cells[static_cast<std::size_t>((row - 1) * kColumns + column - 1)]; }
  const Cell& at(int column, int row) const {
    return cells[static_cast<std::size_t>((row - 1) * kColumns + column - 1)];
  }
};

bool on_screen(int column, int row);

void clear_screen(TextScreen& screen, std::uint8_t attr = 7);
void put_char(TextScreen& screen, int column, int row, unsigned char ch, std::uint8_t attr);
// Writes CP437 text from (column, row) to the right; what passes column 80 is lost.
void write_text(TextScreen& screen, int column, int row, std::string_view text, std::uint8_t attr);
// Writes text in the attributes the cells already have.
void write_text_keep_colours(TextScreen& screen, int column, int row, std::string_view text);
void fill_area(TextScreen& screen, int left, int top, int right, int bottom, unsigned char ch, std::uint8_t attr);
// A double-lined frame from (left, top) to (right, bottom).
void draw_frame(TextScreen& screen, int left, int top, int right, int bottom, std::uint8_t attr);

// The cells of a rectangle, to be put back after a box has gone.
struct SavedArea {
  int left = 1, top = 1, right = 0, bottom = 0;
  std::vector<Cell> cells;
};
SavedArea save_area(const TextScreen& screen, int left, int top, int right, int bottom);
void restore_area(TextScreen& screen, const SavedArea& saved);

// One row's characters as CP437 text (80 characters).
std::string row_text(const TextScreen& screen, int row);

}  // namespace tavo::installer
