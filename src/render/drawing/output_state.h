#pragma once
// Where the drawing walk puts its lines and strings, and the numbers that
// device needs. One lives in the application beside the other state structs;
// the work area redraw sets the screen values, the print job and the page
// preview set theirs while they draw.
#include <cstdint>

namespace tavo {

enum class OutputTarget : std::uint8_t {
  kScreen,       // the work area
  kPagePreview,  // the miniature page: lines only, scaled to the preview
  kPrint,        // the print field, the plotter or PostScript
};

struct OutputState {
  OutputTarget output_mode = OutputTarget::kScreen;
  // On the screen the scroll offsets; in print the origin of the current tile.
  std::int32_t origin_x = 0;
  std::int32_t origin_y = 0;
  double print_scale = 4.0;  // dots per layout unit of the structogram being printed
  bool rotated = false;      // the structogram is printed turned by 90 degrees
  bool centred = false;      // the structogram is centred on the page
  bool aborted = false;      // Escape was pressed while drawing
  // Print: a device that wants only a part of the structogram (a sheet of
  // the PDF file) names it here, from (part_x, part_y) in layout units of
  // the upright structogram, the drawing's window its size; symbols wholly
  // outside are left out, turned or not. Otherwise the tile origin decides,
  // and a turned structogram is drawn whole.
  bool part_only = false;
  std::int32_t part_x = 0;
  std::int32_t part_y = 0;
  // Progress of one print drawing (plot progress box).
  std::uint16_t objects_done = 0;
  std::uint16_t objects_total = 0;
};

}  // namespace tavo
