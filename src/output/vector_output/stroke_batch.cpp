#include "output/vector_output/stroke_batch.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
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
  ++taken_;
}

void StrokeBatch::stroke(cairo_t* cr, double dx, double dy, const std::function<void()>& stroked) {
  if (const std::optional<GlyphLine> band = bands_.take()) take(*band);
  for (auto& [pen, segments] : by_pen_) {
    if (segments.empty()) continue;
    const double width = std::max<double>(pen, thinnest_);
    // Snapped: the width in whole pixels, and where an odd one's centre and
    // an even one's edge must lie (half a pixel or none off the grid).
    const double pixels = snap_ > 0 ? std::max(1.0, std::round(width * snap_)) : 0;
    const double centre_offset = std::fmod(pixels, 2.0) == 1.0 ? 0.5 : 0.0;
    const auto across = [&](double v) { return (std::floor(v * snap_ - centre_offset + 0.5) + centre_offset) / snap_; };
    const auto along = [&](double v) { return std::round(v * snap_) / snap_; };
    // Snapped rows and columns are a path of whole pixels, which cairo
    // fills as boxes; the slanted lines go in a path of their own.
    slanted_.clear();
    for (StrokeSegment s : segments) {
      s.x1 += dx, s.x2 += dx, s.y1 += dy, s.y2 += dy;
      if (snap_ > 0) {
        if (s.x1 == s.x2) {
          s.x1 = s.x2 = across(s.x1);
          s.y1 = along(s.y1), s.y2 = along(s.y2);
          if (s.y1 == s.y2) s.y2 += 1 / snap_;
        } else if (s.y1 == s.y2) {
          s.y1 = s.y2 = across(s.y1);
          s.x1 = along(s.x1), s.x2 = along(s.x2);
          if (s.x1 == s.x2) s.x2 += 1 / snap_;
        } else {
          slanted_.push_back(s);
          continue;
        }
      }
      cairo_move_to(cr, s.x1, s.y1);
      cairo_line_to(cr, s.x2, s.y2);
    }
    segments.clear();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_width(cr, snap_ > 0 ? pixels / snap_ : width);
    cairo_stroke(cr);
    if (!slanted_.empty()) {
      for (const StrokeSegment& s : slanted_) {
        cairo_move_to(cr, s.x1, s.y1);
        cairo_line_to(cr, s.x2, s.y2);
      }
      cairo_stroke(cr);
    }
    if (stroked) stroked();
  }
  drawn_.clear();
  taken_ = 0;
}

}  // namespace tavo
