#pragma once
// The device side of the drawing walk: how one line of a symbol is put
// down. The walk computes layout coordinates; the device subtracts its
// origin, scales and thickens. The screen device lives beside the walk
// (screen_line_output.h); the print devices implement the same interface
// further up, so the walk never depends on them.
#include "model/struct_object.h"
#include "render/fonts/line_sink.h"

namespace tavo {

class LineOutput {
 public:
  virtual ~LineOutput() = default;
  // A thin line between two layout points; the d values are extra offsets
  // in output units added to the end points.
  virtual void output_line(int x1, int y1, int x2, int y2, int dx1, int dy1, int dx2, int dy2) = 0;
  // A line that becomes thick when DOFF is set; `outline` marks a side of a
  // symbol frame (the print devices close the corners of thick frames).
  virtual void output_thick_line(int x1, int y1, int x2, int y2, bool outline) = 0;
  // Where the strokes of vector text go, at the coordinates draw_string
  // computes for this device.
  virtual LineSink& text_strokes() = 0;
  // Called before each object is drawn (the plot progress counts them) and
  // after it and everything inside it are drawn; the calls nest.
  virtual void object_started(const StructObject& /*object*/) {}
  virtual void object_finished() {}
};

}  // namespace tavo
