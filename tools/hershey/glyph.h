#pragma once
#include <vector>

// A stroke glyph in Hershey coordinates: x to the right around the glyph's
// centre, y downwards with the baseline at kBaseline.

namespace hershey {

inline constexpr int kBaseline = 9;

struct Point {
  int x = 0;
  int y = 0;
};

using Polyline = std::vector<Point>;

struct Glyph {
  bool present = false;
  int number = 0;  // Hershey glyph number
  int left = 0;   // left edge of the advance
  int right = 0;  // right edge of the advance
  std::vector<Polyline> strokes;
};

// Bounding box of a glyph's points; empty() when it has none.
struct Box {
  int min_x = 0, min_y = 0, max_x = 0, max_y = 0;
  bool empty = true;
};

Box bounds(const Glyph& g);
Glyph translated(const Glyph& g, int dx, int dy);
// Appends the strokes of `part` (its advance is ignored).
void add_strokes(Glyph& to, const Glyph& part);

}  // namespace hershey
