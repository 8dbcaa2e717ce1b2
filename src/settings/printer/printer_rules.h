#pragma once
// The rules of the printer settings dialog, without the screen: cycling the
// densities, the fit mode and the port, checking a margin, and the copy that
// "ABBRUCH" restores.
#include <string>

#include "config/directories.h"
#include "config/printer_settings.h"
#include "output/printer_definition.h"

namespace tavo {

// The next density combination of the resolution field.
void cycle_resolution(const PrinterDefinition& definition, PrinterSettings& settings);

// 0 -> 1 -> 2 -> 3 -> 4 -> 0; from 4 to 0 the magnification becomes the full
// horizontal density / 90 (when the definition has one).
void advance_fit_mode(const PrinterDefinition& definition, PrinterSettings& settings);

// BIOS <-> DOS; BIOS cannot use PRN (port 4 becomes 0).
void toggle_bios_output(PrinterSettings& settings);
// 0..3 with the BIOS, 0..4 with DOS.
void cycle_port(PrinterSettings& settings);
// Disk <-> printer; stays on disk for PCX and TIFF.
void toggle_redirection(PrinterSettings& settings);

enum class MarginSide { kLeft, kRight, kTop, kBottom };

struct MarginCheck {
  enum Result { kFits, kBelowPrinterMargin, kSumTooLarge } result = kFits;
  double printer_margin_mm = 0;  // the printer's own margin of that side
};

// Whether `mm` may become the margin of `side`: not below the printer's
// unprintable margin, and the two margins of an axis within the sheet. Without
// a printer every value fits.
MarginCheck check_margin(const PrinterDefinition& definition, const PrinterSettings& settings, MarginSide side,
                         double mm);

double& margin_of(PrinterSettings& settings, MarginSide side);

// The sheet size in cm (or inch): dots / equalised horizontal density.
double sheet_length(const PrinterDefinition& definition, std::uint16_t dots, bool inch);

// What "ABBRUCH" brings back.
struct PrinterSnapshot {
  PrinterSettings settings;
  std::string printers_dir;
};
PrinterSnapshot take_printer_snapshot(const PrinterSettings& settings, const Directories& directories);
// The listed values back; the other settings keep what the dialog made of them.
void restore_printer_snapshot(const PrinterSnapshot& snapshot, PrinterSettings& settings, Directories& directories);

// "Laser", "24-Nadel", ... "keiner".
std::string printer_type_name(int type);
// "LPT1".."LPT4", "PRN".
std::string port_name(int port);
// "Nie anpassen" ... "Immer automatisch".
std::string fit_mode_text(FitMode mode);

}  // namespace tavo
