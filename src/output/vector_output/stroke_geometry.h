#pragma once
// Where a vector stroke lies so that it covers the dots the raster pen sets:
// dot (x, y) is the square [x, x + 1) x [y, y + 1); a pen of n dots spreads
// across the line's minor axis at offsets -n/2 .. n - 1 - n/2, and both end
// dots belong to the line.
#include <cstdint>

namespace tavo {

struct StrokeSegment {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // the centre line, drawn with butt ends
  double width = 0;
};

StrokeSegment stroke_segment(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, double pen);

}  // namespace tavo
