// Plotter and PostScript: the structogram as device commands, with the
// progress counted per object.
#include <algorithm>

#include "model/strings.h"
#include "output/draw_line.h"
#include "output/print_job/print_drawing.h"
#include "output/print_job/print_job_errors.h"
#include "output/print_job/print_variants.h"
#include "output/print_job/progress_boxes.h"

namespace tavo {

// Draws in a single pass straight to the device, with no field and no layers. Problems are noted
// in the job along the way, and drawing goes ahead regardless.
void print_plot_variant(PrintJob& job, TreeNode* root, std::string_view name, const StructogramSize& size) {
  PrinterState& p = job.printer;
  const PrinterDefinition& d = p.definition;
  const double s = job.output.print_scale;
  note_error(job, send(p.channel, plot_start_sequence(d)));
  // This state belongs to the printer and outlives a structogram, so position, open polyline and
  // error start afresh for each one.
  p.plot.last_x = 0;
  p.plot.last_y = 0;
  p.plot.polyline_open = false;
  p.plot.plot_error = kOk;
  show_progress(kProgressKindDrawing, plot_start_box_text(name));

  ErrorCode count_error = kOk;
  job.output.objects_done = 0;
  job.output.objects_total = count_objects(root, count_error);
  note_error(job, count_error);

  // The frame is the scaled width and the dots left below page_pos: a page height of 3400 at
  // position 400 leaves 3000.
  const PrintLineGeometry frame{static_cast<std::int32_t>(round_half_even(s * size.width)),
                         static_cast<std::int32_t>(d.page_height) - p.page_pos};
  PrintDrawing drawing(job, frame);
  const std::string label(name);
  drawing.lines.progress = [&label](int percent) {
    show_progress(kProgressKindDrawing, plot_progress_text(label, percent));
  };
  bool aborted = false;
  // The view is 5 layout units larger than the structogram each way, so its outer edges lie
  // inside.
  note_error(job, drawing.draw(root, 0, 0, static_cast<int>(size.width) + 5, static_cast<int>(size.height) + 5,
                               aborted));
  if (aborted) note_error(job, kPrintAborted);
  // plot_error is filled apart from the result of draw, so it is collected once drawing has ended.
  note_error(job, p.plot.plot_error);
  if (d.printer_type == kTypePlotter) note_error(job, send_line(p.channel, d.half_vertical_seq));
}

}  // namespace tavo
