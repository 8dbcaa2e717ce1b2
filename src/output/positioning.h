#pragma once
// Placing a structogram on the sheet: the left offset, the densities in force
// and the positioning sent before each structogram.
#include <cstdint>

#include "output/printer_state.h"
#include "platform/error_code.h"

namespace tavo {

struct Densities {
  std::uint16_t horizontal = 0;
  std::uint16_t vertical = 0;
};

// The half densities where the half switches are set, else the full ones.
Densities densities_in_force(const PrinterDefinition& definition, const PrinterSettings& mode);

struct EqualisedDensities {
  double horizontal = 0;
  double vertical = 0;
};
// The full densities as scaling sees them: one that is 0 or below 80 % of the
// other takes the other's value.
EqualisedDensities equalised_densities(const PrinterDefinition& definition);

// Dots (needle printers) or margin_density units (all other types) from the
// device's left margin to the document's left margin.
std::int32_t compute_left_offset(const PrinterDefinition& definition, double margin_left_mm);

// The document gap between two structograms, in dots.
std::uint16_t gap_dots(const PrinterDefinition& definition, double gap_mm);

// The structogram to be placed, as the print job knows it.
struct Placement {
  double print_scale = 4.0;   // dots per layout unit
  double layout_width = 0;    // layout extent, unrotated
  double layout_height = 0;
  bool rotated = false;
};

// Sends the positioning before a structogram and moves `page_pos` below the
// gap (or the top margin). Returns the first send error.
[[nodiscard]] ErrorCode position_structogram(PrinterState& printer, const PrinterSettings& settings,
                               const Placement& placement);

}  // namespace tavo
