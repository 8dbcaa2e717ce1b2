#pragma once
#include "render/fonts/line_sink.h"
#include "render/primitives/fast_graphics.h"

namespace tavo {

// Vector text on the screen: each stroke a line of the fast graphics layer in
// its current colour (the layer hands it to the driver when a line style other
// than solid and thin is set). Screen strokes stay thin whatever the width.
class ScreenLineSink : public LineSink {
 public:
  explicit ScreenLineSink(GraphicsOutput& output) : output_(output) {}
  void line(int x1, int y1, int x2, int y2, int width) override;

 private:
  GraphicsOutput& output_;
};

}  // namespace tavo
