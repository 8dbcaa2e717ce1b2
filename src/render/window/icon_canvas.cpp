/*
 * Composes 32x32 icons of two planes in memory, one 32-bit word per row and plane, and packs them
 * into the bytes the icon drawing reads. The shapes all end in dot, which drops pixels off the
 * canvas, so they may overlap the edges. Shapes only add pixels; the clear functions take them out
 * of both planes, so a hole must be cut after the shape it goes through.
 */
#include "render/window/icon_canvas.h"

#include <cstdlib>
#include <vector>

namespace tavo {

void IconCanvas::dot(int x, int y, Plane plane) {
  // The test also keeps the row index and the shift below valid.
  if (x < 0 || y < 0 || x > 31 || y > 31) return;
  rows_[plane][static_cast<std::size_t>(y)] |= 1u << x;
}

bool IconCanvas::at(int x, int y, Plane plane) const {
  if (x < 0 || y < 0 || x > 31 || y > 31) return false;
  return (rows_[plane][static_cast<std::size_t>(y)] >> x) & 1u;
}

void IconCanvas::line(int x1, int y1, int x2, int y2, Plane plane) {
  // dy is kept negative so that one error value serves both axes. Both steps judge the same e2, so
  // a diagonal step can happen in one round: (0, 0) to (4, 2) sets (0, 0), (1, 1), (2, 1), (3, 2)
  // and (4, 2).
  const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    dot(x1, y1, plane);
    if (x1 == x2 && y1 == y2) break;
    const int e2 = 2 * err;
    if (e2 >= dy) err += dy, x1 += sx;
    if (e2 <= dx) err += dx, y1 += sy;
  }
}

void IconCanvas::outline(std::initializer_list<int> points, Plane plane) {
  const std::vector<int> p(points);
  for (std::size_t i = 0; i + 1 < p.size(); i += 2) {
    // The modulo joins the last point to the first: with three points, i = 4 gives j = 0.
    const std::size_t j = (i + 2) % p.size();
    line(p[i], p[i + 1], p[j], p[j + 1], plane);
  }
}

void IconCanvas::frame(int x, int y, int w, int h, Plane plane) {
  line(x, y, x + w - 1, y, plane);
  line(x, y + h - 1, x + w - 1, y + h - 1, plane);
  line(x, y, x, y + h - 1, plane);
  line(x + w - 1, y, x + w - 1, y + h - 1, plane);
}

void IconCanvas::fill(int x, int y, int w, int h, Plane plane) {
  for (int r = y; r < y + h; ++r)
    for (int c = x; c < x + w; ++c) dot(c, r, plane);
}

void IconCanvas::fill_polygon(std::initializer_list<int> points, Plane plane) {
  const std::vector<int> p(points);
  const std::size_t n = p.size() / 2;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const double px = x + 0.5, py = y + 0.5;
      bool inside = false;
      for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const double xi = p[2 * i], yi = p[2 * i + 1], xj = p[2 * j], yj = p[2 * j + 1];
        // Even-odd rule: each edge crossed to the right of the pixel's centre flips `inside`. The
        // first condition holds only for edges whose ends differ in y, so the division is never by
        // zero.
        if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) inside = !inside;
      }
      if (inside) dot(x, y, plane);
    }
  }
  // The border goes to kLine whatever plane the filling uses.
  outline(points, kLine);
}

// The limit r * r + r stands for (r + 0.5) squared and rounds the shape. For r = 2 it is 6: offset
// (2, 1) with 5 is in, (2, 2) with 8 is out.
void IconCanvas::fill_circle(int cx, int cy, int r, Plane plane) {
  for (int y = cy - r; y <= cy + r; ++y)
    for (int x = cx - r; x <= cx + r; ++x)
      if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r + r) dot(x, y, plane);
}

void IconCanvas::circle(int cx, int cy, int r, Plane plane) {
  for (int y = cy - r; y <= cy + r; ++y) {
    for (int x = cx - r; x <= cx + r; ++x) {
      const int d = (x - cx) * (x - cx) + (y - cy) * (y - cy);
      // The ring is the disc of radius r without the disc of radius r - 1; for r = 2 that leaves
      // distances squared from 3 to 6.
      if (d <= r * r + r && d > (r - 1) * (r - 1) + (r - 1)) dot(x, y, plane);
    }
  }
}

void IconCanvas::art(int x, int y, std::initializer_list<const char*> rows, Plane plane) {
  int r = 0;
  for (const char* row : rows) {
    for (int c = 0; row[c] != '\0'; ++c)
      if (row[c] != '.' && row[c] != ' ') dot(x + c, y + r, plane);
    ++r;
  }
}

void IconCanvas::clear(int x, int y, int w, int h) {
  for (int r = y; r < y + h && r < 32; ++r) {
    for (int c = x; c < x + w && c < 32; ++c) {
      if (r < 0 || c < 0) continue;
      rows_[0][static_cast<std::size_t>(r)] &= ~(1u << c);
      rows_[1][static_cast<std::size_t>(r)] &= ~(1u << c);
    }
  }
}

void IconCanvas::clear_circle(int cx, int cy, int r) {
  for (int y = cy - r; y <= cy + r; ++y)
    for (int x = cx - r; x <= cx + r; ++x)
      if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r + r) clear(x, y, 1, 1);
}

IconImage IconCanvas::image() const {
  IconImage out{};
  for (int plane = 0; plane < 2; ++plane) {
    for (std::size_t row = 0; row < 32; ++row) {
      const std::uint32_t bits = rows_[plane][row];
      // The lowest byte goes first, so byte b holds columns 8b to 8b + 7, the order icon_row puts
      // together again.
      for (std::size_t b = 0; b < 4; ++b)
        out[static_cast<std::size_t>(plane) * 128 + row * 4 + b] = static_cast<std::uint8_t>(bits >> (8 * b));
    }
  }
  return out;
}

MonoIconImage IconCanvas::mono_image() const {
  MonoIconImage out{};
  for (std::size_t row = 0; row < 32; ++row) {
    // Both planes are merged, as the result has room for only one.
    const std::uint32_t bits = rows_[0][row] | rows_[1][row];
    for (std::size_t b = 0; b < 4; ++b) out[row * 4 + b] = static_cast<std::uint8_t>(bits >> (8 * b));
  }
  return out;
}

}  // namespace tavo
