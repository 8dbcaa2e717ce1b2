#pragma once
// The active printer definition, read from a *.PRT file.
#include <cstdint>
#include <string>

#include "config/printer_settings.h"

namespace tavo {

// The device types; kNoPrinter (7) comes with the printer settings.

enum PrinterType : std::uint8_t {
  kTypeLaser = 0,
  kTypeNeedle24 = 1,
  kTypeNeedle9 = 2,
  kTypePlotter = 3,
  kTypePostScript = 4,
  kTypePcx = 5,
  kTypeTiff = 6,
  // 7 is kNoPrinter.
  kTypePdf = kPdfPrinterType,  // PDF file: each sheet a page, drawn by the vector output
};

inline constexpr std::size_t kNameLineLength = 24;
inline constexpr std::size_t kLongSequenceLength = 255;   // RESET, NEUE SEITE
inline constexpr std::size_t kShortSequenceLength = 32;   // all other sequences
inline constexpr std::size_t kOutputMaskLength = 5;
inline constexpr std::size_t kPrinterFileNameLength = 12;

// The 24 entries of a definition file, in their order there. Sequences hold
// decoded bytes; placeholders ("&&&&", ...) stay as text until they are
// expanded at output time.
struct DefinitionEntries {
  std::uint8_t printer_type = kNoPrinter;
  std::string name_line_1;
  std::string name_line_2;
  std::uint16_t page_width = 0;
  std::uint16_t page_height = 0;
  std::uint16_t margin_top = 0;
  std::uint16_t margin_bottom = 0;
  std::uint16_t margin_left = 0;
  std::uint16_t margin_right = 0;
  std::string reset_seq;
  std::string margin_x_seq;
  std::string margin_y_seq;
  std::string full_vertical_seq;
  std::string half_vertical_seq;
  std::string full_horizontal_seq;
  std::string half_horizontal_seq;
  std::string end_graphics_seq;
  std::string new_page_seq;
  std::uint16_t density_full_vertical = 0;
  std::uint16_t density_half_vertical = 0;
  std::uint16_t density_full_horizontal = 0;
  std::uint16_t density_half_horizontal = 0;
  std::uint16_t margin_density = 0;
  std::string output_mask;
};

// The active definition: the entries as the set-up accepted them, and the
// file they came from.
struct PrinterDefinition : DefinitionEntries {
  bool printer_ready = false;
  std::string printer_file_name;
};

constexpr bool is_needle_printer(std::uint8_t type) {
  return type == kTypeNeedle24 || type == kTypeNeedle9;
}
constexpr bool is_image_file(std::uint8_t type) { return type == kTypePcx || type == kTypeTiff; }
constexpr bool is_plotting(std::uint8_t type) { return type == kTypePlotter || type == kTypePostScript; }
// The types that draw into the raster print field.
constexpr bool draws_into_field(std::uint8_t type) {
  return type == kTypeLaser || is_needle_printer(type) || is_image_file(type);
}
// A type that a definition can name: 0 to 6 and the PDF file.
constexpr bool is_printer_type(std::uint8_t type) { return type < kNoPrinter || type == kTypePdf; }
// The types whose output always goes to a file.
constexpr bool writes_file_only(std::uint8_t type) { return is_image_file(type) || type == kTypePdf; }

}  // namespace tavo
