#pragma once
// The line output of the structogram drawing on every device: the work
// area, the page preview and the print field, plotter or PostScript. The
// drawing walk (render/drawing) hands each line here through LineOutput;
// OutputState.output_mode chooses the device.
#include <cstdint>
#include <functional>

#include "config/printer_settings.h"
#include "config/settings.h"
#include "model/tree_node.h"
#include "output/printer_state.h"
#include "render/drawing/output_state.h"
#include "render/drawing/screen_line_output.h"

namespace tavo {

// The page preview's miniature: pixels per printer dot across and down, and
// the extent a rotated structogram is turned about.
struct PreviewScale {
  double factor_x = 0.0;  // horizontal preview factor (pixels per inch)
  double factor_y = 0.0;  // vertical preview factor
  std::int32_t rotation_extent = 0;
};

// What the print job passes on for the lines of one structogram.
struct PrintLineGeometry {
  // The extent a turned structogram is turned about, in dots: on the raster
  // types its width + 1 unit (a dot (x, y) lands at (y, extent - x - 1)),
  // on the plotting devices its width (an end point becomes (y, extent - x)).
  std::int32_t rotation_extent = 0;
  std::int32_t y_origin = 0;         // where the plotter's upward y axis starts
};

// A turned structogram on a plotting device: the end point (x, y) of the
// upright drawing becomes (y, extent - x).
struct PlotPoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
};
constexpr PlotPoint turned_point(PlotPoint p, std::int32_t extent) { return {p.y, extent - p.x}; }

class PlotOutput : public LineOutput {
 public:
  PlotOutput(OutputState& output, GraphicsOutput& screen, PrinterState& printer, const PrinterSettings& settings,
             const Settings& system);

  void output_line(int x1, int y1, int x2, int y2, int dx1, int dy1, int dx2, int dy2) override;
  void output_thick_line(int x1, int y1, int x2, int y2, bool outline) override;
  LineSink& text_strokes() override;
  // Counts the object in print output; the plotting types see the progress.
  // On the vector canvas each object is a symbol of its own.
  void object_started(const StructObject& object) override;
  void object_finished() override;

  PreviewScale preview;
  PrintLineGeometry print;
  // The plot progress (percent of objects done) for the plotter, PostScript,
  // PCX and TIFF; the print job shows it in its box.
  std::function<void(int percent)> progress;

 private:
  class PrintStrokes : public LineSink {
   public:
    explicit PrintStrokes(PlotOutput& owner) : owner_(owner) {}
    void line(int x1, int y1, int x2, int y2, int width) override;
    void glyph_started(const GlyphStart& glyph) override;
    void glyph_finished() override;

   private:
    PlotOutput& owner_;
  };

  void set_pen_width();
  void preview_line(int x1, int y1, int x2, int y2);
  void print_line(int x1, int y1, int x2, int y2, int dx1, int dy1, int dx2, int dy2);
  // Every print line, frames and text strokes, in dots of the upright
  // structogram, goes to the device here. The raster field turns each dot as
  // it stores it; every other device gets its end points turned here, so
  // that all of them draw a turned structogram alike.
  void device_line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
  PlotPoint device_point(std::int32_t x, std::int32_t y) const;

  OutputState& output_;
  GraphicsOutput& screen_;
  PrinterState& printer_;
  const PrinterSettings& settings_;
  const Settings& system_;
  ScreenLineOutput screen_lines_;
  PrintStrokes print_strokes_;
};

// Objects of the structogram below `root`, itself included, for the plot
// progress (at most 65535). 1181 in `error` for a kind outside 0..12.
std::uint16_t count_objects(TreeNode* root, ErrorCode& error);

// rounded: halves to the even neighbour.
std::int32_t rounded(double v);

}  // namespace tavo
