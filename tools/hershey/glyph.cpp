/*
 * Measures, moves, scales, thickens and cuts the polylines of stroke glyphs. The functions return
 * new values and leave their input as it was, except add_strokes, which appends to its first
 * argument. None of them works out an advance from the strokes, so a caller that joins or builds
 * shapes has to set the edges itself.
 */
#include "glyph.h"

#include <algorithm>
#include <cmath>

namespace hershey {

Box bounds(const Glyph& g) {
  Box b;
  for (const Polyline& line : g.strokes) {
    for (const Point& p : line) {
      // The first point replaces the zero box, so the origin does not stretch the result.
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

Glyph scaled(const Glyph& g, int num, int den) {
  // Halves round away from zero: at 1/2, 5 gives 3 and -3 gives -2. Scaling is about the origin,
  // so the baseline at 9 lands on 5 and the caller must move the glyph back.
  const auto scale = [&](int v) { return static_cast<int>(std::lround(static_cast<double>(v) * num / den)); };
  Glyph out = g;
  out.left = scale(g.left);
  out.right = scale(g.right);
  for (Polyline& line : out.strokes) {
    for (Point& p : line) p = Point{scale(p.x), scale(p.y)};
  }
  return out;
}

Glyph weighted(const std::vector<Polyline>& shape, int weight) {
  static constexpr int kOffsets[] = {0, 1, -1};
  Glyph g;
  for (int w = 0; w < std::clamp(weight, 1, 3); ++w) {
    // Each pass shifts a fresh copy, so at weight 3 a point at x = 4 is drawn at 4, 5 and 3.
    for (Polyline line : shape) {
      for (Point& p : line) p.x += kOffsets[w];
      g.strokes.push_back(line);
    }
  }
  return g;
}

std::vector<Polyline> cut_lines(const std::vector<Polyline>& lines, Axis axis, int limit) {
  const auto along = [axis](const Point& p) { return axis == Axis::y ? p.y : p.x; };
  const auto across = [axis](const Point& p) { return axis == Axis::y ? p.x : p.y; };
  const auto at_limit = [&](const Point& in, const Point& out) {
    // The points lie on opposite sides of the limit, so the divisor is not zero. For axis x and
    // limit 2, the line from (0,0) to (4,8) gives t = 0.5 and the point (2,4).
    const double t = static_cast<double>(limit - along(in)) / (along(out) - along(in));
    const int c = static_cast<int>(std::lround(across(in) + t * (across(out) - across(in))));
    return axis == Axis::y ? Point{c, limit} : Point{limit, c};
  };
  std::vector<Polyline> out;
  for (const Polyline& line : lines) {
    Polyline part;
    for (std::size_t i = 0; i < line.size(); ++i) {
      const Point p = line[i];
      if (along(p) <= limit) {
        if (part.empty() && i > 0 && along(line[i - 1]) > limit) part.push_back(at_limit(p, line[i - 1]));
        part.push_back(p);
      } else if (!part.empty()) {
        part.push_back(at_limit(part.back(), p));
        out.push_back(part);
        part.clear();
      }
    }
    // A part of one point can only come from a one-point polyline, which has no line to draw.
    if (part.size() > 1) out.push_back(part);
  }
  return out;
}

}  // namespace hershey
