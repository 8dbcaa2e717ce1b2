/*
 * Paints the window icon in memory, pixel by pixel, with no image file. Each pixel centre is
 * tested against the tile, the white square and the black strokes in that order, and the last
 * match gives the colour, so the tests must keep their order.
 */
#include "platform/sdl/window_icon.h"

#include <algorithm>
#include <cmath>

namespace tavo {

namespace {

constexpr std::uint32_t kTransparent = 0x00000000;
constexpr std::uint32_t kTeal = 0xFF00AAAA;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kBlack = 0xFF000000;

struct Segment {
  double x1, y1, x2, y2;
};

// The strokes of the picture, in its 48-unit square.
constexpr Segment kStrokes[] = {
    {6, 6, 42, 6},   {42, 6, 42, 42},  {42, 42, 6, 42},  {6, 42, 6, 6},    // the frame
    {6, 14, 42, 14},                                                       // a statement
    {6, 14, 24, 24}, {42, 14, 24, 24}, {6, 24, 42, 24},  {24, 24, 24, 34},  // the alternative
    {6, 34, 42, 34}, {12, 34, 12, 38}, {12, 38, 42, 38},                   // the loop
};

double distance_to(const Segment& s, double x, double y) {
  const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
  const double length2 = dx * dx + dy * dy;
  // Clamping t to 0..1 measures beyond the ends from the end point, which rounds the stroke ends;
  // a segment of no length counts as a point.
  const double t = length2 == 0 ? 0 : std::clamp(((x - s.x1) * dx + (y - s.y1) * dy) / length2, 0.0, 1.0);
  return std::hypot(x - (s.x1 + t * dx), y - (s.y1 + t * dy));
}

// Inside the tile from 1 to 47 with corners of radius 3.
bool on_tile(double x, double y) {
  // The nearest point of the square 4..44; at (1.5, 1.5) it is 3.54 away, so the corner stays
  // transparent.
  const double cx = std::clamp(x, 4.0, 44.0), cy = std::clamp(y, 4.0, 44.0);
  return x >= 1 && x <= 47 && y >= 1 && y <= 47 && std::hypot(x - cx, y - cy) <= 3;
}

}  // namespace

std::vector<std::uint32_t> window_icon_pixels() {
  // A stroke at y = 6 blackens the centres 5.5 and 6.5, two pixels.
  constexpr double kHalfStroke = 0.9;
  constexpr double kUnit = 48.0 / kWindowIconSize;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kWindowIconSize * kWindowIconSize), kTransparent);
  for (int row = 0; row < kWindowIconSize; ++row) {
    for (int column = 0; column < kWindowIconSize; ++column) {
      const double x = (column + 0.5) * kUnit, y = (row + 0.5) * kUnit;
      std::uint32_t colour = kTransparent;
      if (on_tile(x, y)) colour = kTeal;
      if (x >= 6 && x <= 42 && y >= 6 && y <= 42) colour = kWhite;
      for (const Segment& s : kStrokes) {
        if (distance_to(s, x, y) <= kHalfStroke) colour = kBlack;
      }
      pixels[static_cast<std::size_t>(row * kWindowIconSize + column)] = colour;
    }
  }
  return pixels;
}

}  // namespace tavo
