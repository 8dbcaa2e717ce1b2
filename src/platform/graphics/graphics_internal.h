#pragma once
// Helpers shared by the driver's source files; not for use above the driver.
#include "platform/graphics/graphics.h"

namespace tavo::graphics_detail {

// The rectangle drawing may touch, in screen coordinates (inclusive); empty
// (x1 > x2) before init_graph.
struct ClipRect {
  int x1, y1, x2, y2;
  bool contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

ClipRect clip_rect(const Graphics& g);
// A colour reduced to the mode's colours.
int reduce_colour(const Graphics& g, int colour);
// One pixel at screen coordinates, with kCopyPut or kXorPut, if inside `clip`.
inline void plot(Graphics& g, const ClipRect& clip, int sx, int sy, int colour, int op) {
  if (!clip.contains(sx, sy)) return;
  std::uint8_t& p = g.screen.pixels[static_cast<std::size_t>(sy) * static_cast<std::size_t>(g.screen.width) +
                                    static_cast<std::size_t>(sx)];
  p = static_cast<std::uint8_t>(op == kXorPut ? (p ^ colour) : colour);
}
// A horizontal run of the fill pattern at screen row sy from sx1 to sx2, clipped.
void fill_span(Graphics& g, const ClipRect& clip, int sy, int sx1, int sx2);

}  // namespace tavo::graphics_detail
