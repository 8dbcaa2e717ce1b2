/*
 * Each function works on a printer definition and the settings passed in and keeps no state of its
 * own, so the dialog can call them in any order. The cycling and toggling functions change the
 * settings in place, while the margin check only reports and leaves storing the value to its
 * caller, who can write through margin_of. A snapshot taken before editing is what the restore
 * function later copies back, and the last functions turn numbers into display text.
 */
#include "settings/printer/printer_rules.h"

#include <cmath>

#include "output/positioning.h"

namespace tavo {

void cycle_resolution(const PrinterDefinition& d, PrinterSettings& s) {
  const bool has_v = d.density_half_vertical != 0;
  const bool has_h = d.density_half_horizontal != 0;
  // A laser has just two states, both axes full or both half. Half is reached only from full and
  // only if the definition has both half densities; any mixed state goes back to full.
  if (d.printer_type == kTypeLaser) {
    const bool full = !s.half_vertical && !s.half_horizontal;
    const bool half = full && has_v && has_h;
    s.half_vertical = half;
    s.half_horizontal = half;
    return;
  }
  // With both half densities the order is full, vertical half, both half, horizontal half, full.
  // With just one of them the field alternates between full and that half; with none it stays at
  // full.
  const bool v = s.half_vertical, h = s.half_horizontal;
  if (!v && !h) {
    if (has_v) {
      s.half_vertical = true;
    } else if (has_h) {
      s.half_horizontal = true;
    }
  } else if (v && !h) {
    if (has_h) {
      s.half_horizontal = true;
    } else {
      s.half_vertical = false;
    }
  } else if (v && h) {
    s.half_vertical = false;
  } else {
    s.half_horizontal = false;
  }
}

void advance_fit_mode(const PrinterDefinition& d, PrinterSettings& s) {
  const int next = (static_cast<int>(s.fit_mode) + 1) % 5;
  // The old mode is tested here, so this must run before fit_mode is overwritten. A full
  // horizontal density of 360 gives a magnification of 360 / 90.0 = 4.0; zero leaves the
  // magnification as it was.
  if (s.fit_mode == FitMode::IMMER && d.density_full_horizontal != 0) {
    s.print_scale_setting = d.density_full_horizontal / 90.0;
  }
  s.fit_mode = static_cast<FitMode>(next);
}

void toggle_bios_output(PrinterSettings& s) {
  s.bios_output = !s.bios_output;
  if (s.bios_output && s.port_number == 4) s.port_number = 0;
}

void cycle_port(PrinterSettings& s) {
  const int count = s.bios_output ? 4 : 5;
  s.port_number = static_cast<std::uint8_t>((s.port_number + 1) % count);
}

void toggle_redirection(PrinterSettings& s) {
  s.redirect_to_file = writes_file_only(s.printer_type) ? true : !s.redirect_to_file;
}

double& margin_of(PrinterSettings& s, MarginSide side) {
  switch (side) {
    case MarginSide::kLeft: return s.margin_left_mm;
    case MarginSide::kRight: return s.margin_right_mm;
    case MarginSide::kTop: return s.margin_top_mm;
    case MarginSide::kBottom: break;
  }
  return s.margin_bottom_mm;
}

namespace {

long long dots(double mm, double density) { return std::llround(std::nearbyint(mm / 25.4 * density)); }

}  // namespace

MarginCheck check_margin(const PrinterDefinition& d, const PrinterSettings& s, MarginSide side, double mm) {
  MarginCheck check;
  if (!d.printer_ready || !is_printer_type(d.printer_type)) return check;
  const double density = d.density_full_vertical;
  std::uint16_t own = 0;
  switch (side) {
    case MarginSide::kLeft: own = d.margin_left; break;
    case MarginSide::kRight: own = d.margin_right; break;
    case MarginSide::kTop: own = d.margin_top; break;
    case MarginSide::kBottom: own = d.margin_bottom; break;
  }
  if (density > 0) {
    // Dots become millimetres: 60 dots at a density of 300 are 60 / 300 * 25.4 = 5.08 mm. A margin
    // equal to this value is accepted.
    check.printer_margin_mm = own / density * 25.4;
    if (mm < check.printer_margin_mm) {
      check.result = MarginCheck::kBelowPrinterMargin;
      return check;
    }
  }
  const bool horizontal = side == MarginSide::kLeft || side == MarginSide::kRight;
  const double other = horizontal ? (side == MarginSide::kLeft ? s.margin_right_mm : s.margin_left_mm)
                                  : (side == MarginSide::kTop ? s.margin_bottom_mm : s.margin_top_mm);
  const long long limit = horizontal ? d.page_width : d.page_height;
  // The sum is compared in whole dots and may equal the limit. At a density of 300, 10 mm + 15.4
  // mm gives 300 dots. With density 0 the sum is 0, so it fits.
  if (dots(mm + other, density) > limit) check.result = MarginCheck::kSumTooLarge;
  return check;
}

double sheet_length(const PrinterDefinition& d, std::uint16_t length, bool inch) {
  const double density = equalised_densities(d).horizontal;
  // Guards the division. Otherwise dots / density is inches: 3000 dots at 300 give 10, or 25.4 in
  // cm.
  if (density <= 0) return 0;
  return length / density * (inch ? 1.0 : 2.54);
}

PrinterSnapshot take_printer_snapshot(const PrinterSettings& settings, const Directories& directories) {
  return PrinterSnapshot{settings, directories.printers_dir};
}

// Fields are copied one by one instead of assigning the whole struct, so a setting that "ABBRUCH"
// must undo needs its own line here.
void restore_printer_snapshot(const PrinterSnapshot& snap, PrinterSettings& s, Directories& directories) {
  const PrinterSettings& o = snap.settings;
  s.printer_type = o.printer_type;
  s.port_number = o.port_number;
  s.redirect_to_file = o.redirect_to_file;
  s.half_vertical = o.half_vertical;
  s.half_horizontal = o.half_horizontal;
  s.inch_display = o.inch_display;
  s.fit_mode = o.fit_mode;
  s.one_per_page = o.one_per_page;
  s.gap_mm = o.gap_mm;
  s.bios_output = o.bios_output;
  s.margin_left_mm = o.margin_left_mm;
  s.margin_right_mm = o.margin_right_mm;
  s.margin_top_mm = o.margin_top_mm;
  s.margin_bottom_mm = o.margin_bottom_mm;
  s.print_scale_setting = o.print_scale_setting;
  s.line_thickness_factor = o.line_thickness_factor;
  s.printer_file_name = o.printer_file_name;
  directories.printers_dir = snap.printers_dir;
}

std::string printer_type_name(int type) {
  static const char* const kNames[] = {"Laser", "24-Nadel", "9-Nadel", "Plotter", "PostScr.", "PCX", "TIFF"};
  // PDF is tested first because it has no entry in kNames, which covers types 0 to 6.
  if (type == kTypePdf) return "PDF";
  return (type >= 0 && type <= 6) ? kNames[type] : "keiner";
}

std::string port_name(int port) {
  if (port >= 0 && port <= 3) return "LPT" + std::to_string(port + 1);
  return "PRN";
}

std::string fit_mode_text(FitMode mode) {
  switch (mode) {
    case FitMode::NIE: return "Nie anpassen";
    case FitMode::BLATT: return "Kleine auf Blattbreite";
    case FitMode::FRAGE: return "Bei Bedarf fragen";
    case FitMode::AUTO: return "Bei Bedarf automatisch";
    case FitMode::IMMER: break;
  }
  return "Immer automatisch";
}

}  // namespace tavo
