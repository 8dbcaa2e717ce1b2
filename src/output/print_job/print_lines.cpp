/*
 * Turns the lines of the drawing walk into printer dots or preview pixels. In print, layout
 * coordinates are scaled, moved by the tile origin and handed to draw_line, while text strokes
 * arrive in dots and skip that step. Both paths share the pen width in the printer state, so each
 * sets it before drawing. The preview turns and scales the points itself and draws thick lines as
 * single ones.
 */
#include "output/print_job/print_lines.h"

#include <algorithm>
#include <cmath>

#include "output/draw_line.h"
#include "render/drawing/screen_line_output.h"
#include "render/drawing/text_output.h"

namespace tavo {

namespace {

constexpr double kVerticalSlope = 9999.0;

bool shows_plot_progress(std::uint8_t type) { return is_plotting(type) || is_image_file(type); }

}  // namespace

// Clamping comes before the cast: a factor of 300 gives 255, where the bare cast would wrap to 44.
std::uint8_t pen_width_for(double line_thickness_factor) {
  return static_cast<std::uint8_t>(std::clamp(nearest_int(line_thickness_factor), 0, 255));
}

void PrintLineOutput::output_line(int x1, int y1, int x2, int y2, int dx1, int dy1, int dx2, int dy2) {
  printer_.plot.pen_width = pen_width_for(settings_.line_thickness_factor);
  const double s = output_.print_scale;
  // The sign flip turns the subtraction below into an addition for a rotated structogram: with x
  // 10, scale 3 and origin 20, ax is 10 upright and 50 rotated.
  const int ox = output_.rotated ? -output_.origin_x : output_.origin_x;
  const int ax = nearest_int(x1 * s) - ox + dx1;
  const int ay = nearest_int(y1 * s) - output_.origin_y + dy1;
  const int bx = nearest_int(x2 * s) - ox + dx2;
  const int by = nearest_int(y2 * s) - output_.origin_y + dy2;
  draw_line(printer_, ax, ay, bx, by, kDotSet, frame_.rotation_extent, frame_.y_origin);
}

// The strokes lie left of a steep line and above a flat one, so that the
// line grows into the symbol; a frame's first point reaches back by one
// scale step so that thick corners close.
void PrintLineOutput::output_thick_line(int x1, int y1, int x2, int y2, bool outline) {
  output_line(x1, y1, x2, y2, 0, 0, 0, 0);
  if (!system_.DOFF) return;
  // A plotter without parallel strokes thickens the line by drawing it a second time in the same
  // place.
  if (printer_.definition.printer_type == kTypePlotter && !parallel_strokes(printer_.definition)) {
    output_line(x1, y1, x2, y2, 0, 0, 0, 0);
    return;
  }
  const double factor = settings_.line_thickness_factor;
  // The negated test also stops NaN, and a factor of 0 never reaches the division below.
  if (!(factor > 0)) return;
  const double slope = thick_line_slope(x1, y1, x2, y2);
  // The strokes fill about one scale step: scale 6 and factor 2 give three strokes, at offsets 2,
  // 4 and 6.
  const int n = nearest_int(output_.print_scale / factor);
  const int reach = nearest_int(output_.print_scale);
  for (int i = 1; i <= n; ++i) {
    const int o = nearest_int(i * factor);
    if (slope >= kVerticalSlope) {
      output_line(x1, y1, x2, y2, -o, outline ? -reach : 0, -o, 0);
    } else if (slope >= 1.0) {
      output_line(x1, y1, x2, y2, -o, 0, -o, 0);
    } else if (slope <= 0.01) {
      output_line(x1, y1, x2, y2, outline ? -reach : 0, -o, 0, -o);
    } else {
      output_line(x1, y1, x2, y2, 0, -o, 0, -o);
    }
  }
}

void PrintLineOutput::object_started() {
  if (!shows_plot_progress(printer_.definition.printer_type)) return;
  // The 16-bit count stops at 65535 instead of wrapping to 0.
  if (output_.objects_done < 0xFFFF) ++output_.objects_done;
  if (progress) progress(output_.objects_done, output_.objects_total);
}

void PrintLineOutput::Strokes::line(int x1, int y1, int x2, int y2, int width) {
  owner_.printer_.plot.pen_width = static_cast<std::uint8_t>(std::clamp(width, 1, 255));
  draw_line(owner_.printer_, x1, y1, x2, y2, kDotSet, owner_.frame_.rotation_extent, owner_.frame_.y_origin);
}

void PreviewLineOutput::output_line(int x1, int y1, int x2, int y2, int, int, int, int) {
  if (output_.rotated) {
    // The old x values are kept because x1 and x2 are overwritten before y needs them. With extent
    // 100, (10, 30) becomes (30, 90).
    const int ax = x1;
    const int bx = x2;
    x1 = y1;
    x2 = y2;
    y1 = extent_ - ax;
    y2 = extent_ - bx;
  }
  line(screen_, nearest_int(x1 * per_dot_x_), nearest_int(y1 * per_dot_y_), nearest_int(x2 * per_dot_x_),
       nearest_int(y2 * per_dot_y_));
}

void PreviewLineOutput::output_thick_line(int x1, int y1, int x2, int y2, bool) {
  output_line(x1, y1, x2, y2, 0, 0, 0, 0);
}

}  // namespace tavo
