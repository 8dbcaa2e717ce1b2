#include "output/vector_output/line_bands.h"

#include <algorithm>

namespace tavo {

namespace {

// The dots across a line of pen `pen` at `at` covers (as stroke_segment
// spreads it): at - pen/2 .. at + pen - 1 - pen/2.
std::int32_t first_across(std::int32_t at, int pen) { return at - pen / 2; }
std::int32_t last_across(std::int32_t at, int pen) { return at + pen - 1 - pen / 2; }

}  // namespace

bool LineBands::can_join(const GlyphLine& line, double thinnest) {
  return (line.x1 == line.x2 || line.y1 == line.y2) && line.pen >= thinnest;
}

std::optional<GlyphLine> LineBands::add(const GlyphLine& line) {
  // A single dot counts as a column, as stroke_segment draws it.
  const bool horizontal = line.y1 == line.y2 && line.x1 != line.x2;
  const std::int32_t at = horizontal ? line.y1 : line.x1;
  const std::int32_t from = horizontal ? std::min(line.x1, line.x2) : std::min(line.y1, line.y2);
  const std::int32_t to = horizontal ? std::max(line.x1, line.x2) : std::max(line.y1, line.y2);
  const std::int32_t lo = first_across(at, line.pen);
  const std::int32_t hi = last_across(at, line.pen);
  if (open_ && horizontal == horizontal_ && from == from_ && to == to_ && line.pen == pen_ && lo <= hi_ + 1 &&
      hi >= lo_ - 1) {
    lo_ = std::min(lo_, lo);
    hi_ = std::max(hi_, hi);
    return std::nullopt;
  }
  std::optional<GlyphLine> band = take();
  open_ = true;
  horizontal_ = horizontal;
  from_ = from;
  to_ = to;
  lo_ = lo;
  hi_ = hi;
  pen_ = line.pen;
  return band;
}

std::optional<GlyphLine> LineBands::take() {
  if (!open_) return std::nullopt;
  open_ = false;
  const int width = hi_ - lo_ + 1;
  const std::int32_t at = lo_ + width / 2;
  if (horizontal_) return GlyphLine{from_, at, to_, at, width};
  return GlyphLine{at, from_, at, to_, width};
}

}  // namespace tavo
