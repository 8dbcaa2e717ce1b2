#pragma once
// Reading a printer definition file: the 24 entries in their fixed order, and
// the set-up that checks them and makes them the active definition.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "output/printer_definition.h"
#include "platform/error_code.h"

namespace tavo {

class DosTextReader;

// Reads the entries from an open definition file. Returns 0 when all 24
// entries were read, else the number of the line at which reading stopped
// (comment lines count; a missing line counts as an empty one).
int read_definition_entries(DosTextReader& reader, DefinitionEntries& entries);

// The type named in a type line (upper-cased), the first in table order;
// kNoPrinter when the line names none.
std::uint8_t type_from_line(std::string_view upper_line);

// A number entry's value: digits after optional leading blanks, 0..65535.
bool parse_definition_number(std::string_view text, std::uint16_t& value);

// Checks the entries and makes them the definition: type 7 and not ready
// first, then the sequences (6711 RESET or GRAFIK ENDE, 6712 RANDX, 6722
// RANDY, 6713-6716 the density sequences, 6717 NEUE SEITE), the densities
// (6724 when a full one is 0) and the page size (6720 width, 6721 height).
// On success the type is set and the printer is ready.
[[nodiscard]] ErrorCode setup_printer(const DefinitionEntries& entries, PrinterDefinition& definition);

}  // namespace tavo
