// Pixels, the current position, lines, rectangles and polygon outlines.
#include <cstdlib>

#include "platform/graphics/graphics_internal.h"

namespace tavo {

using namespace graphics_detail;

namespace {

// One line in screen coordinates with the current style, thickness and write
// mode. The pattern runs along the line from (x1, y1), bit 15 first; a thick
// line adds the neighbours across its major direction.
void draw_line(Graphics& g, int x1, int y1, int x2, int y2) {
  const ClipRect clip = clip_rect(g);
  const int colour = g.colour;
  const int op = g.write_mode;
  const std::uint16_t pattern = g.line.pattern;
  const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  const bool x_major = dx >= dy;
  const bool thick = g.line.thickness == kThickWidth;
  int err = dx - dy;
  int x = x1, y = y1;
  for (int i = 0;; ++i) {
    if (pattern & (0x8000u >> (i & 15))) {
      plot(g, clip, x, y, colour, op);
      if (thick) {
        if (x_major) {
          plot(g, clip, x, y - 1, colour, op);
          plot(g, clip, x, y + 1, colour, op);
        } else {
          plot(g, clip, x - 1, y, colour, op);
          plot(g, clip, x + 1, y, colour, op);
        }
      }
    }
    if (x == x2 && y == y2) break;
    const int e2 = 2 * err;
    if (e2 > -dy) {
      err -= dy;
      x += sx;
    }
    if (e2 < dx) {
      err += dx;
      y += sy;
    }
  }
}

}  // namespace

void put_pixel(Graphics& g, int x, int y, int colour) {
  plot(g, clip_rect(g), g.view.x1 + x, g.view.y1 + y, reduce_colour(g, colour), kCopyPut);
}

int get_pixel(const Graphics& g, int x, int y) { return g.screen.get(g.view.x1 + x, g.view.y1 + y); }

void move_to(Graphics& g, int x, int y) {
  g.cp_x = x;
  g.cp_y = y;
}

void move_rel(Graphics& g, int dx, int dy) { move_to(g, g.cp_x + dx, g.cp_y + dy); }
int get_x(const Graphics& g) { return g.cp_x; }
int get_y(const Graphics& g) { return g.cp_y; }

void line(Graphics& g, int x1, int y1, int x2, int y2) {
  draw_line(g, g.view.x1 + x1, g.view.y1 + y1, g.view.x1 + x2, g.view.y1 + y2);
}

void line_to(Graphics& g, int x, int y) {
  line(g, g.cp_x, g.cp_y, x, y);
  move_to(g, x, y);
}

void line_rel(Graphics& g, int dx, int dy) { line_to(g, g.cp_x + dx, g.cp_y + dy); }

void rectangle(Graphics& g, int x1, int y1, int x2, int y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  // Each corner is drawn once, so an XOR rectangle drawn twice leaves nothing.
  line(g, x1, y1, x2, y1);
  if (y2 != y1) line(g, x1, y2, x2, y2);
  if (y2 - y1 > 1) {
    line(g, x1, y1 + 1, x1, y2 - 1);
    if (x2 != x1) line(g, x2, y1 + 1, x2, y2 - 1);
  }
}

void draw_poly(Graphics& g, std::span<const int> points) {
  const std::size_t n = points.size() / 2;
  for (std::size_t i = 1; i < n; ++i)
    line(g, points[2 * i - 2], points[2 * i - 1], points[2 * i], points[2 * i + 1]);
}

}  // namespace tavo
