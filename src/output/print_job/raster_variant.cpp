// Laser and needle printers: the structogram is drawn into the print field
// and sent row by row. A structogram larger than the field is cut into
// columns (each on sheets of its own) and layers; a layer that does not fit
// on the rest of a sheet is cut at the sheet's end and drawn again from
// there on the next one.
#include <algorithm>
#include <cmath>

#include "model/strings.h"
#include "output/print_job/print_drawing.h"
#include "output/print_job/print_job_errors.h"
#include "output/print_job/print_variants.h"
#include "output/print_job/progress_boxes.h"
#include "output/raster_rows.h"

namespace tavo {

namespace {

// However large the structogram: the field is drawn in as many tiles as
// it takes.
std::uint32_t dots_of(double v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0, 2147483647.0)); }

// The next sheet of a structogram that takes several: its eject and the
// positioning at the top margin again.
void next_sheet(PrintJob& job, const Placement& placement) {
  PrinterState& p = job.printer;
  if (p.definition.printer_type == kTypeLaser) note_error(job, send(p.channel, p.definition.end_graphics_seq));
  eject_sheet(job);
  note_error(job, position_structogram(p, job.settings, placement));
}

bool stopped(const PrintJob& job) { return job.error != kOk || job.printer.channel.job_aborted; }

}  // namespace

bool print_raster_variant(PrintJob& job, TreeNode* root, std::string_view name, const StructogramSize& size,
                          const PrintSheet& sheet, const Placement& placement) {
  PrinterState& p = job.printer;
  const double s = job.output.print_scale;
  const double across = size.across();
  const double down = size.down();

  // The field: the whole structogram when it is not wider than the sheet,
  // else the sheet's width and the structogram's height.
  const bool narrow = s * across <= sheet.width + 1;
  const std::uint32_t want_width = narrow ? dots_of(std::trunc(s * (across + 5))) : dots_of(sheet.width);
  const std::uint32_t want_height = dots_of(std::trunc(s * (down + 5)));
  const bool several_sheets = !narrow || s * down > sheet.height + 1;
  allocate_field(p.field, p.definition.printer_type, want_width, want_height, false);
  if (!p.field.field_exists) {
    note_error(job, kPrintNoField);
    return false;
  }
  const std::uint32_t field_width = p.field.field_width;
  const std::uint32_t field_height = p.field.field_height;
  const double full_width = round_half_even(s * across);
  const double full_height = round_half_even(s * down);
  const bool tiled = field_width < full_width || field_height < full_height;
  const int columns = tiled ? static_cast<int>(dots_of(std::trunc(s * across)) / field_width) + 1 : 1;
  const int layers = tiled ? static_cast<int>(dots_of(std::trunc(s * down)) / field_height) + 1 : 1;
  const std::uint32_t total_rows = dots_of(round_half_even(s * (down + 1)));
  const std::uint32_t total_columns = std::max<std::uint32_t>(dots_of(round_half_even(s * (across + 1))), 1);

  // The frame of the rotated dots: the structogram's extent along its width.
  const PrintLineGeometry frame{static_cast<std::int32_t>(dots_of(round_half_even(s * (size.width + 1)))), 0};
  PrintDrawing drawing(job, frame);
  const int view_width = static_cast<int>(field_width / s) + 2;
  const int view_height = static_cast<int>(field_height / s) + 2;
  const std::uint32_t sheet_rows = std::max<std::uint32_t>(dots_of(sheet.height), 1);

  for (int column = 0; column < columns && !stopped(job); ++column) {
    const std::uint32_t column_x = static_cast<std::uint32_t>(column) * field_width;
    const std::uint32_t width = tiled ? std::min(field_width, total_columns - std::min(total_columns, column_x))
                                      : field_width;
    std::uint32_t row = 0;
    std::uint32_t on_sheet = 0;  // rows of this column on the current sheet
    int layer = 1;
    while (row < total_rows && !stopped(job)) {
      show_progress(tiled ? kProgressKindPrinting : kProgressKindDrawing,
                    tiled ? tile_box_text(true, layer, layers, column + 1, columns, name) : drawing_box_text(name));
      if (job.hooks.show_free_memory) job.hooks.show_free_memory();
      clear_field(p.field, 0);
      bool aborted = false;
      const std::int32_t ox = static_cast<std::int32_t>(size.rotated ? row : column_x);
      const std::int32_t oy = static_cast<std::int32_t>(size.rotated ? column_x : row);
      note_error(job, drawing.draw(root, ox, oy, view_width, view_height, aborted));
      if (aborted) note_error(job, kPrintAborted);
      if (stopped(job)) break;
      show_progress(kProgressKindPrinting,
                    tiled ? tile_box_text(false, layer, layers, column + 1, columns, name) : printing_box_text(name));

      // On a structogram of several sheets a layer ends where the sheet
      // ends; the rest of it is drawn again at the top of the next sheet.
      std::uint32_t rows = std::min(field_height, total_rows - row);
      if (several_sheets) rows = std::min(rows, sheet_rows - on_sheet);
      const RowsResult sent = print_rows(p, job.settings, width, rows, job.keyboard);
      note_error(job, sent.code);
      if (sent.aborted) note_error(job, kPrintAborted);
      if (stopped(job)) break;
      row += rows;
      on_sheet += rows;
      ++layer;
      if (several_sheets && on_sheet == sheet_rows && row < total_rows) {
        next_sheet(job, placement);
        on_sheet = 0;
      }
    }
    if (several_sheets && !stopped(job)) {
      if (column + 1 < columns) {
        next_sheet(job, placement);
      } else {
        if (p.definition.printer_type == kTypeLaser) note_error(job, send(p.channel, p.definition.end_graphics_seq));
        eject_sheet(job);
      }
    }
  }
  return several_sheets;
}

}  // namespace tavo
