#pragma once
// A structogram as a picture of its own: the print image on a page of the
// structogram's size plus the document margins, at 300 dots per inch, so
// that W dots of the print make W/300 inch. The print magnification, the
// line thickness and "Gedreht" are those of the print; there is no sheet
// to fit or centre on.
#include "output/print_job/print_job.h"
#include "output/vector_output/vector_canvas.h"

namespace tavo {

inline constexpr std::uint16_t kExportDensity = 300;

// The device the export draws for: a PDF file of 300 dpi on an A4 page (the
// page the layout's BLATT widens to, as the shipped 300-dpi images have).
PrinterDefinition export_device();

// The picture of one structogram: its size in dots on paper (turned when
// rotated) and where it starts on the page.
struct ExportPage {
  double width = 0;         // the page
  double height = 0;
  double left = 0;          // the document margins
  double top = 0;
  double image_width = 0;   // the structogram, as the PCX print has it
  double image_height = 0;
};

// Lays `root` out for print and draws it onto a new page of `canvas`;
// `drawn` receives the page when given. `job.printer` holds the export
// device. 0 or the first error of the layout, the drawing or the canvas
// (1186: too large a picture for a PNG).
[[nodiscard]] ErrorCode export_structogram(PrintJob& job, TreeNode* root, VectorCanvas& canvas,
                                           ExportPage* drawn = nullptr);

// The page of a laid-out structogram at the job's print scale.
ExportPage export_page(const PrintJob& job, const StructObject& root);

}  // namespace tavo
