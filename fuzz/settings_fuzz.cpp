// The system and printer settings files: any bytes decode, and what was
// decoded encodes and decodes to the same bytes.
#include <cstdlib>
#include <vector>

#include "config/settings_files.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tavo::fuzz::start_input();
  const std::vector<std::uint8_t> bytes(data, data + size);
  tavo::Settings system;
  tavo::decode_system_settings(bytes, system);
  const std::vector<std::uint8_t> system_bytes = tavo::encode_system_settings(system);
  tavo::Settings system_again;
  tavo::decode_system_settings(system_bytes, system_again);
  if (tavo::encode_system_settings(system_again) != system_bytes) std::abort();

  tavo::PrinterSettings printer;
  tavo::decode_printer_settings(bytes, printer);
  const std::vector<std::uint8_t> printer_bytes = tavo::encode_printer_settings(printer);
  tavo::PrinterSettings printer_again;
  tavo::decode_printer_settings(printer_bytes, printer_again);
  if (tavo::encode_printer_settings(printer_again) != printer_bytes) std::abort();
  return 0;
}
