#pragma once
#include "config/settings.h"
#include "render/drawing/line_output.h"
#include "render/drawing/output_state.h"
#include "render/fonts/screen_line_sink.h"
#include "render/primitives/fast_graphics.h"

namespace tavo {

// Lines in the work area: (x - origin_x, y - origin_y) through the fast
// graphics layer in its current colour, clipped by the view port. A thick
// line is drawn once more one pixel to the left (slope 1 or steeper) or one
// pixel up (flatter).
class ScreenLineOutput : public LineOutput {
 public:
  ScreenLineOutput(GraphicsOutput& screen, const OutputState& output, const Settings& settings)
      : screen_(screen), output_(output), settings_(settings), strokes_(screen) {}

  void output_line(int x1, int y1, int x2, int y2, int dx1, int dy1, int dx2, int dy2) override;
  void output_thick_line(int x1, int y1, int x2, int y2, bool outline) override;
  LineSink& text_strokes() override { return strokes_; }

 private:
  GraphicsOutput& screen_;
  const OutputState& output_;
  const Settings& settings_;
  ScreenLineSink strokes_;
};

// The slope of a line as the thick-line rule sees it: 9999.0 for a vertical
// line, else |dy| / |dx|.
double thick_line_slope(int x1, int y1, int x2, int y2);

}  // namespace tavo
