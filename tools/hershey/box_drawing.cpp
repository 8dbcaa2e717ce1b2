#include "box_drawing.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace hershey {

namespace {

enum Arm { none, single, twin };

struct BoxCharacter {
  int code;
  Arm up, down, left, right;
};

constexpr BoxCharacter kBoxCharacters[] = {
    {179, single, single, none, none},  {180, single, single, single, none}, {181, single, single, twin, none},
    {182, twin, twin, single, none},    {183, none, twin, single, none},     {184, none, single, twin, none},
    {185, twin, twin, twin, none},      {186, twin, twin, none, none},       {187, none, twin, twin, none},
    {188, twin, none, twin, none},      {189, twin, none, single, none},     {190, single, none, twin, none},
    {191, none, single, single, none},  {192, single, none, none, single},   {193, single, none, single, single},
    {194, none, single, single, single}, {195, single, single, none, single}, {196, none, none, single, single},
    {197, single, single, single, single}, {198, single, single, none, twin}, {199, twin, twin, none, single},
    {200, twin, none, none, twin},      {201, none, twin, none, twin},       {202, twin, none, twin, twin},
    {203, none, twin, twin, twin},      {204, twin, twin, none, twin},       {205, none, none, twin, twin},
    {206, twin, twin, twin, twin},      {207, single, none, twin, twin},     {208, twin, none, single, single},
    {209, none, single, twin, twin},    {210, none, twin, single, single},
    {211, twin, none, none, single},    {212, single, none, none, twin},     {213, none, single, none, twin},
    {214, none, twin, none, single},    {215, twin, twin, single, single},   {216, single, single, twin, twin},
    {217, single, none, single, none},  {218, none, single, none, single},
};

// The lines of the cell: x from 0 to width, y from top to bottom, the middle
// lines at mx and my, double lines d either side of them.
struct Grid {
  int width, top, bottom, mx, my, d;
};

// Text lines lie one unit further apart than the cell is high: what reaches
// the cell's bottom goes one unit further, to meet the line below.
constexpr int kOvershoot = 1;

Grid grid_of(const Cell& c) {
  return Grid{c.width, c.top, c.bottom + kOvershoot, c.width / 2, (c.top + c.bottom) / 2, std::max(2, c.width / 5)};
}

struct Segment {
  int from, to;  // from <= to
};

// Joins touching or overlapping segments of one line.
std::vector<Segment> merged(std::vector<Segment> parts) {
  std::sort(parts.begin(), parts.end(), [](const Segment& a, const Segment& b) { return a.from < b.from; });
  std::vector<Segment> out;
  for (const Segment& s : parts) {
    if (!out.empty() && s.from <= out.back().to) {
      out.back().to = std::max(out.back().to, s.to);
    } else {
      out.push_back(s);
    }
  }
  return out;
}

// Horizontal and vertical lines of one character, by the line they lie on.
struct Lines {
  std::vector<std::pair<int, Segment>> horizontal;  // y, x range
  std::vector<std::pair<int, Segment>> vertical;    // x, y range
};

// A double arm is the outline of a band 2d wide from the cell's edge to the
// middle line (into the crossing square where the other way is double too):
// the outline of all bands together turns the corners of a double junction.
void add_double_bands(const BoxCharacter& b, const Grid& g, Lines& lines) {
  const int xs[] = {0, g.mx - g.d, g.mx, g.mx + g.d, g.width};
  const int ys[] = {g.top, g.my - g.d, g.my, g.my + g.d, g.bottom};
  bool inside[4][4] = {};  // [x cell][y cell]
  const auto fill = [&](int x0, int x1, int y0, int y1) {
    for (int i = x0; i <= x1; ++i) {
      for (int j = y0; j <= y1; ++j) inside[i][j] = true;
    }
  };
  const bool across_twin = b.left == twin || b.right == twin;
  const bool upright_twin = b.up == twin || b.down == twin;
  if (b.up == twin) fill(1, 2, 0, across_twin ? 2 : 1);
  if (b.down == twin) fill(1, 2, across_twin ? 1 : 2, 3);
  if (b.left == twin) fill(0, upright_twin ? 2 : 1, 1, 2);
  if (b.right == twin) fill(upright_twin ? 1 : 2, 3, 1, 2);
  for (int k = 1; k < 4; ++k) {
    for (int i = 0; i < 4; ++i) {
      if (inside[i][k - 1] != inside[i][k]) lines.horizontal.push_back({ys[k], {xs[i], xs[i + 1]}});
      if (inside[k - 1][i] != inside[k][i]) lines.vertical.push_back({xs[k], {ys[i], ys[i + 1]}});
    }
  }
}

// A single arm runs from the edge to the middle, or only to the near side of
// a double line that crosses its path unbroken.
void add_single_arms(const BoxCharacter& b, const Grid& g, Lines& lines) {
  const bool across_band = b.left == twin && b.right == twin;
  const bool upright_band = b.up == twin && b.down == twin;
  if (b.up == single) lines.vertical.push_back({g.mx, {g.top, b.down == none && across_band ? g.my - g.d : g.my}});
  if (b.down == single) lines.vertical.push_back({g.mx, {b.up == none && across_band ? g.my + g.d : g.my, g.bottom}});
  if (b.left == single) lines.horizontal.push_back({g.my, {0, b.right == none && upright_band ? g.mx - g.d : g.mx}});
  if (b.right == single) lines.horizontal.push_back({g.my, {b.left == none && upright_band ? g.mx + g.d : g.mx, g.width}});
}

// One unit thicker per weight step, across the line's direction.
void add_line(Glyph& g, Point a, Point b, bool horizontal, int weight) {
  static constexpr int kOffsets[] = {0, 1, -1};
  for (int w = 0; w < std::clamp(weight, 1, 3); ++w) {
    const Point shift = horizontal ? Point{0, kOffsets[w]} : Point{kOffsets[w], 0};
    g.strokes.push_back({{a.x + shift.x, a.y + shift.y}, {b.x + shift.x, b.y + shift.y}});
  }
}

Glyph cell_glyph(const Cell& c) {
  Glyph g;
  g.present = true;
  g.sets_height = false;
  g.left = 0;
  g.right = c.width;
  return g;
}

Glyph box_character(const BoxCharacter& b, const Cell& cell) {
  const Grid grid = grid_of(cell);
  Lines lines;
  add_double_bands(b, grid, lines);
  add_single_arms(b, grid, lines);
  Glyph g = cell_glyph(cell);
  const auto by_line = [](std::vector<std::pair<int, Segment>> all, auto draw) {
    std::sort(all.begin(), all.end(), [](const auto& p, const auto& q) { return p.first < q.first; });
    for (std::size_t i = 0; i < all.size();) {
      std::vector<Segment> on_line;
      std::size_t j = i;
      for (; j < all.size() && all[j].first == all[i].first; ++j) on_line.push_back(all[j].second);
      for (const Segment& s : merged(on_line)) draw(all[i].first, s);
      i = j;
    }
  };
  by_line(lines.horizontal, [&](int y, Segment s) { add_line(g, {s.from, y}, {s.to, y}, true, cell.weight); });
  by_line(lines.vertical, [&](int x, Segment s) { add_line(g, {x, s.from}, {x, s.to}, false, cell.weight); });
  return g;
}

// A solid area: one stroke running up and down, a line every unit.
void fill(Glyph& g, int x0, int x1, int y0, int y1) {
  Polyline zigzag;
  for (int x = x0; x <= x1; ++x) {
    const bool down = (x - x0) % 2 == 0;
    zigzag.push_back({x, down ? y0 : y1});
    zigzag.push_back({x, down ? y1 : y0});
  }
  g.strokes.push_back(zigzag);
}

// Hatching parallel to a diagonal of the cell that cuts each edge into n
// equal parts, so that the lines run on into the neighbouring cells.
void hatch(Glyph& g, const Cell& c, int n, bool rising) {
  const int h = c.bottom - c.top;
  const auto at = [n](int m, int length) { return static_cast<int>(std::lround(static_cast<double>(m) * length / n)); };
  const auto x_of = [&](int x) { return rising ? x : c.width - x; };
  for (int k = -(n - 1); k < n; ++k) {
    // Line k meets the bottom or left edge at step k and runs up to the right.
    Point a, b;
    if (k >= 0) {
      a = {at(k, c.width), c.bottom};
      b = {c.width, c.bottom - at(n - k, h)};
    } else {
      a = {0, c.bottom - at(-k, h)};
      b = {at(n + k, c.width), c.top};
    }
    g.strokes.push_back({{x_of(a.x), a.y}, {x_of(b.x), b.y}});
  }
}

// The halves of the integral: a stem through the cell, hooked at its open end.
Glyph integral_half(const Cell& c, bool upper) {
  Glyph g = cell_glyph(c);
  const int x = c.width / 2 - 1;
  const int s = std::max(2, c.width / 6);
  std::vector<Polyline> shape;
  if (upper) {
    shape = {{{x, c.bottom + kOvershoot}, {x, c.top + 2 * s}, {x + 1, c.top + s}, {x + s, c.top}, {x + 2 * s, c.top},
              {x + 3 * s, c.top + s}}};
  } else {
    shape = {{{x, c.top}, {x, c.bottom - 2 * s}, {x - 1, c.bottom - s}, {x - s, c.bottom}, {x - 2 * s, c.bottom},
              {x - 3 * s, c.bottom - s}}};
  }
  add_strokes(g, weighted(shape, c.weight));
  return g;
}

}  // namespace

void add_box_drawing(std::array<Glyph, 256>& out, const Cell& cell) {
  for (const BoxCharacter& b : kBoxCharacters) out[static_cast<std::size_t>(b.code)] = box_character(b, cell);

  const Grid grid = grid_of(cell);
  const struct {
    int code, n;
    bool both;
  } kShades[] = {{176, 3, false}, {177, 3, true}, {178, 6, true}};
  for (const auto& s : kShades) {
    Glyph g = cell_glyph(cell);
    hatch(g, cell, s.n, true);
    if (s.both) hatch(g, cell, s.n, false);
    out[static_cast<std::size_t>(s.code)] = g;
  }
  const struct {
    int code, x0, x1, y0, y1;
  } kBlocks[] = {
      {219, 0, grid.width, grid.top, grid.bottom},   {220, 0, grid.width, grid.my, grid.bottom},
      {221, 0, grid.mx, grid.top, grid.bottom},      {222, grid.mx, grid.width, grid.top, grid.bottom},
      {223, 0, grid.width, grid.top, grid.my},
      {254, grid.width / 4, grid.width - grid.width / 4, grid.my - grid.width / 4, grid.my + grid.width / 4},
  };
  for (const auto& b : kBlocks) {
    Glyph g = cell_glyph(cell);
    fill(g, b.x0, b.x1, b.y0, b.y1);
    out[static_cast<std::size_t>(b.code)] = g;
  }
  out[244] = integral_half(cell, true);
  out[245] = integral_half(cell, false);
}

}  // namespace hershey
