#pragma once
// Lines of the print output: dots in the raster field for the raster types,
// commands for the plotter and PostScript.
#include <cstdint>
#include <string>

#include "output/printer_state.h"

namespace tavo {

// Draws a line with the pen of `printer.plot`. The raster types take field
// coordinates of the upright structogram and turn each dot when
// `printer.plot.rotated` is set; the plotter and PostScript take their end
// points as they are (the plot output has turned them already). `y_origin`
// is where the upward y axis of the plotter and PostScript starts
// (page_height - page_pos).
void draw_line(PrinterState& printer, std::int32_t x1, std::int32_t y1, std::int32_t x2,
               std::int32_t y2, std::uint8_t mode, std::int32_t y_origin);

// The raster part alone: the vertical and horizontal runs, Bresenham for the
// rest, each point drawn with a pen `pen_width` dots across the line.
void draw_raster_line(PrintField& field, const PlotState& plot, std::int32_t x1, std::int32_t y1,
                      std::int32_t x2, std::int32_t y2, std::uint8_t mode);

// The plotter's values of RANDX, RANDY and VOLL VERTIKAL that are switches
// and never data.
bool single_positioning(const PrinterDefinition& definition);   // RANDX "SINGLE_POS"
bool video_axis(const PrinterDefinition& definition);           // RANDY "VIDEO"
bool parallel_strokes(const PrinterDefinition& definition);     // VOLL VERTIKAL "JA"

// What goes out before each structogram's plot: RANDX unchanged, except that
// a switch value is not sent.
std::string plot_start_sequence(const PrinterDefinition& definition);

}  // namespace tavo
