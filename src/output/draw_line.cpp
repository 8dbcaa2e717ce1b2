/*
 * Draws one line on whatever device the printer definition names: a call to the vector canvas, a
 * text command for the plotter or PostScript, or dots in the print field. draw_line makes the
 * choice, and the raster path goes on through pen_point and pen_dot, which spread the pen and turn
 * the dot. The plotter path remembers its last point in PlotState so that touching lines join into
 * one polyline, which makes its output depend on the order of the calls. A send error kept in
 * plot_error stops further plotter and PostScript lines.
 */
#include "output/draw_line.h"

#include <cstdlib>
#include <string>
#include <utility>

#include "model/strings.h"

namespace tavo {

namespace {

// A dot of the unrotated structogram, turned into the field when rotated.
void pen_dot(PrintField& field, const PlotState& plot, std::int32_t x, std::int32_t y, std::uint8_t mode) {
  if (plot.rotated) {
    // The upright x axis runs backwards along the field's y axis. With an extent of 100 the dot
    // (10, 20) goes to (20, 89), and x 0 to 99 becomes 99 to 0.
    dot(field, y, plot.rotation_extent - x - 1, mode);
  } else {
    dot(field, x, y, mode);
  }
}

// The pen across the line: vertical spread (`across_y`) or horizontal.
void pen_point(PrintField& field, const PlotState& plot, std::int32_t x, std::int32_t y,
               bool across_y, std::uint8_t mode) {
  const std::int32_t n = plot.pen_width;
  if (n <= 1) {
    pen_dot(field, plot, x, y, mode);
    return;
  }
  for (std::int32_t j = 0; j < n; ++j) {
    // A pen of 3 covers the offsets -1, 0 and 1; a pen of 4 covers -2 to 1, one dot more on the
    // lower side.
    const std::int32_t offset = j - n / 2;
    if (across_y) {
      pen_dot(field, plot, x, y + offset, mode);
    } else {
      pen_dot(field, plot, x + offset, y, mode);
    }
  }
}

std::string number(std::int64_t value) { return std::to_string(value); }

void plotter_line(PrinterState& p, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                  std::int32_t y_origin) {
  const PrinterDefinition& d = p.definition;
  PlotState& plot = p.plot;
  // Widened to 64 bits so that adding the offset or the page position cannot overflow.
  std::int64_t ax = std::int64_t{x1} + p.left_offset;
  std::int64_t bx = std::int64_t{x2} + p.left_offset;
  std::int64_t ay = y1;
  std::int64_t by = y2;
  if (video_axis(d)) {
    ay += p.page_pos;
    by += p.page_pos;
  } else {
    ay = y_origin - ay;
    by = y_origin - by;
  }
  // A continuation needs a polyline that is still open: after the parallel
  // strokes of a thick line the last command has been terminated.
  const bool continues = !single_positioning(d) && plot.polyline_open &&
                         std::llabs(ax - plot.last_x) <= 1 && std::llabs(ay - plot.last_y) <= 1;
  std::string command;
  if (continues) {
    // The previous command ended with its end point and no terminator, so a separator and the new
    // end point extend it. The start point is dropped, which is why it may differ from the last
    // one by at most 1 on each axis.
    command = d.end_graphics_seq;
  } else {
    // The leading half_vertical_seq terminates a polyline left open earlier. For a plotter the
    // definition's sequences are the pieces of a command: full_horizontal_seq stands before the
    // start point, half_horizontal_seq before the end point, and end_graphics_seq between x and y.
    command = d.half_vertical_seq + "\r\n" + d.full_horizontal_seq + number(ax) + d.end_graphics_seq +
              number(ay) + d.half_vertical_seq + d.half_horizontal_seq;
  }
  command += number(bx) + d.end_graphics_seq + number(by);
  plot.plot_error = send(p.channel, command, false);
  plot.last_x = static_cast<std::int32_t>(bx);
  plot.last_y = static_cast<std::int32_t>(by);
  plot.polyline_open = true;
  const std::int32_t n = plot.pen_width;
  if (plot.plot_error != kOk || !parallel_strokes(d) || n < 2) return;

  // Flat lines get their strokes side by side in y, steep ones in x; an exact diagonal counts as
  // steep.
  const bool horizontal = std::llabs(bx - ax) > std::llabs(by - ay);
  for (std::int32_t j = 0; j < n && plot.plot_error == kOk; ++j) {
    const std::int32_t offset = j - n / 2;
    const std::int64_t ox = horizontal ? 0 : offset;
    const std::int64_t oy = horizontal ? offset : 0;
    const std::string stroke = d.full_horizontal_seq + number(ax + ox) + d.end_graphics_seq +
                               number(ay + oy) + d.half_vertical_seq + d.half_horizontal_seq +
                               number(bx + ox) + d.end_graphics_seq + number(by + oy) +
                               d.half_vertical_seq;
    plot.plot_error = send_line(p.channel, stroke);
  }
  plot.polyline_open = false;
}

void postscript_line(PrinterState& p, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                     std::int32_t y_origin) {
  const PrinterDefinition& d = p.definition;
  // Operands come before their operator, as PostScript expects. Each line is complete in itself
  // and does not use the polyline state.
  const std::string line = number(std::int64_t{x1} + p.left_offset) + ' ' + number(std::int64_t{y_origin} - y1) +
                           ' ' + d.full_vertical_seq + ' ' + number(std::int64_t{x2} + p.left_offset) + ' ' +
                           number(std::int64_t{y_origin} - y2) + ' ' + d.half_vertical_seq + ' ' +
                           d.full_horizontal_seq;
  p.plot.plot_error = send_line(p.channel, line);
}

}  // namespace

void draw_raster_line(PrintField& field, const PlotState& plot, std::int32_t x1, std::int32_t y1,
                      std::int32_t x2, std::int32_t y2, std::uint8_t mode) {
  if (plot.pen_width == 0) return;
  if (x1 == x2) {
    // The run loops only count upwards, so the ends are put in order first. Both end dots are
    // drawn.
    if (y1 > y2) std::swap(y1, y2);
    for (std::int32_t y = y1; y <= y2; ++y) pen_point(field, plot, x1, y, false, mode);
    return;
  }
  if (y1 == y2) {
    if (x1 > x2) std::swap(x1, x2);
    for (std::int32_t x = x1; x <= x2; ++x) pen_point(field, plot, x, y1, true, mode);
    return;
  }
  const std::int64_t dx = std::llabs(std::int64_t{x2} - x1);
  const std::int64_t dy = std::llabs(std::int64_t{y2} - y1);
  const std::int32_t sx = x2 > x1 ? 1 : -1;
  const std::int32_t sy = y2 > y1 ? 1 : -1;
  const bool x_major = dx >= dy;
  const std::int64_t longer = x_major ? dx : dy;
  const std::int64_t shorter = x_major ? dy : dx;
  // From (0, 0) to (4, 2) the decision starts at 2 * 2 - 4 = 0 and the dots are (0, 0), (1, 0),
  // (2, 1), (3, 1), (4, 2). A value of 0 does not step sideways, so the same line drawn from the
  // other end can set different dots.
  std::int64_t decision = 2 * shorter - longer;
  std::int32_t x = x1;
  std::int32_t y = y1;
  for (std::int64_t i = 0; i <= longer; ++i) {
    pen_point(field, plot, x, y, x_major, mode);
    if (decision <= 0) {
      decision += 2 * shorter;
    } else {
      decision += 2 * shorter - 2 * longer;
      if (x_major) {
        y += sy;
      } else {
        x += sx;
      }
    }
    if (x_major) {
      x += sx;
    } else {
      y += sy;
    }
  }
}

void draw_line(PrinterState& p, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
               std::uint8_t mode, std::int32_t y_origin) {
  const std::uint8_t type = p.definition.printer_type;
  // The vector output's thinnest line is one dot: a pen of 0 draws it too.
  if (type == kTypePdf) {
    if (p.canvas != nullptr) p.canvas->line(x1, y1, x2, y2, p.plot.pen_width);
    return;
  }
  if (p.plot.pen_width == 0) return;
  if (is_plotting(type)) {
    if (p.plot.plot_error != kOk) return;
    if (type == kTypePlotter) {
      plotter_line(p, x1, y1, x2, y2, y_origin);
    } else {
      postscript_line(p, x1, y1, x2, y2, y_origin);
    }
    return;
  }
  if (type == kNoPrinter || !p.field.field_exists) return;
  draw_raster_line(p.field, p.plot, x1, y1, x2, y2, mode);
}

// Compared exactly, capitals included, whereas the "JA" of parallel_strokes is accepted in either
// case. It makes plotter_line start every line with its own positioning.
bool single_positioning(const PrinterDefinition& d) { return d.margin_x_seq == "SINGLE_POS"; }
bool video_axis(const PrinterDefinition& d) { return d.margin_y_seq == "VIDEO"; }
bool parallel_strokes(const PrinterDefinition& d) { return upper_case(d.full_vertical_seq) == "JA"; }

std::string plot_start_sequence(const PrinterDefinition& d) {
  if (d.printer_type == kTypePlotter && single_positioning(d)) return {};
  return d.margin_x_seq;
}

}  // namespace tavo
