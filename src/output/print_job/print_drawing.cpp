/*
 * Runs the structogram drawing with a PlotOutput as its line output, switching the job's shared
 * OutputState to print for the walk and back to screen with a zero origin afterwards.
 */
#include "output/print_job/print_drawing.h"

#include "render/drawing/structogram_drawing.h"

namespace tavo {

// The print scale is read once, for the text factor, so it has to be decided before construction;
// a later change would not reach the texts.
PrintDrawing::PrintDrawing(PrintJob& job, PrintLineGeometry frame)
    : lines(job.output, screen_, job.printer, job.settings, job.system), job_(job), settings_(job.system) {
  screen_.platform = &graphics_;
  lines.print = frame;
  settings_.print_image_off = false;
  // Vector texts at printer resolution: the global factor times the scale.
  settings_.text_factor = job.system.text_factor * job.output.print_scale;
}

ErrorCode PrintDrawing::draw(TreeNode* root, std::int32_t origin_x, std::int32_t origin_y, int view_width,
                             int view_height, bool& aborted) {
  OutputState& output = job_.output;
  output.output_mode = OutputTarget::kPrint;
  output.origin_x = origin_x;
  output.origin_y = origin_y;
  DrawContext context{screen_, job_.font, job_.text_size, settings_, job_.settings, output, lines, job_.keys};
  const ErrorCode code = output_structogram(context, root, view_width, view_height, aborted);
  output.output_mode = OutputTarget::kScreen;
  output.origin_x = 0;
  output.origin_y = 0;
  return code;
}

}  // namespace tavo
