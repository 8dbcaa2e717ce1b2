#pragma once
// Where the miniature page of the preview lies in the work area and how
// large it is: pixels per inch vertically (sy) and horizontally (sx, after
// the screen's aspect ratio), the page rectangle (u, v, l x t).
#include <string>

namespace tavo {

struct PreviewArea {
  int x = 55;
  int y = 16;
  int width = 579;
  int height = 408;
};

struct PreviewGeometry {
  double sx = 0;
  double sy = 0;
  int u = 0;
  int v = 0;
  int l = 0;
  int t = 0;
};

// The page of page_width x page_height dots at `resolution` dots per inch,
// for an aspect ratio xa : ya of the screen.
PreviewGeometry preview_geometry(const PreviewArea& area, double page_width, double page_height, double resolution,
                                 int xa, int ya);

// A length in inches as the preview writes it: two decimals, then " in "
// or, in centimetres, " cm ".
std::string preview_length(double inches, bool inch_display);

}  // namespace tavo
