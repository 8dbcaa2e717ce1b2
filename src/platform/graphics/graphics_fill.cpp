// Filled shapes: bars, polygons and flood fill, in the fill style.
#include <algorithm>
#include <vector>

#include "platform/graphics/graphics_internal.h"

namespace tavo {

using namespace graphics_detail;

namespace graphics_detail {

// Fills bars, polygons and bordered areas by cutting each into horizontal runs with inclusive
// ends, all painted by fill_span. The pattern is anchored to screen coordinates through the low
// three bits of x and y, so neighbouring runs and shapes join without a seam; its clear bits write
// colour 0 instead of keeping the background, and g.write_mode plays no part. fill_poly and
// flood_fill reserve scan memory first and, if that fails, set g.result and draw nothing.
void fill_span(Graphics& g, const ClipRect& clip, int sy, int sx1, int sx2) {
  if (sy < clip.y1 || sy > clip.y2) return;
  sx1 = std::max(sx1, clip.x1);
  sx2 = std::min(sx2, clip.x2);
  if (sx1 > sx2) return;
  const std::uint8_t rows = fill_pattern_rows(g, g.fill.pattern)[static_cast<std::size_t>(sy & 7)];
  const auto colour = static_cast<std::uint8_t>(g.fill.colour);
  std::uint8_t* row = g.screen.row(sy);
  for (int x = sx1; x <= sx2; ++x) row[x] = (rows & (0x80u >> (x & 7))) ? colour : 0;
}

}  // namespace graphics_detail

void bar(Graphics& g, int x1, int y1, int x2, int y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  const ClipRect clip = clip_rect(g);
  for (int y = y1; y <= y2; ++y) fill_span(g, clip, g.view.y1 + y, g.view.x1 + x1, g.view.x1 + x2);
}

void fill_poly(Graphics& g, std::span<const int> points) {
  const std::size_t n = points.size() / 2;
  // A lone point draws nothing, not even an outline, and an odd trailing value is ignored.
  if (n < 2) return;
  HeapReservation scan;
  if (!scan.resize(n * sizeof(int))) {
    g.result = grNoScanMem;
    return;
  }
  const ClipRect clip = clip_rect(g);
  int min_y = points[1], max_y = points[1];
  for (std::size_t i = 0; i < n; ++i) {
    min_y = std::min(min_y, points[2 * i + 1]);
    max_y = std::max(max_y, points[2 * i + 1]);
  }
  // Even-odd rule at the pixel rows; an edge covers the rows [top, bottom).
  std::vector<int> xs;
  xs.reserve(n);
  // The row max_y never has a crossing, since each edge leaves out its bottom row; the outline
  // drawn at the end covers it.
  for (int y = min_y; y <= max_y; ++y) {
    xs.clear();
    for (std::size_t i = 0; i < n; ++i) {
      const std::size_t j = (i + 1) % n;
      int xa = points[2 * i], ya = points[2 * i + 1], xb = points[2 * j], yb = points[2 * j + 1];
      if (ya == yb) continue;
      if (ya > yb) {
        std::swap(xa, xb);
        std::swap(ya, yb);
      }
      // Leaving out the bottom row counts a vertex between two descending edges once, which keeps
      // the crossings even. For (0, 0), (4, 4), (0, 8), row 4 meets only the second and third
      // edges.
      if (y < ya || y >= yb) continue;
      // Nearest pixel of the crossing, computed exactly in integers.
      const long num = static_cast<long>(xb - xa) * (y - ya);
      const long den = yb - ya;
      // Adding half the divisor with the sign of num rounds halves away from zero: num 3 over den
      // 2 gives 8 / 4 = 2, and -3 gives -2.
      const long q = (2 * num + (num >= 0 ? den : -den)) / (2 * den);
      xs.push_back(xa + static_cast<int>(q));
    }
    std::sort(xs.begin(), xs.end());
    // Pixels between crossings 0 and 1 or 2 and 3 are inside, while the gap between 1 and 2 stays
    // unfilled.
    for (std::size_t k = 0; k + 1 < xs.size(); k += 2)
      fill_span(g, clip, g.view.y1 + y, g.view.x1 + xs[k], g.view.x1 + xs[k + 1]);
  }
  // The outline closes the polygon.
  std::vector<int> outline(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(2 * n));
  outline.push_back(points[0]);
  outline.push_back(points[1]);
  draw_poly(g, outline);
}

void flood_fill(Graphics& g, int x, int y, int border) {
  const ClipRect clip = clip_rect(g);
  const int sx = g.view.x1 + x, sy = g.view.y1 + y;
  border = reduce_colour(g, border);
  // An empty clip contains no point, so past this test w and h are at least 1.
  if (!clip.contains(sx, sy) || g.screen.get(sx, sy) == border) return;
  const int w = clip.x2 - clip.x1 + 1, h = clip.y2 - clip.y1 + 1;
  HeapReservation scan;
  if (!scan.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h))) {
    g.result = grNoFloodMem;
    return;
  }
  // First find the area, then paint it, so the pattern cannot stop the scan.
  std::vector<std::uint8_t> inside(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
  auto at = [&](int px, int py) -> std::uint8_t& {
    return inside[static_cast<std::size_t>(py - clip.y1) * static_cast<std::size_t>(w) +
                  static_cast<std::size_t>(px - clip.x1)];
  };
  // Callers check the clip first, because at does no bounds check of its own.
  auto open = [&](int px, int py) { return g.screen.get(px, py) != border && !at(px, py); };
  std::vector<std::pair<int, int>> seeds{{sx, sy}};
  while (!seeds.empty()) {
    auto [px, py] = seeds.back();
    seeds.pop_back();
    // Another run may have covered this seed since it was pushed.
    if (!open(px, py)) continue;
    int left = px, right = px;
    while (left > clip.x1 && open(left - 1, py)) --left;
    while (right < clip.x2 && open(right + 1, py)) ++right;
    for (int i = left; i <= right; ++i) at(i, py) = 1;
    for (int ny : {py - 1, py + 1}) {
      if (ny < clip.y1 || ny > clip.y2) continue;
      bool in_run = false;
      for (int i = left; i <= right; ++i) {
        const bool o = open(i, ny);
        // One seed per open stretch is enough, since popping it widens it both ways: stretches
        // 3..5 and 8..9 push 3 and 8. Looking only from left to right keeps the fill from slipping
        // through diagonal gaps.
        if (o && !in_run) seeds.emplace_back(i, ny);
        in_run = o;
      }
    }
  }
  for (int py = clip.y1; py <= clip.y2; ++py) {
    int run = -1;
    // The step past clip.x2 closes a run that touches the right edge.
    for (int px = clip.x1; px <= clip.x2 + 1; ++px) {
      const bool in = px <= clip.x2 && at(px, py);
      if (in && run < 0) run = px;
      if (!in && run >= 0) {
        fill_span(g, clip, py, run, px - 1);
        run = -1;
      }
    }
  }
}

}  // namespace tavo
