// One structogram on the sheet: scale, page break, positioning, then the
// raster, plot or image output by type.
#include <algorithm>
#include <cmath>

#include "model/strings.h"
#include "output/positioning.h"
#include "output/print_job/print_job.h"
#include "output/print_job/print_variants.h"
#include "ui/dialogs.h"

namespace tavo {

namespace {

constexpr double kMillimetresPerInch = 25.4;

// Whole dots, halves to even: 10 mm at 300 dots per inch is 118.11, so 118.
double dots(double mm, double density) { return round_half_even(mm / kMillimetresPerInch * density); }

}  // namespace

// The two margins of a direction are added before the single rounding; margins larger than the
// page give 0, not a negative size.
PrintSheet print_sheet(const PrinterDefinition& d, const PrinterSettings& s) {
  PrintSheet sheet;
  // The printable width takes the horizontal density (page_width counts
  // horizontal dots); the height the vertical one.
  sheet.width = std::max(0.0, d.page_width - dots(s.margin_left_mm + s.margin_right_mm, d.density_full_horizontal));
  sheet.height = std::max(0.0, d.page_height - dots(s.margin_top_mm + s.margin_bottom_mm, d.density_full_vertical));
  return sheet;
}

// page_pos stays as it is, which is enough at the end of a job; eject_sheet also moves it back to
// the top for the next structogram.
void end_page(PrintJob& job) {
  PrinterState& p = job.printer;
  if (p.definition.printer_type == kTypePdf) {
    if (p.canvas != nullptr) p.canvas->end_page();
    return;
  }
  note_error(job, send(p.channel, p.definition.new_page_seq));
}

void eject_sheet(PrintJob& job) {
  end_page(job);
  job.printer.page_pos = job.printer.page_top;
}

// The first error wins, so a sequence that fails while the job is finishing does not hide the
// cause.
void note_error(PrintJob& job, ErrorCode code) {
  if (job.error == kOk) job.error = code;
}

bool print_one(PrintJob& job, TreeNode* root, std::string_view name) {
  if (root == nullptr || !root->object) return false;
  PrinterState& p = job.printer;
  const PrinterDefinition& d = p.definition;
  StructObject& o = *root->object;
  const RootPart* part = o.root();
  const bool rotated = part != nullptr && part->turned;

  const double saved_scale = job.output.print_scale;
  const double saved_margin = job.settings.margin_left_mm;
  // fit_check may change scale, margin and left offset for this structogram. Every way out after
  // it has to run this, or the next structogram starts from the changed values.
  const auto restore = [&] {
    job.output.print_scale = saved_scale;
    job.settings.margin_left_mm = saved_margin;
    p.left_offset = compute_left_offset(d, saved_margin);
  };
  p.left_offset = compute_left_offset(d, job.settings.margin_left_mm);

  StructogramSize size;
  size.width = o.overall.w_s;
  size.height = o.overall.h_s;
  size.rotated = rotated;
  if (fit_check(job, root, name, size.across(), size.down())) {
    restore();
    return false;
  }
  const double s = job.output.print_scale;
  const double H = round_half_even(s * size.down());
  const double W = round_half_even(s * size.across());
  // Computed after fit_check, because an added left margin narrows the printable width.
  const PrintSheet sheet = print_sheet(d, job.settings);

  // A structogram that does not fit below the previous one starts a sheet;
  // the first one on a sheet stays where it is.
  const double gap = gap_dots(d, job.settings.gap_mm);
  // With a page height of 3000, a bottom margin of 300, page_pos 1500 and a gap of 50, a height of
  // 1200 needs 2750 of 2700 dots and starts a new sheet. Too great a width does so as well.
  if (!job.settings.one_per_page && p.page_pos > p.page_top &&
      (d.page_height - dots(job.settings.margin_bottom_mm, d.density_full_vertical) < H + p.page_pos + gap ||
       sheet.width < W)) {
    eject_sheet(job);
  }
  const Placement placement{s, size.width, size.height, rotated};
  // Positioning follows the possible eject, since that changes page_pos.
  note_error(job, position_structogram(p, job.settings, placement));

  bool several_sheets = false;
  if (job.error == kOk && !p.channel.job_aborted) {
    if (is_image_file(d.printer_type)) {
      print_image_variant(job, root, name, size);
    } else if (is_plotting(d.printer_type)) {
      print_plot_variant(job, root, name, size);
    } else if (d.printer_type == kTypePdf) {
      several_sheets = print_vector_variant(job, root, name, size, sheet);
    } else {
      several_sheets = print_raster_variant(job, root, name, size, sheet, placement);
    }
  }

  restore();
  free_field(p.field);
  if (several_sheets) {
    p.page_pos = p.page_top;
  } else {
    // page_pos has 16 bits: 60000 plus a height of 10000 stays at 65535 instead of wrapping to a
    // small position near the top.
    p.page_pos = static_cast<std::uint16_t>(std::clamp(p.page_pos + H, 0.0, 65535.0));
  }
  // Sent after an error too, but not for a structogram skipped at the fitting question, which has
  // returned earlier.
  if (d.printer_type == kTypeLaser) note_error(job, send(p.channel, d.end_graphics_seq));
  return several_sheets;
}

}  // namespace tavo
