#pragma once
// Everything the printer side of the program keeps between calls: the active
// definition, the print field, the line state of a plot, the print output
// and the position on the current sheet. One of these lives in the
// application and is passed by reference.
#include <cstdint>
#include <functional>

#include "output/print_channel.h"
#include "output/print_field.h"
#include "output/printer_definition.h"
#include "output/vector_output/vector_canvas.h"

namespace tavo {

struct PlotState {
  std::uint8_t pen_width = 1;     // line thickness in dots; 0 draws nothing
  std::int32_t last_x = 0;        // end point of the last plotted line
  std::int32_t last_y = 0;
  bool polyline_open = false;     // a plotter polyline may be continued
  ErrorCode plot_error = kOk;     // first output error; stops further plot output
  // The structogram is printed turned: the raster field stores every dot
  // (x, y) at (y, rotation_extent - x - 1). The plot output sets both.
  bool rotated = false;
  std::int32_t rotation_extent = 0;
};

struct PrinterState {
  PrinterDefinition definition;
  PrintField field;
  PlotState plot;
  PrintChannel channel;
  std::int32_t left_offset = 0;   // dots (needle printers) or margin_density units
  std::uint16_t page_top = 0;     // dots from the sheet's top edge to the top margin
  std::uint16_t page_pos = 0;     // dots from the top edge to the next structogram
  // The PDF type's pages while a job runs (and the export's picture); the
  // job or the export owns it.
  VectorCanvas* canvas = nullptr;
};

// The keyboard as the print loops poll it: is a key waiting, and read it
// (a character, or 0 followed by the scan code for an extended key).
struct KeyboardPoll {
  std::function<bool()> key_available;
  std::function<int()> read_key;
};

}  // namespace tavo
