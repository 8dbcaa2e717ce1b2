#pragma once
// One drawing of a structogram into the print output: the walk of the
// structogram drawing with the print line output, the print image on and
// the text factor at printer resolution.
#include "output/print_job/print_job.h"
#include "output/plot_output/plot_output.h"
#include "platform/graphics/graphics.h"
#include "render/primitives/fast_graphics.h"

namespace tavo {

class PrintDrawing {
 public:
  PrintDrawing(PrintJob& job, PrintLineGeometry frame);
  PrintDrawing(const PrintDrawing&) = delete;
  PrintDrawing& operator=(const PrintDrawing&) = delete;

  // Draws `root` with the tile origin (origin_x, origin_y) in dots (for a
  // rotated structogram origin_x is the row and origin_y the column of the
  // printed image) in a window of view_width x view_height layout units.
  // The output mode is print meanwhile and screen again afterwards.
  [[nodiscard]] ErrorCode draw(TreeNode* root, std::int32_t origin_x, std::int32_t origin_y, int view_width, int view_height,
                 bool& aborted);

  // The drawing sets colours and line styles; nothing lands on this screen.
 private:
  Graphics graphics_;
  GraphicsOutput screen_;

 public:
  PlotOutput lines;

 private:
  PrintJob& job_;
  Settings settings_;      // the system settings with the print image on
};

}  // namespace tavo
