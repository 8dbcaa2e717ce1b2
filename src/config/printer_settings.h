#pragma once
// The printer settings with their defaults. Several of them also travel in
// structogram files.
#include <cstdint>
#include <string>

namespace tavo {

// ANPASSUNG: fitting structograms to the page.
enum class FitMode : std::uint8_t {
  NIE = 0,    // "Nie anpassen"
  BLATT = 1,  // "Kleine auf Blattbreite"
  FRAGE = 2,  // "Bei Bedarf fragen"
  AUTO = 3,   // "Bei Bedarf automatisch"
  IMMER = 4,  // "Immer automatisch"
};

// Printer types of the printer definitions; 7 is "no printer".
inline constexpr std::uint8_t kNoPrinter = 7;
inline constexpr std::uint8_t kPdfPrinterType = 8;  // the PDF file, beyond "no printer"
inline constexpr std::size_t kMaxPrinterFileNameLength = 12;

struct PrinterSettings {
  double print_scale_setting = 4.00;  // AUSDRUCKSVERGRÖßERUNG
  FitMode fit_mode = FitMode::NIE;    // ANPASSUNG
  bool half_vertical = false;
  bool half_horizontal = false;
  std::uint8_t printer_type = kNoPrinter;  // 0 laser ... 6 TIFF, 7 none, 8 PDF file
  double line_thickness_factor = 1.00;     // LINIENDICKE
  double margin_left_mm = 20.00;           // RAND LINKS
  double margin_right_mm = 20.00;          // RAND RECHTS
  double margin_top_mm = 20.00;            // RAND OBEN
  double margin_bottom_mm = 20.00;         // RAND UNTEN
  bool one_per_page = false;               // NEUE SEITE
  bool bios_output = true;
  bool inch_display = false;
  std::string printer_file_name;  // at most 12 characters
  std::uint8_t port_number = 0;   // 0..3 LPT1..LPT4, 4 PRN
  bool redirect_to_file = false;
  // ABSTAND: only structogram files carry it, never the settings file.
  double gap_mm = 5.00;
};

}  // namespace tavo
