#include "output/vector_output/stroke_geometry.h"

#include <cmath>
#include <cstdlib>

namespace tavo {

StrokeSegment stroke_segment(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, double pen) {
  // The raster pen's centre: on the dot for odd widths, half a dot before it
  // for even ones (offsets -1, 0 for two dots).
  const int n = static_cast<int>(std::lround(pen));
  const double across = n >= 1 ? (n - 1) / 2.0 - n / 2 : 0.0;
  const double dx = static_cast<double>(x2) - x1;
  const double dy = static_cast<double>(y2) - y1;
  // Vertical and steep lines (and a single dot) spread horizontally; the
  // diagonal counts as flat, as in the raster's Bresenham.
  const bool x_major = dx != 0 && std::abs(dx) >= std::abs(dy);
  StrokeSegment s;
  s.width = pen;
  s.x1 = x1 + 0.5 + (x_major ? 0.0 : across);
  s.x2 = x2 + 0.5 + (x_major ? 0.0 : across);
  s.y1 = y1 + 0.5 + (x_major ? across : 0.0);
  s.y2 = y2 + 0.5 + (x_major ? across : 0.0);
  // Half a dot further at both ends along the major axis, so that the end
  // dots are covered whole.
  const double major = x_major ? std::abs(dx) : std::abs(dy);
  if (major == 0) {
    s.y1 -= 0.5;
    s.y2 += 0.5;
    return s;
  }
  const double t = 0.5 / major;
  s.x1 -= dx * t;
  s.y1 -= dy * t;
  s.x2 += dx * t;
  s.y2 += dy * t;
  return s;
}

}  // namespace tavo
