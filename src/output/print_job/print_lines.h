#pragma once
// The line output of the drawing walk in print and in the page preview:
// layout coordinates scaled by the print scale, moved by the tile origin and
// turned for a rotated structogram, thick lines as parallel strokes.
#include <cstdint>
#include <functional>

#include "config/printer_settings.h"
#include "config/settings.h"
#include "output/printer_state.h"
#include "render/drawing/line_output.h"
#include "render/drawing/output_state.h"
#include "render/primitives/fast_graphics.h"

namespace tavo {

// Where the lines of one print drawing land: the extent of the rotated
// structogram in dots and the y origin of the plotter and PostScript
// (page_height - page_pos).
struct PrintFrame {
  std::int32_t rotation_extent = 0;
  std::int32_t y_origin = 0;
};

// pen_width for a line thickness factor: rounded, halves to even, 0..255.
std::uint8_t pen_width_for(double line_thickness_factor);

// Print output: each coordinate rounded(v x print_scale), then minus the
// tile origin (rotated: x plus origin_x), drawn by draw_line in set mode.
class PrintLineOutput : public LineOutput {
 public:
  PrintLineOutput(PrinterState& printer, OutputState& output, const PrinterSettings& settings,
                  const Settings& system, PrintFrame frame)
      : printer_(printer), output_(output), settings_(settings), system_(system), frame_(frame), strokes_(*this) {}

  void output_line(int x1, int y1, int x2, int y2, int dx1, int dy1, int dx2, int dy2) override;
  void output_thick_line(int x1, int y1, int x2, int y2, bool outline) override;
  LineSink& text_strokes() override { return strokes_; }
  void object_started() override;

  // Called after objects_done grew, for the plot types and the image types.
  std::function<void(std::uint16_t done, std::uint16_t total)> progress;

 private:
  // Text strokes arrive in dots, already moved by the tile origin.
  class Strokes : public LineSink {
   public:
    explicit Strokes(PrintLineOutput& owner) : owner_(owner) {}
    void line(int x1, int y1, int x2, int y2, int width) override;

   private:
    PrintLineOutput& owner_;
  };

  PrinterState& printer_;
  OutputState& output_;
  const PrinterSettings& settings_;
  const Settings& system_;
  PrintFrame frame_;
  Strokes strokes_;
};

// The miniature page of the preview: a rotated point (x, y) becomes
// (y, extent - x); each coordinate is scaled by print_scale / vertical
// density times its preview factor. No origin, no thick strokes, no text.
class PreviewLineOutput : public LineOutput {
 public:
  PreviewLineOutput(GraphicsOutput& screen, const OutputState& output, double per_dot_x, double per_dot_y,
                    int rotation_extent)
      : screen_(screen), output_(output), per_dot_x_(per_dot_x), per_dot_y_(per_dot_y), extent_(rotation_extent) {}

  void output_line(int x1, int y1, int x2, int y2, int dx1, int dy1, int dx2, int dy2) override;
  void output_thick_line(int x1, int y1, int x2, int y2, bool outline) override;
  LineSink& text_strokes() override { return nothing_; }

 private:
  class NoStrokes : public LineSink {
   public:
    void line(int, int, int, int, int) override {}
  };

  GraphicsOutput& screen_;
  const OutputState& output_;
  double per_dot_x_;  // preview pixels per layout unit, horizontally
  double per_dot_y_;
  int extent_;
  NoStrokes nothing_;
};

}  // namespace tavo
