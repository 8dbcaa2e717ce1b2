#pragma once
// The output variants of print_one and what they share.
#include <string_view>

#include "output/positioning.h"
#include "output/print_job/print_job.h"

namespace tavo {

// A structogram's layout size and the extents on paper.
struct StructogramSize {
  double width = 0;   // layout units, unrotated
  double height = 0;
  bool rotated = false;
  double across() const { return rotated ? height : width; }  // along the sheet's width
  double down() const { return rotated ? width : height; }
};

// The printable area PW x PH in dots.
struct PrintSheet {
  double width = 0;
  double height = 0;
};
PrintSheet print_sheet(const PrinterDefinition& definition, const PrinterSettings& settings);

// new_page_seq (the PDF file: its next page).
void end_page(PrintJob& job);
// The same, and page_pos back to page_top.
void eject_sheet(PrintJob& job);
// Something was printed on the current sheet since its last eject.
inline bool sheet_in_use(const PrinterState& printer) { return printer.page_pos > printer.page_top; }
// Keeps the first error of the job.
void note_error(PrintJob& job, ErrorCode code);

// Laser and needle printers: the print field in layers and columns; true
// when the structogram took more than one sheet.
bool print_raster_variant(PrintJob& job, TreeNode* root, std::string_view name, const StructogramSize& size,
                          const PrintSheet& sheet, const Placement& placement);
// Plotter and PostScript: the commands with the plot progress.
void print_plot_variant(PrintJob& job, TreeNode* root, std::string_view name, const StructogramSize& size);
// The PDF file: the structogram's lines on the sheet's page, cut into
// columns and sheets as the raster print cuts them; true when it took more
// than one sheet.
bool print_vector_variant(PrintJob& job, TreeNode* root, std::string_view name, const StructogramSize& size,
                          const PrintSheet& sheet);
// PCX and TIFF: the header and the rows of the whole structogram.
void print_image_variant(PrintJob& job, TreeNode* root, std::string_view name, const StructogramSize& size);

}  // namespace tavo

namespace tavo {

// The image of a structogram in dots, unrotated: truncated for PCX,
// rounded for TIFF, of scale x (size + 1).
struct ImageSize {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};
ImageSize image_size(std::uint8_t printer_type, double scale, double width, double height);

}  // namespace tavo

