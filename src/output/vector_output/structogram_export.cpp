/*
 * Draws one structogram onto a vector canvas, on a page sized from the picture and its margins.
 * export_structogram checks the settings and lays the tree out first, because export_page reads
 * the measures of the laid-out root. It also has to set the job's print scale before that call,
 * and puts the old one back at the end.
 */
#include "output/vector_output/structogram_export.h"

#include <cmath>
#include <utility>

#include "model/strings.h"
#include "output/print_job/print_drawing.h"
#include "output/print_job/print_settings_range.h"
#include "output/print_job/text_factor_range.h"
#include "output/print_job/print_variants.h"

namespace tavo {

namespace {

constexpr double kMillimetresPerInch = 25.4;

// Each margin is rounded to whole dots by itself: 20 mm is 20 / 25.4 * 300 = 236.2, so 236 dots.
double dots(double mm) { return round_half_even(mm / kMillimetresPerInch * kExportDensity); }

}  // namespace

PrinterDefinition export_device() {
  PrinterDefinition d;
  d.printer_type = kTypePdf;
  d.printer_ready = true;
  d.page_width = 2480;
  d.page_height = 3508;
  d.density_full_vertical = kExportDensity;
  d.density_full_horizontal = kExportDensity;
  d.margin_density = kExportDensity;
  d.output_mask = "*.PDF";
  return d;
}

ExportPage export_page(const PrintJob& job, const StructObject& root) {
  const RootPart* part = root.root();
  const bool rotated = part != nullptr && part->turned;
  // The PCX print's size, however large: a vector page has no field to fill.
  const double scale = job.output.print_scale;
  // A fraction of a dot is dropped: w_s = 100 at scale 1.5 gives 101 * 1.5 = 151.5, so 151 dots.
  const double width = std::trunc(scale * (root.overall.w_s + 1));
  const double height = std::trunc(scale * (root.overall.h_s + 1));
  ExportPage page;
  // Only the picture's sides are swapped; the margins stay with the sides of the page.
  page.image_width = rotated ? height : width;
  page.image_height = rotated ? width : height;
  const PrinterSettings& s = job.settings;
  page.left = dots(s.margin_left_mm);
  page.top = dots(s.margin_top_mm);
  page.width = page.left + page.image_width + dots(s.margin_right_mm);
  page.height = page.top + page.image_height + dots(s.margin_bottom_mm);
  return page;
}

ErrorCode export_structogram(PrintJob& job, TreeNode* root, VectorCanvas& canvas, ExportPage* drawn) {
  // Nothing to draw counts as success: no page is begun and `drawn` is left as it was.
  if (root == nullptr || !root->object) return kOk;
  // The page grows with the picture: no sheet holds the margins.
  if (const ErrorCode code = check_print_settings(PrinterDefinition{}, job.settings); code != kOk) return code;
  if (const ErrorCode code = check_text_factor(job.system); code != kOk) return code;
  if (const ErrorCode code = layout_for_print(job, root); code != kOk) return code;
  const double saved_scale = job.output.print_scale;
  job.output.print_scale = job.settings.print_scale_setting;
  const StructObject& o = *root->object;
  const ExportPage page = export_page(job, o);
  if (drawn != nullptr) *drawn = page;
  ErrorCode error = canvas.begin_page(page.width, page.height);
  if (error == kOk) {
    canvas.place(page.left, page.top);
    job.printer.canvas = &canvas;
    job.printer.plot.plot_error = kOk;
    // A turned structogram turns about its image's last column, so that its
    // dots land where the raster print puts them.
    const std::int32_t unturned_width =
        static_cast<std::int32_t>(o.root() != nullptr && o.root()->turned ? page.image_height : page.image_width);
    // For a turned picture image_height is the width before the turn, as export_page swapped the
    // sides; a width of 151 dots gives column 150.
    PrintDrawing drawing(job, PrintLineGeometry{unturned_width - 1, 0});
    bool aborted = false;
    error = drawing.draw(root, 0, 0, o.overall.w_s + 5, o.overall.h_s + 5, aborted);
    // Reached after a failed draw too, so the job keeps no pointer to the caller's canvas and the
    // page is ended.
    job.printer.canvas = nullptr;
    canvas.end_page();
  }
  job.output.print_scale = saved_scale;
  return error;
}

}  // namespace tavo
