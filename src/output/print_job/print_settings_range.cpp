#include "output/print_job/print_settings_range.h"

#include <cmath>

#include "output/print_job/print_job_errors.h"

namespace tavo {

namespace {

// A little room for the decimal reals of the file (99.99 may read back as 99.990000000001).
constexpr double kSlack = 1e-9;

bool within(double value, double low, double high) {
  return std::isfinite(value) && value >= low - kSlack && value <= high + kSlack;
}

// Two margins in dots of the density the dialog uses, against the sheet.
bool fits(double first_mm, double second_mm, double density, double sheet_dots) {
  if (density <= 0 || sheet_dots <= 0) return true;
  return (first_mm + second_mm) / 25.4 * density <= sheet_dots + 0.5;
}

}  // namespace

ErrorCode check_print_settings(const PrinterDefinition& d, const PrinterSettings& s) {
  const bool in_range = within(s.print_scale_setting, kMinPrintScale, kMaxPrintScale) &&
                        within(s.line_thickness_factor, kMinLineThickness, kMaxLineThickness) &&
                        within(s.margin_left_mm, 0, kMaxMarginMm) && within(s.margin_right_mm, 0, kMaxMarginMm) &&
                        within(s.margin_top_mm, 0, kMaxMarginMm) && within(s.margin_bottom_mm, 0, kMaxMarginMm) &&
                        within(s.gap_mm, 0, kMaxGapMm);
  if (!in_range) return kPrintSettingsOutOfRange;
  const double density = d.density_full_vertical;
  if (!fits(s.margin_left_mm, s.margin_right_mm, density, d.page_width) ||
      !fits(s.margin_top_mm, s.margin_bottom_mm, density, d.page_height)) {
    return kPrintSettingsOutOfRange;
  }
  return kOk;
}

}  // namespace tavo
