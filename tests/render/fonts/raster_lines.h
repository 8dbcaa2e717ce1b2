#pragma once
// Recorded text lines set into a framebuffer, for the golden pictures.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/graphics/framebuffer.h"
#include "render/fonts/line_sink.h"

namespace tavo::test {

// Rasterises the recorded lines (Bresenham, both end points set).
inline void rasterise(const std::vector<RecordedLine>& lines, Framebuffer& fb, std::uint8_t colour) {
  for (const RecordedLine& l : lines) {
    int x = l.x1, y = l.y1;
    const int dx = std::abs(l.x2 - x), sx = x < l.x2 ? 1 : -1;
    const int dy = -std::abs(l.y2 - y), sy = y < l.y2 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
      fb.set(x, y, colour);
      if (x == l.x2 && y == l.y2) break;
      const int e2 = 2 * err;
      if (e2 >= dy) {
        err += dy;
        x += sx;
      }
      if (e2 <= dx) {
        err += dx;
        y += sy;
      }
    }
  }
}

}  // namespace tavo::test
