#pragma once
// A 32 x 32 drawing surface of two bit planes, from which the icon set is
// painted: plane 1 the filled body (drawn in the background colour), plane 2
// the lines (drawn in the foreground colour).
#include <array>
#include <cstdint>
#include <initializer_list>

namespace tavo {

using IconImage = std::array<std::uint8_t, 256>;      // two planes
using MonoIconImage = std::array<std::uint8_t, 128>;  // one plane

class IconCanvas {
 public:
  enum Plane { kBody = 0, kLine = 1 };

  void dot(int x, int y, Plane plane = kLine);
  void line(int x1, int y1, int x2, int y2, Plane plane = kLine);
  // A closed outline through the points (x, y pairs).
  void outline(std::initializer_list<int> points, Plane plane = kLine);
  void frame(int x, int y, int w, int h, Plane plane = kLine);
  void fill(int x, int y, int w, int h, Plane plane = kBody);
  // A polygon filled by the even-odd rule (pixel centres) and outlined in the line plane.
  void fill_polygon(std::initializer_list<int> points, Plane plane = kBody);
  void fill_circle(int cx, int cy, int r, Plane plane = kBody);
  void circle(int cx, int cy, int r, Plane plane = kLine);
  // Rows of '.' (nothing) and any other character (set) from (x, y).
  void art(int x, int y, std::initializer_list<const char*> rows, Plane plane = kLine);
  void clear(int x, int y, int w, int h);  // both planes
  void clear_circle(int cx, int cy, int r);

  bool at(int x, int y, Plane plane) const;
  IconImage image() const;
  MonoIconImage mono_image() const;  // both planes as one

 private:
  std::array<std::uint32_t, 32> rows_[2]{};
};

}  // namespace tavo
