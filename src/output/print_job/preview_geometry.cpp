/*
 * Computes the scale, size and position of the miniature page in pixels and formats lengths for
 * its labels.
 */
#include "output/print_job/preview_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "model/strings.h"

namespace tavo {

namespace {

int nearest(double v) { return static_cast<int>(round_half_even(std::clamp(v, -1e6, 1e6))); }

}  // namespace

PreviewGeometry preview_geometry(const PreviewArea& area, double page_width, double page_height, double resolution,
                                 int xa, int ya) {
  PreviewGeometry g;
  // Keeps the divisions below from a zero divisor; the caller then gets a geometry of zeros.
  if (resolution <= 0 || page_width <= 0 || page_height <= 0 || xa <= 0 || ya <= 0) return g;
  const double aspect = static_cast<double>(xa) / ya;
  const double inches_w = page_width / resolution;
  const double inches_h = page_height / resolution;
  double sy = (area.height - 30) / inches_h;
  const double sx_limit = (area.width - 50 - 20) / (inches_w * aspect);
  // The tighter direction decides. An area of 579 x 408 with a page of 8 x 11 inches and aspect 1
  // allows 378 / 11 = 34.4 by height and 509 / 8 = 63.6 by width, so 34.4 is taken.
  sy = std::min(sy, sx_limit);
  g.sy = sy;
  g.sx = sy * aspect;
  const int px = std::max(16, nearest((area.width - 50 - inches_w * g.sx) / 2.0));
  const int py = std::max(20, nearest((area.height - inches_h * g.sy) / 2.0));
  g.l = nearest(inches_w * g.sx);
  g.t = nearest(inches_h * g.sy);
  // The extra 44 pixels lead past the icon column, which ends 42 pixels into the work area.
  g.u = area.x + px + 44;
  g.v = area.y + py + 4;
  return g;
}

std::string preview_length(double inches, bool inch_display) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", inch_display ? inches : inches * 2.54);
  return std::string(text) + (inch_display ? " in " : " cm ");
}

}  // namespace tavo
