#pragma once
// Lines on their way to cairo: the offsets of a thick line become one band,
// a line that comes again (the frame two neighbouring symbols share) is
// taken once, and the lines of one pen become one path.
#include <functional>
#include <utility>
#include <vector>

#include "output/vector_output/drawn_lines.h"
#include "output/vector_output/glyph_shapes.h"
#include "output/vector_output/line_bands.h"
#include "output/vector_output/stroke_geometry.h"

typedef struct _cairo cairo_t;

namespace tavo {

class StrokeBatch {
 public:
  // `thinnest`: the thinnest stroke, in dots.
  explicit StrokeBatch(double thinnest) : thinnest_(thinnest) {}

  // Rows and columns land on whole pixels of `pixels_per_dot` (a picture of
  // pixels): edges and widths rounded to pixels, at least one, so that a
  // thin line is one dark pixel wide rather than two pale ones.
  void snap_to_pixels(double pixels_per_dot) { snap_ = pixels_per_dot; }

  void add(const GlyphLine& line);
  // The lines taken and not yet stroked.
  std::size_t size() const { return taken_; }
  // Strokes everything taken, moved by (dx, dy): one cairo_stroke per pen,
  // each followed by `stroked` when given.
  void stroke(cairo_t* cr, double dx = 0, double dy = 0, const std::function<void()>& stroked = {});

 private:
  void take(const GlyphLine& line);

  double thinnest_;
  double snap_ = 0;  // pixels per dot; 0: no snapping
  std::size_t taken_ = 0;
  std::vector<StrokeSegment> slanted_;  // a snapped batch's slanted lines
  LineBands bands_;
  DrawnLines drawn_;
  std::vector<std::pair<int, std::vector<StrokeSegment>>> by_pen_;
};

}  // namespace tavo
