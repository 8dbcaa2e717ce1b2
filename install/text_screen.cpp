/*
 * Every drawing function here changes only the TextScreen in memory; showing it is left to others.
 * Writes are clipped cell by cell, through put_char or a check of on_screen, so a text or box may
 * hang over an edge and only its visible part lands. save_area and restore_area work as a pair
 * around a box that covers the screen for a while. row_text does no clipping and needs a row from
 * 1 to 25.
 */
#include "text_screen.h"

#include <algorithm>

namespace tavo::installer {

bool on_screen(int column, int row) { return column >= 1 && column <= kColumns && row >= 1 && row <= kRows; }

void clear_screen(TextScreen& screen, std::uint8_t attr) { screen.cells.fill(Cell{' ', attr}); }

void put_char(TextScreen& screen, int column, int row, unsigned char ch, std::uint8_t attr) {
  if (!on_screen(column, row)) return;
  screen.at(column, row) = Cell{ch, attr};
}

void write_text(TextScreen& screen, int column, int row, std::string_view text, std::uint8_t attr) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    put_char(screen, column + static_cast<int>(i), row, static_cast<unsigned char>(text[i]), attr);
  }
}

// Only the character of a cell changes, so this cannot go through put_char, which replaces the
// whole cell; hence its own on_screen check.
void write_text_keep_colours(TextScreen& screen, int column, int row, std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int c = column + static_cast<int>(i);
    if (on_screen(c, row)) screen.at(c, row).ch = static_cast<unsigned char>(text[i]);
  }
}

void fill_area(TextScreen& screen, int left, int top, int right, int bottom, unsigned char ch, std::uint8_t attr) {
  for (int row = top; row <= bottom; ++row) {
    for (int column = left; column <= right; ++column) put_char(screen, column, row, ch, attr);
  }
}

// The edge loops leave out the four corner cells, which get their own characters at the end.
void draw_frame(TextScreen& screen, int left, int top, int right, int bottom, std::uint8_t attr) {
  constexpr unsigned char kHorizontal = 0xCD, kVertical = 0xBA;
  constexpr unsigned char kTopLeft = 0xC9, kTopRight = 0xBB, kBottomLeft = 0xC8, kBottomRight = 0xBC;
  for (int column = left + 1; column < right; ++column) {
    put_char(screen, column, top, kHorizontal, attr);
    put_char(screen, column, bottom, kHorizontal, attr);
  }
  for (int row = top + 1; row < bottom; ++row) {
    put_char(screen, left, row, kVertical, attr);
    put_char(screen, right, row, kVertical, attr);
  }
  put_char(screen, left, top, kTopLeft, attr);
  put_char(screen, right, top, kTopRight, attr);
  put_char(screen, left, bottom, kBottomLeft, attr);
  put_char(screen, right, bottom, kBottomRight, attr);
}

// The rectangle is cut to the screen first and the cut bounds are what is stored: columns -1 to 5
// become 1 to 5. A rectangle wholly outside ends with right < left or bottom < top, so no cell is
// saved and restoring it does nothing.
SavedArea save_area(const TextScreen& screen, int left, int top, int right, int bottom) {
  SavedArea saved{std::max(left, 1), std::max(top, 1), std::min(right, kColumns), std::min(bottom, kRows), {}};
  for (int row = saved.top; row <= saved.bottom; ++row) {
    for (int column = saved.left; column <= saved.right; ++column) saved.cells.push_back(screen.at(column, row));
  }
  return saved;
}

// Reads the cells back in the order save_area pushed them, row by row. The bounds in `saved` must
// be left as they were, since the index into its cells is not checked.
void restore_area(TextScreen& screen, const SavedArea& saved) {
  std::size_t i = 0;
  for (int row = saved.top; row <= saved.bottom; ++row) {
    for (int column = saved.left; column <= saved.right; ++column) screen.at(column, row) = saved.cells[i++];
  }
}

std::string row_text(const TextScreen& screen, int row) {
  std::string out;
  for (int column = 1; column <= kColumns; ++column) out += static_cast<char>(screen.at(column, row).ch);
  return out;
}

}  // namespace tavo::installer
