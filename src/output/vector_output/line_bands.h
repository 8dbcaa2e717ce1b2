#pragma once
// A thick frame line of the print image is the line again at each step of
// the thickness, side by side. Lines that run along the same stretch of a
// row or column and touch or overlap across make one band, and one stroke
// as wide as the band covers exactly the dots they cover together.
#include <cstdint>
#include <optional>

#include "output/vector_output/glyph_shapes.h"

namespace tavo {

class LineBands {
 public:
  // Whether `line` can be part of a band: a row or a column, at least as
  // wide as the thinnest stroke (thinner lines are drawn wider than their
  // dots).
  static bool can_join(const GlyphLine& line, double thinnest);
  // Takes a line that can join into the band being built when it lies
  // beside it; otherwise it begins the next band, and the one it ends comes
  // back to be drawn.
  std::optional<GlyphLine> add(const GlyphLine& line);
  // The band being built, which ends.
  std::optional<GlyphLine> take();

 private:
  bool open_ = false;
  bool horizontal_ = false;
  std::int32_t from_ = 0, to_ = 0;  // the stretch along the line
  std::int32_t lo_ = 0, hi_ = 0;    // the first and last dot across
  int pen_ = 1;                     // the lines' own pen
};

}  // namespace tavo
