/*
 * Keeps a 32x32 picture as one value per pixel and packs it into two bit planes at the end. Every
 * stroke goes through set, which drops pixels outside the square and overwrites what was there.
 * The later of two overlapping strokes therefore wins, and a pixel belongs to at most one plane.
 * Drawing with plane 0 erases.
 */
#include "settings/icons/dialog_icon_canvas.h"

#include <cstdlib>

#include "platform/graphics/font8x8.h"

namespace tavo {

DialogIconCanvas DialogIconCanvas::from_art(const std::array<std::string_view, 32>& rows) {
  DialogIconCanvas c;
  for (int y = 0; y < 32; ++y) {
    const std::string_view row = rows[static_cast<std::size_t>(y)];
    // A row shorter than 32 characters leaves its right end empty; characters past the 32nd are
    // ignored.
    for (int x = 0; x < 32 && x < static_cast<int>(row.size()); ++x) {
      const char ch = row[static_cast<std::size_t>(x)];
      if (ch == 'X') c.set(x, y, 1);
      if (ch == 'O') c.set(x, y, 2);
    }
  }
  return c;
}

void DialogIconCanvas::set(int x, int y, int plane) {
  if (x < 0 || y < 0 || x > 31 || y > 31) return;
  pixels_[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(plane);
}

void DialogIconCanvas::hline(int x1, int x2, int y, int plane) {
  for (int x = x1; x <= x2; ++x) set(x, y, plane);
}

void DialogIconCanvas::vline(int x, int y1, int y2, int plane) {
  for (int y = y1; y <= y2; ++y) set(x, y, plane);
}

void DialogIconCanvas::frame(int x, int y, int width, int height, int plane) {
  hline(x, x + width - 1, y, plane);
  hline(x, x + width - 1, y + height - 1, plane);
  vline(x, y, y + height - 1, plane);
  vline(x + width - 1, y, y + height - 1, plane);
}

void DialogIconCanvas::fill(int x, int y, int width, int height, int plane) {
  for (int r = y; r < y + height; ++r) hline(x, x + width - 1, r, plane);
}

void DialogIconCanvas::line(int x1, int y1, int x2, int y2, int plane) {
  const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  // Bresenham's line with dy kept negative, so one loop serves all slopes and both end points are
  // set. From (26, 2) to (29, 5) err starts at 0 and every round steps in x and y, a pure
  // diagonal.
  int err = dx + dy;
  for (;;) {
    set(x1, y1, plane);
    if (x1 == x2 && y1 == y2) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x1 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y1 += sy;
    }
  }
}

void DialogIconCanvas::text(int x, int y, std::string_view s, int plane) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    const std::uint8_t* glyph = glyph8x8(static_cast<std::uint8_t>(s[i]));
    for (int r = 0; r < 8; ++r) {
      for (int c = 0; c < 8; ++c) {
        // Bit 7 is the glyph's left column; clear bits are skipped, so the background shows
        // through.
        if (glyph[r] & (0x80 >> c)) set(x + 8 * static_cast<int>(i) + c, y + r, plane);
      }
    }
  }
}

IconBytes DialogIconCanvas::bytes() const {
  IconBytes out{};
  for (int plane = 0; plane < 2; ++plane) {
    for (int y = 0; y < 32; ++y) {
      std::uint32_t row = 0;
      for (int x = 0; x < 32; ++x) {
        const int p = pixels_[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
        if ((plane == 0 && p == 1) || (plane == 1 && p == 2)) row |= 1u << x;
      }
      // Pixel (9, 2) of the second plane: at = 128 + 8 = 136, and bit 9 of the row lands in byte
      // 137 as 0x02, low byte first on any host.
      const std::size_t at = static_cast<std::size_t>(plane) * 128 + static_cast<std::size_t>(y) * 4;
      for (int b = 0; b < 4; ++b) out[at + static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(row >> (8 * b));
    }
  }
  return out;
}

}  // namespace tavo
