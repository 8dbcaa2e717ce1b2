#include "output/vector_output/stroke_batch.h"

#include <cairo.h>

#include <algorithm>
#include <optional>

namespace tavo {

void StrokeBatch::add(const GlyphLine& line) {
  if (!LineBands::can_join(line, thinnest_)) {
    if (const std::optional<GlyphLine> band = bands_.take()) take(*band);
    take(line);
    return;
  }
  if (const std::optional<GlyphLine> band = bands_.add(line)) take(*band);
}

// The position of the stroke is that of a raster pen of at least one dot;
// its width may be more where one dot is thinner than the thinnest line.
void StrokeBatch::take(const GlyphLine& line) {
  if (!drawn_.insert(line)) return;
  auto at = std::find_if(by_pen_.begin(), by_pen_.end(), [&](const auto& p) { return p.first == line.pen; });
  if (at == by_pen_.end()) at = by_pen_.insert(by_pen_.end(), {line.pen, {}});
  at->second.push_back(stroke_segment(line.x1, line.y1, line.x2, line.y2, line.pen));
}

void StrokeBatch::stroke(cairo_t* cr, double dx, double dy, const std::function<void()>& stroked) {
  if (const std::optional<GlyphLine> band = bands_.take()) take(*band);
  for (auto& [pen, segments] : by_pen_) {
    if (segments.empty()) continue;
    for (const StrokeSegment& s : segments) {
      cairo_move_to(cr, s.x1 + dx, s.y1 + dy);
      cairo_line_to(cr, s.x2 + dx, s.y2 + dy);
    }
    segments.clear();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_width(cr, std::max<double>(pen, thinnest_));
    cairo_stroke(cr);
    if (stroked) stroked();
  }
  drawn_.clear();
}

}  // namespace tavo
