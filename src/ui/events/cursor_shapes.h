#pragma once
#include <array>
#include <cstdint>

// Graphics cursor shapes as the mouse driver takes them: the hot spot, then a
// 16-word screen mask and a 16-word cursor mask (bit 15 the leftmost pixel).
// The driver shows (screen AND screen mask) XOR cursor mask.

namespace tavo {

struct CursorShape {
  std::int16_t hot_x = 0;
  std::int16_t hot_y = 0;
  std::array<std::uint16_t, 16> screen_mask{};
  std::array<std::uint16_t, 16> cursor_mask{};
};

// The normal arrow (hot spot 1, 1).
const CursorShape& normal_cursor();
// The framed box shown while saving, loading and laying out (hot spot 1, 1).
const CursorShape& busy_cursor();
// An arrow with a small box showing the symbol of object kind 0..12 (hot
// spot 0, 0); kinds without a symbol of their own show the statement box.
const CursorShape& symbol_drag_cursor(int kind);
// The clipboard content dragged with the left or right button, and with the
// middle button.
const CursorShape& clipboard_drag_cursor();
const CursorShape& clipboard_middle_drag_cursor();
// Columns or lists, an object moved in the work area, the whole program.
const CursorShape& list_drag_cursor();
const CursorShape& object_drag_cursor();
const CursorShape& program_drag_cursor();

// A shape from 16 rows of 16 characters: '.' shows the screen, 'X' black,
// 'o' white, '^' inverts the screen.
CursorShape cursor_from_art(const std::array<const char*, 16>& rows, int hot_x, int hot_y);

}  // namespace tavo
