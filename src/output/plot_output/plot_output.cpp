/*
 * Carries each line of the drawing to the work area, the page preview or the print device, as the
 * output mode says. A thick line is built from repeated plain lines, and on paper both frame lines
 * and text strokes end in device_line, which fills the shared plot state just before draw_line
 * uses it. The preview and print geometry must therefore be set before lines arrive. Object starts
 * and ends drive the progress and the canvas symbols, and a separate tree walk counts the objects.
 */
#include "output/plot_output/plot_output.h"

#include <algorithm>
#include <cmath>

#include "output/draw_line.h"
#include "output/vector_output/symbol_title.h"
#include "render/drawing/drawing_errors.h"

namespace tavo {

namespace {

constexpr double kVertical = 9999.0;

}  // namespace

std::int32_t rounded(double v) {
  // NaN passes through clamp unchanged and has no integer value, so it is caught first. The bounds
  // of 2e9 fit 32 bits; 2.5 gives 2 and 3.5 gives 4.
  if (std::isnan(v)) return 0;
  return static_cast<std::int32_t>(std::nearbyint(std::clamp(v, -2e9, 2e9)));
}

PlotOutput::PlotOutput(OutputState& output, GraphicsOutput& screen, PrinterState& printer,
                       const PrinterSettings& settings, const Settings& system)
    : output_(output),
      screen_(screen),
      printer_(printer),
      settings_(settings),
      system_(system),
      screen_lines_(screen, output, system),
      print_strokes_(*this) {}

// A line is never thinner than one device dot, however small the factor.
void PlotOutput::set_pen_width() {
  printer_.plot.pen_width = static_cast<std::uint8_t>(std::clamp(rounded(settings_.line_thickness_factor), 1, 255));
}

void PlotOutput::preview_line(int x1, int y1, int x2, int y2) {
  const double density = printer_.definition.density_full_vertical;
  if (density <= 0) return;
  // Units times the print scale are dots, divided by the density inches, times the factor pixels:
  // 100 units at scale 3, density 300 and factor 50 land on pixel 50.
  const auto px = [&](double x) { return rounded(x * output_.print_scale / density * preview.factor_x); };
  const auto py = [&](double y) { return rounded(y * output_.print_scale / density * preview.factor_y); };
  if (output_.rotated) {
    // The turn comes before the scaling, so the preview's extent is in drawing units, whereas the
    // print extent is in dots.
    const PlotPoint a = turned_point({x1, y1}, preview.rotation_extent);
    const PlotPoint b = turned_point({x2, y2}, preview.rotation_extent);
    x1 = a.x, y1 = a.y, x2 = b.x, y2 = b.y;
  }
  line(screen_, px(x1), py(y1), px(x2), py(y2));
}

void PlotOutput::print_line(int x1, int y1, int x2, int y2, int dx1, int dy1, int dx2, int dy2) {
  const double s = output_.print_scale;
  // The offsets are added after scaling and so count in dots. With x 10, scale 2.5, origin 5 and
  // offset -1 the result is 19; a turned drawing adds the origin instead and gives 29.
  const std::int32_t ox = output_.rotated ? -output_.origin_x : output_.origin_x;
  device_line(rounded(x1 * s) - ox + dx1, rounded(y1 * s) - output_.origin_y + dy1, rounded(x2 * s) - ox + dx2,
              rounded(y2 * s) - output_.origin_y + dy2);
}

void PlotOutput::device_line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  PlotState& plot = printer_.plot;
  const bool raster = draws_into_field(printer_.definition.printer_type);
  // The flag is set for raster types alone, because device_point has already turned the points for
  // the others and a second turn would misplace them.
  plot.rotated = output_.rotated && raster;
  plot.rotation_extent = print.rotation_extent;
  const PlotPoint a = device_point(x1, y1);
  const PlotPoint b = device_point(x2, y2);
  draw_line(printer_, a.x, a.y, b.x, b.y, kDotSet, print.y_origin);
}

// A point of the upright drawing as the device gets it: the plotting
// devices get it turned, the raster field turns its dots itself.
PlotPoint PlotOutput::device_point(std::int32_t x, std::int32_t y) const {
  if (output_.rotated && !draws_into_field(printer_.definition.printer_type)) {
    return turned_point({x, y}, print.rotation_extent);
  }
  return {x, y};
}

void PlotOutput::output_line(int x1, int y1, int x2, int y2, int dx1, int dy1, int dx2, int dy2) {
  set_pen_width();
  switch (output_.output_mode) {
    case OutputTarget::kScreen:
      screen_lines_.output_line(x1, y1, x2, y2, dx1, dy1, dx2, dy2);
      return;
    case OutputTarget::kPagePreview:
      preview_line(x1, y1, x2, y2);
      return;
    case OutputTarget::kPrint:
      print_line(x1, y1, x2, y2, dx1, dy1, dx2, dy2);
      return;
  }
}

// On paper a thick line is the line again at each step of the line
// thickness up to the print scale, moved left (steep lines) or up (flat
// ones); the sides of a frame also reach one scale step further so that the
// corners close.
void PlotOutput::output_thick_line(int x1, int y1, int x2, int y2, bool outline) {
  output_line(x1, y1, x2, y2, 0, 0, 0, 0);
  if (output_.output_mode == OutputTarget::kPagePreview) return;
  const double slope = thick_line_slope(x1, y1, x2, y2);
  if (!system_.DOFF) return;
  if (output_.output_mode == OutputTarget::kScreen) {
    if (slope >= 1.0) {
      output_line(x1, y1, x2, y2, -1, 0, -1, 0);
    } else {
      output_line(x1, y1, x2, y2, 0, -1, 0, -1);
    }
    return;
  }
  // Without parallel strokes the plotter thickens a line by drawing it a second time in the same
  // place.
  if (printer_.definition.printer_type == kTypePlotter && !parallel_strokes(printer_.definition)) {
    output_line(x1, y1, x2, y2, 0, 0, 0, 0);
    return;
  }
  const double factor = settings_.line_thickness_factor;
  // A factor of 0 or less leaves the single line. Scale 4 with factor 1.5 gives 3 steps, at
  // offsets 2, 3 and 4, since 4.5 rounds to the even 4.
  const int n = factor > 0 ? rounded(output_.print_scale / factor) : 0;
  const int corner = rounded(output_.print_scale);
  int last = 0;
  for (int i = 1; i <= n; ++i) {
    // A factor below 1 reaches the same offset several times: once is enough.
    const int o = rounded(i * factor);
    // Starting from 0 also skips an offset that rounds to 0, which would repeat the line already
    // drawn.
    if (o == last) continue;
    last = o;
    if (slope >= kVertical) {
      output_line(x1, y1, x2, y2, -o, outline ? -corner : 0, -o, 0);
    } else if (slope >= 1.0) {
      output_line(x1, y1, x2, y2, -o, 0, -o, 0);
    } else if (slope <= 0.01) {
      output_line(x1, y1, x2, y2, outline ? -corner : 0, -o, 0, -o);
    } else {
      output_line(x1, y1, x2, y2, 0, -o, 0, -o);
    }
  }
}

void PlotOutput::PrintStrokes::line(int x1, int y1, int x2, int y2, int width) {
  PrinterState& printer = owner_.printer_;
  const std::uint8_t pen = printer.plot.pen_width;
  // The stroke's width replaces the pen for this one line. The coordinates go on without scaling
  // or origin, so they must already be dots.
  printer.plot.pen_width = static_cast<std::uint8_t>(std::clamp(width, 1, 255));
  owner_.device_line(x1, y1, x2, y2);
  printer.plot.pen_width = pen;
}

// The vector canvas draws each character's shape once and repeats it.
void PlotOutput::PrintStrokes::glyph_started(const GlyphStart& glyph) {
  PrinterState& printer = owner_.printer_;
  if (printer.definition.printer_type != kTypePdf || printer.canvas == nullptr) return;
  GlyphStart on_device = glyph;
  // The origin takes the same path as the stroke end points, so that shape and strokes agree.
  const PlotPoint origin = owner_.device_point(glyph.x, glyph.y);
  on_device.x = origin.x;
  on_device.y = origin.y;
  // A turned structogram's texts turn with it.
  if (owner_.output_.rotated) on_device.turns = (glyph.turns + 1) % 4;
  printer.canvas->begin_glyph(on_device);
}

void PlotOutput::PrintStrokes::glyph_finished() {
  PrinterState& printer = owner_.printer_;
  if (printer.definition.printer_type == kTypePdf && printer.canvas != nullptr) printer.canvas->end_glyph();
}

LineSink& PlotOutput::text_strokes() {
  // The choice is made at the time of the call, so the sink has to be fetched again after the
  // output mode changes.
  if (output_.output_mode == OutputTarget::kPrint) return print_strokes_;
  return screen_lines_.text_strokes();
}

void PlotOutput::object_started(const StructObject& object) {
  if (output_.output_mode != OutputTarget::kPrint) return;
  const std::uint8_t type = printer_.definition.printer_type;
  if (type == kTypePdf && printer_.canvas != nullptr) printer_.canvas->begin_symbol(symbol_title(object));
  if (!is_plotting(type) && !is_image_file(type) && type != kTypePdf) return;
  // Stops at 65535, the same cap that count_objects puts on its total.
  if (output_.objects_done < 0xFFFF) ++output_.objects_done;
  if (progress && output_.objects_total > 0) progress(100 * output_.objects_done / output_.objects_total);
}

void PlotOutput::object_finished() {
  if (output_.output_mode != OutputTarget::kPrint) return;
  // Tests the same conditions as object_started, so each begun symbol is ended as long as mode,
  // type and canvas stay the same in between.
  if (printer_.definition.printer_type == kTypePdf && printer_.canvas != nullptr) printer_.canvas->end_symbol();
}

// Every node below the root, each before its children, by the owner and
// column links alone (no recursion, so any depth works).
std::uint16_t count_objects(TreeNode* root, ErrorCode& error) {
  if (root == nullptr) return 0;
  std::uint32_t count = 0;
  TreeNode* node = root;
  for (;;) {
    ++count;
    // The first bad kind is kept and the count goes on; `error` must come in as kOk for it to be
    // recorded.
    if (node->object && !is_valid_kind(static_cast<int>(node->object->kind)) && error == kOk) error = kDrawBadKind;
    if (node->first_column != nullptr) {
      node = node->first_column;
      continue;
    }
    for (;;) {
      // Tested before the sibling links, so nodes beside the root stay out. A root with columns A,
      // B and C counts 1, A 2, B 3, C 4, then climbs back here.
      if (node == root) return static_cast<std::uint16_t>(std::min<std::uint32_t>(count, 0xFFFF));
      if (node->next != nullptr) {
        node = node->next;
        break;
      }
      // The link to the next column sits on the column's head alone, so the walk goes back there
      // from the last node.
      TreeNode* head = column_head(node);
      if (head->next_column != nullptr) {
        node = head->next_column;
        break;
      }
      node = head->owner;
      if (node == nullptr) return static_cast<std::uint16_t>(std::min<std::uint32_t>(count, 0xFFFF));
    }
  }
}

}  // namespace tavo
