#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "render/primitives/fast_graphics.h"

// Rectangles, bevelled and framed boxes, group boxes and 32x32 icons, drawn
// through the fast output layer. Coordinates are view-port relative.

namespace tavo {

// Light shade: c + 8 for c < 8, else 15. Dark shade: c - 8 for c > 7, else 8.
int light_shade(int colour);
int dark_shade(int colour);

// An icon is 32 rows of 32-bit little-endian words, bit j of a row the pixel in
// column j. A two-plane icon holds 256 bytes (first plane, then second), a
// one-plane icon 128.
inline constexpr std::size_t kIconPlaneBytes = 128;
std::uint32_t icon_row(std::span<const std::uint8_t> icon, int plane, int row);

// (x, y)-(x + width - 1, y + height - 1) as a one-pixel outline in the current
// colour and line style, or as a bar in the current fill.
void draw_rect(GraphicsOutput& out, int x, int y, int width, int height);
void fill_rect(GraphicsOutput& out, int x, int y, int width, int height);

// Rectangle in `border`, inside it a one-pixel bevel: right and bottom in the
// dark shade of `base` and left and top in the light shade (swapped when pressed).
void draw_bevel_box(GraphicsOutput& out, int x1, int y1, int x2, int y2, bool pressed, int border,
                    int base);

// Frame styles 0 (nothing) to 6; x or y of -1 centres the box on the screen.
// A non-empty title gets a strip (x, y - 8)-(x + width - 1, y) in `colour` and
// the title in `title_colour` centred above the box.
void draw_frame_box(GraphicsOutput& out, int x, int y, int width, int height, const std::string& title,
                    int style, int colour, int title_colour);

// Rectangle in the low four bits of `colours`, the top line under the title
// redrawn in the high four bits, the title at (x + 20, y - 4).
void draw_group_box(GraphicsOutput& out, int x, int y, int width, int height, const std::string& title,
                    int colours, int title_colour);

// Second-plane pixels in colour2, other first-plane pixels in colour1.
void draw_icon(GraphicsOutput& out, std::span<const std::uint8_t> icon, int x, int y, int colour1,
               int colour2);
// The union of both planes at (x, y) in `colour`, except the pixels the icon
// covers when drawn `offset` pixels left of and above (x, y).
void draw_icon_shadow(GraphicsOutput& out, std::span<const std::uint8_t> icon, int x, int y, int colour,
                      int offset);
void draw_mono_icon(GraphicsOutput& out, std::span<const std::uint8_t> icon, int x, int y, int colour);
// For each row with set pixels an XOR line in colour 8 from the leftmost to the
// rightmost set pixel of both planes; a second call removes the marks.
void mark_icon_rows(GraphicsOutput& out, std::span<const std::uint8_t> icon, int x, int y);

}  // namespace tavo
