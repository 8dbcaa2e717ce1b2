/*
 * Draws layout lines on the screen after subtracting the scroll origin; a thick line is a second
 * thin one shifted by a pixel.
 */
#include "render/drawing/screen_line_output.h"

#include <cstdlib>

namespace tavo {

double thick_line_slope(int x1, int y1, int x2, int y2) {
  // Avoids dividing by zero, and the large value counts as steep.
  if (x1 == x2) return 9999.0;
  return static_cast<double>(std::abs(y2 - y1)) / static_cast<double>(std::abs(x2 - x1));
}

void ScreenLineOutput::output_line(int x1, int y1, int x2, int y2, int dx1, int dy1, int dx2, int dy2) {
  line(screen_, x1 + dx1 - output_.origin_x, y1 + dy1 - output_.origin_y, x2 + dx2 - output_.origin_x,
       y2 + dy2 - output_.origin_y);
}

void ScreenLineOutput::output_thick_line(int x1, int y1, int x2, int y2, bool /*outline*/) {
  output_line(x1, y1, x2, y2, 0, 0, 0, 0);
  if (!settings_.DOFF) return;
  // From (0,0) to (10,4) the slope is 0.4, so the copy goes one pixel up.
  if (thick_line_slope(x1, y1, x2, y2) >= 1.0) {
    output_line(x1, y1, x2, y2, -1, 0, -1, 0);
  } else {
    output_line(x1, y1, x2, y2, 0, -1, 0, -1);
  }
}

}  // namespace tavo
