// The PDF file: the structogram's lines on the page of the current sheet.
// Paper has no memory limit, so the structogram is cut only where the
// sheet ends: into columns when it is wider than the printable width, and
// into pieces where a column runs past the sheet's foot, each piece on the
// next sheet, as the raster print cuts it. Each sheet gets only the symbols
// that reach onto it, however large the structogram.
#include <algorithm>
#include <cmath>

#include "model/strings.h"
#include "output/print_job/print_drawing.h"
#include "output/print_job/print_job_errors.h"
#include "output/print_job/print_variants.h"
#include "output/print_job/progress_boxes.h"

namespace tavo {

namespace {

constexpr double kMillimetresPerInch = 25.4;

double dots_of(double v) { return std::max(v, 0.0); }

// Layout units around a sheet's piece that are drawn with it: thick lines
// reach a unit to the left and up, a frame's corner one further.
constexpr int kPartMargin = 3;

// The piece of the structogram on a sheet, `across` x `down` dots of the
// sheet from (across_from, down_from), as the part of the upright
// structogram the drawing walks. A turned structogram's sheet rows are its
// upright columns from the right (a dot x lands on row extent - x).
void set_part(OutputState& output, bool rotated, std::int32_t extent, double across_from, double down_from,
              double across, double down, int& view_width, int& view_height) {
  const double s = output.print_scale > 0 ? output.print_scale : 1.0;
  const double x_from = rotated ? extent - (down_from + down) : across_from;
  const double y_from = rotated ? across_from : down_from;
  const double width = rotated ? down : across;
  const double height = rotated ? across : down;
  output.part_only = true;
  output.part_x = static_cast<std::int32_t>(std::floor(x_from / s)) - kPartMargin;
  output.part_y = static_cast<std::int32_t>(std::floor(y_from / s)) - kPartMargin;
  view_width = static_cast<int>(std::ceil(width / s)) + 2 * kPartMargin;
  view_height = static_cast<int>(std::ceil(height / s)) + 2 * kPartMargin;
}

bool stopped(const PrintJob& job) { return job.error != kOk || job.printer.channel.job_aborted; }

// The sheet: the printable area with the device's margins around it.
void open_sheet(PrintJob& job) {
  PrinterState& p = job.printer;
  const PrinterDefinition& d = p.definition;
  if (p.canvas == nullptr || p.canvas->page_open()) return;
  note_error(job, p.canvas->begin_page(static_cast<double>(d.margin_left) + d.page_width + d.margin_right,
                                       static_cast<double>(d.margin_top) + d.page_height + d.margin_bottom));
}

}  // namespace

bool print_vector_variant(PrintJob& job, TreeNode* root, std::string_view name, const StructogramSize& size,
                          const PrintSheet& sheet) {
  PrinterState& p = job.printer;
  const double s = job.output.print_scale;
  const bool narrow = s * size.across() <= sheet.width + 1;
  const bool several_sheets = !narrow || s * size.down() > sheet.height + 1;
  const double total_columns = std::max(dots_of(round_half_even(s * (size.across() + 1))), 1.0);
  const double total_rows = dots_of(round_half_even(s * (size.down() + 1)));
  const double column_width = narrow ? total_columns : std::max(sheet.width, 1.0);
  const int columns = narrow ? 1 : static_cast<int>(std::ceil(total_columns / column_width));
  const double sheet_rows = std::max(sheet.height, 1.0);

  show_progress(kProgressKindDrawing, plot_start_box_text(name));
  ErrorCode count_error = kOk;
  job.output.objects_total = count_objects(root, count_error);
  note_error(job, count_error);
  // A turned structogram turns about the raster field's last column, so
  // that its lines land where the raster print puts its dots.
  const PrintLineGeometry frame{static_cast<std::int32_t>(dots_of(round_half_even(s * (size.width + 1)))) - 1, 0};
  PrintDrawing drawing(job, frame);
  const std::string label(name);
  drawing.lines.progress = [&label](int percent) {
    show_progress(kProgressKindDrawing, plot_progress_text(label, percent));
  };

  const double density = p.definition.density_full_horizontal;
  for (int column = 0; column < columns && !stopped(job); ++column) {
    const double column_x = column * column_width;
    const double width = std::min(column_width, total_columns - column_x);
    double row = 0;
    double on_sheet = 0;  // rows of this column on the current sheet
    while (row < total_rows && !stopped(job)) {
      open_sheet(job);
      if (stopped(job)) break;
      double rows = total_rows - row;
      bool sheet_full = false;
      if (several_sheets && sheet_rows - on_sheet < rows) {
        rows = std::max(sheet_rows - on_sheet, 1.0);
        sheet_full = true;
      }
      // The document's left margin (with the centring) and the sheet's
      // position, as the print job keeps them.
      const double left = round_half_even(job.settings.margin_left_mm / kMillimetresPerInch * density);
      const double top = static_cast<double>(p.page_pos) + on_sheet;
      p.canvas->place_clipped(left - column_x, top - row, column_x, row, width, rows);
      job.output.objects_done = 0;
      bool aborted = false;
      int view_width = 0;
      int view_height = 0;
      set_part(job.output, size.rotated, frame.rotation_extent, column_x, row, width, rows, view_width, view_height);
      note_error(job, drawing.draw(root, 0, 0, view_width, view_height, aborted));
      job.output.part_only = false;
      if (aborted) note_error(job, kPrintAborted);
      if (stopped(job)) break;
      row += rows;
      on_sheet += rows;
      if (sheet_full && row < total_rows) {
        eject_sheet(job);
        note_error(job, position_structogram(p, job.settings, Placement{s, size.width, size.height, size.rotated}));
        on_sheet = 0;
      }
    }
    if (several_sheets && !stopped(job)) {
      eject_sheet(job);
      if (column + 1 < columns) {
        note_error(job, position_structogram(p, job.settings, Placement{s, size.width, size.height, size.rotated}));
      }
    }
  }
  return several_sheets;
}

}  // namespace tavo
