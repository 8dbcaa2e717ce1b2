/*
 * Draws vector strokes through the fast graphics layer.
 */
#include "render/fonts/screen_line_sink.h"

namespace tavo {

void ScreenLineSink::line(int x1, int y1, int x2, int y2, int width) {
  (void)width;
  // Qualified, since a plain call would find this method.
  tavo::line(output_, x1, y1, x2, y2);
}

}  // namespace tavo
