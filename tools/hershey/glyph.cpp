#include "glyph.h"

#include <algorithm>

namespace hershey {

Box bounds(const Glyph& g) {
  Box b;
  for (const Polyline& line : g.strokes) {
    for (const Point& p : line) {
      if (b.empty) {
        b = Box{p.x, p.y, p.x, p.y, false};
      } else {
        b.min_x = std::min(b.min_x, p.x);
        b.max_x = std::max(b.max_x, p.x);
        b.min_y = std::min(b.min_y, p.y);
        b.max_y = std::max(b.max_y, p.y);
      }
    }
  }
  return b;
}

Glyph translated(const Glyph& g, int dx, int dy) {
  Glyph out = g;
  for (Polyline& line : out.strokes) {
    for (Point& p : line) {
      p.x += dx;
      p.y += dy;
    }
  }
  return out;
}

void add_strokes(Glyph& to, const Glyph& part) {
  to.strokes.insert(to.strokes.end(), part.strokes.begin(), part.strokes.end());
}

}  // namespace hershey
