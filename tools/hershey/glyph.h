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
  // False for glyphs whose lines pass the cell's bottom to meet the next text
  // line: the font's top and bottom are taken from the others.
  bool sets_height = true;
  std::vector<Polyline> strokes;
};

// Bounding box of a glyph's points; empty() when it has none.
struct Box {
  int min_x = 0, min_y = 0, max_x = 0, max_y = 0;
  bool empty = true;
};

Box bounds(const Glyph& g);

// The glyph of ASCII character `c` in a set that starts with the space.
inline const Glyph& ascii(const std::vector<Glyph>& set, char c) { return set[static_cast<std::size_t>(c - 32)]; }

Glyph translated(const Glyph& g, int dx, int dy);
// Appends the strokes of `part` (its advance is ignored).
void add_strokes(Glyph& to, const Glyph& part);
// Every coordinate (and the advance) times num / den, rounded.
Glyph scaled(const Glyph& g, int num, int den);

// The lines drawn with `weight` (1..3) parallel strokes, one unit apart in x,
// like the heavy strokes of the duplex and triplex sets.
Glyph weighted(const std::vector<Polyline>& shape, int weight);

enum class Axis { x, y };
// The parts of the polylines whose `axis` coordinate is at most `limit`,
// ended where they cross it.
std::vector<Polyline> cut_lines(const std::vector<Polyline>& lines, Axis axis, int limit);

}  // namespace hershey
