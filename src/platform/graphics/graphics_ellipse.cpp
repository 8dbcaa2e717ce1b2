// Circles, arcs, ellipses and their filled forms.
//
// The outline comes from the midpoint algorithm, one quadrant mirrored into
// all four; arcs keep the outline points whose parametric angle lies in the
// range. A thick outline is the ring between the ellipses one pixel inside and
// one pixel outside.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/graphics/graphics_internal.h"

namespace tavo {

using namespace graphics_detail;

namespace {

// Draws and fills circles, arcs and ellipses, taking coordinates relative to the view. Circular
// calls first derive a y radius from the aspect ratio and then go through the elliptical ones,
// which reach outline. The filled forms run fill_inside in the fill style before outline draws the
// edge in g.colour. Angles are degrees counter-clockwise, measured as if the ellipse were
// stretched to a circle; angle_of and arc_end share that measure, so the arc, the fill and the
// straight sides of a sector meet.
constexpr double kPi = 3.14159265358979323846;

struct Point {
  int x, y;
};

// The first-quadrant outline (x >= 0, y <= 0 upwards is negative y).
std::vector<Point> quadrant(int rx, int ry) {
  std::vector<Point> pts;
  // A zero radius flattens the ellipse to a segment on one axis, and two zeros give the single
  // point (0, 0).
  if (rx <= 0 || ry <= 0) {
    for (int i = 0; i <= std::max(rx, ry); ++i) pts.push_back(rx <= 0 ? Point{0, i} : Point{i, 0});
    return pts;
  }
  const double a2 = static_cast<double>(rx) * rx, b2 = static_cast<double>(ry) * ry;
  int x = 0, y = ry;
  double d1 = b2 - a2 * ry + 0.25 * a2;
  // While the curve is flatter than 45 degrees, x advances on each step and the sign of d1 at the
  // midpoint between the two candidate pixels decides whether y drops. With rx = ry = 2, d1 starts
  // at -3 and becomes 9, giving (0, 2) and (1, 2); the second loop adds (2, 1) and (2, 0).
  while (b2 * x < a2 * y) {
    pts.push_back({x, y});
    if (d1 < 0) {
      d1 += b2 * (2 * x + 3);
    } else {
      d1 += b2 * (2 * x + 3) + a2 * (-2 * y + 2);
      --y;
    }
    ++x;
  }
  // On the steep part y drops on each step and d2 decides whether x advances, so it is set up
  // afresh at the pixel where the first loop stopped.
  double d2 = b2 * (x + 0.5) * (x + 0.5) + a2 * (y - 1.0) * (y - 1.0) - a2 * b2;
  while (y >= 0) {
    pts.push_back({x, y});
    if (d2 > 0) {
      d2 += a2 * (-2 * y + 3);
    } else {
      d2 += b2 * (2 * x + 2) + a2 * (-2 * y + 3);
      ++x;
    }
    --y;
  }
  return pts;
}

double angle_of(int dx, int dy, int rx, int ry) {
  // Cross-scaling by the radii undoes the stretch: with radii 20 and 10, the offset (14, -7) gives
  // atan2(140, 140), which is 45 degrees. The lower limit of 1 stops a zero radius from wiping out
  // the other coordinate.
  const double a = std::atan2(-static_cast<double>(dy) * std::max(rx, 1), static_cast<double>(dx) * std::max(ry, 1));
  double deg = a * 180.0 / kPi;
  if (deg < 0) deg += 360.0;
  return deg;
}

bool in_range(double deg, int start, int end) {
  // A full turn needs its own test, because 360 is reduced to 0 below and would leave only a
  // single angle.
  if (end - start >= 360 || (start == 0 && end == 360)) return true;
  double s = std::fmod(static_cast<double>(start), 360.0);
  if (s < 0) s += 360.0;
  double e = std::fmod(static_cast<double>(end), 360.0);
  if (e < 0) e += 360.0;
  // A range may run through 0: 300 to 60 becomes 300 to 420, and 30 degrees then matches as 390.
  if (e < s) e += 360.0;
  return (deg >= s - 1e-9 && deg <= e + 1e-9) || (deg + 360.0 >= s - 1e-9 && deg + 360.0 <= e + 1e-9);
}

// The ring of a thick outline: between (rx - 1.5, ry - 1.5) and (rx + 1.5, ry + 1.5).
bool in_ring(int dx, int dy, int rx, int ry) {
  auto inside = [&](double a, double b) {
    // With a radius of 1 the inner ellipse has no size, so the ring has no hole.
    if (a <= 0 || b <= 0) return false;
    return (dx * dx) / (a * a) + (dy * dy) / (b * b) <= 1.0;
  };
  return inside(rx + 1.5, ry + 1.5) && !inside(rx - 1.5, ry - 1.5);
}

void outline(Graphics& g, int cx, int cy, int start, int end, int rx, int ry) {
  const ClipRect clip = clip_rect(g);
  const int sx = g.view.x1 + cx, sy = g.view.y1 + cy;
  if (g.line.thickness == kThickWidth) {
    // The outer ellipse reaches 1.5 pixels past the radii, so a margin of 2 covers it.
    for (int dy = -ry - 2; dy <= ry + 2; ++dy)
      for (int dx = -rx - 2; dx <= rx + 2; ++dx)
        if (in_ring(dx, dy, rx, ry) && in_range(angle_of(dx, dy, rx, ry), start, end))
          plot(g, clip, sx + dx, sy + dy, g.colour, kCopyPut);
    return;
  }
  for (const Point& p : quadrant(rx, ry)) {
    // Points on an axis appear twice here, which is harmless only because outline plots with
    // kCopyPut; XOR would erase them again.
    const Point mirrored[4] = {{p.x, -p.y}, {-p.x, -p.y}, {-p.x, p.y}, {p.x, p.y}};
    for (const Point& m : mirrored)
      if (in_range(angle_of(m.x, m.y, rx, ry), start, end)) plot(g, clip, sx + m.x, sy + m.y, g.colour, kCopyPut);
  }
}

int corrected_y_radius(const Graphics& g, int radius) {
  int xasp, yasp;
  get_aspect_ratio(g, xasp, yasp);
  return static_cast<int>(std::lround(static_cast<double>(radius) * xasp / yasp));
}

// Fills the ellipse's inside, row by row up to the outline, where `keep` says so.
template <typename Keep>
void fill_inside(Graphics& g, int cx, int cy, int rx, int ry, Keep keep) {
  // half[y] is the furthest outline x in the rows y and -y, or -1 where the outline has no point.
  std::vector<int> half(static_cast<std::size_t>(ry) + 1, -1);
  for (const Point& p : quadrant(rx, ry)) half[static_cast<std::size_t>(p.y)] = std::max(half[static_cast<std::size_t>(p.y)], p.x);
  const ClipRect clip = clip_rect(g);
  const int sx = g.view.x1 + cx, sy = g.view.y1 + cy;
  for (int dy = -ry; dy <= ry; ++dy) {
    const int w = half[static_cast<std::size_t>(std::abs(dy))];
    if (w < 0) continue;
    int run = 0;
    bool in_run = false;
    // The extra step at w + 1 is never inside, so it closes a run that reaches the right edge. A
    // sector can have several runs in one row.
    for (int dx = -w; dx <= w + 1; ++dx) {
      const bool in = dx <= w && keep(dx, dy);
      if (in && !in_run) run = dx;
      if (!in && in_run) fill_span(g, clip, sy + dy, sx + run, sx + dx - 1);
      in_run = in;
    }
  }
}

Point arc_end(int cx, int cy, int angle, int rx, int ry) {
  const double a = angle * kPi / 180.0;
  return {cx + static_cast<int>(std::lround(rx * std::cos(a))), cy - static_cast<int>(std::lround(ry * std::sin(a)))};
}

}  // namespace

void circle(Graphics& g, int x, int y, int radius) { arc(g, x, y, 0, 360, radius); }

void arc(Graphics& g, int x, int y, int start_angle, int end_angle, int radius) {
  ellipse(g, x, y, start_angle, end_angle, radius, corrected_y_radius(g, radius));
}

void ellipse(Graphics& g, int x, int y, int start_angle, int end_angle, int x_radius, int y_radius) {
  if (x_radius < 0 || y_radius < 0) return;
  outline(g, x, y, start_angle, end_angle, x_radius, y_radius);
}

void fill_ellipse(Graphics& g, int x, int y, int x_radius, int y_radius) {
  if (x_radius < 0 || y_radius < 0) return;
  fill_inside(g, x, y, x_radius, y_radius, [](int, int) { return true; });
  // The fill covers the outline's own pixels too, so the outline has to come second.
  outline(g, x, y, 0, 360, x_radius, y_radius);
}

void sector(Graphics& g, int x, int y, int start_angle, int end_angle, int x_radius, int y_radius) {
  if (x_radius < 0 || y_radius < 0) return;
  fill_inside(g, x, y, x_radius, y_radius, [&](int dx, int dy) {
    // The centre has no direction and would count as 0 degrees, so it is kept whatever the range.
    return (dx == 0 && dy == 0) || in_range(angle_of(dx, dy, x_radius, y_radius), start_angle, end_angle);
  });
  outline(g, x, y, start_angle, end_angle, x_radius, y_radius);
  const LineSettings saved = g.line;
  const int saved_mode = g.write_mode;
  // The sides are solid and copied whatever the caller's line style, but keep its thickness; line
  // reads these settings from g, hence the save and restore.
  g.line.pattern = 0xFFFF;
  g.write_mode = kCopyPut;
  const Point a = arc_end(x, y, start_angle, x_radius, y_radius), b = arc_end(x, y, end_angle, x_radius, y_radius);
  line(g, x, y, a.x, a.y);
  line(g, x, y, b.x, b.y);
  g.line = saved;
  g.write_mode = saved_mode;
}

void pie_slice(Graphics& g, int x, int y, int start_angle, int end_angle, int radius) {
  sector(g, x, y, start_angle, end_angle, radius, corrected_y_radius(g, radius));
}

}  // namespace tavo
