#pragma once
// The byte-coded settings files in the start directory: system settings and
// printer settings, each in a colour and a monochrome variant.
#include <cstdint>
#include <string>
#include <vector>

#include "config/printer_settings.h"
#include "config/settings.h"
#include "platform/error_code.h"

namespace tavo {

// "TAVO_CS.CFG" / "TAVO_MS.CFG" and "TAVO_CP.CFG" / "TAVO_MP.CFG".
std::string system_settings_file_name(bool colour_display);
std::string printer_settings_file_name(bool colour_display);

// The fields in file order. Decoding a short image leaves the fields after
// its end as they were.
void decode_system_settings(const std::vector<std::uint8_t>& bytes, Settings& settings);
std::vector<std::uint8_t> encode_system_settings(const Settings& settings);
void decode_printer_settings(const std::vector<std::uint8_t>& bytes, PrinterSettings& settings);
std::vector<std::uint8_t> encode_printer_settings(const PrinterSettings& settings);

// The printer type byte: type + 1; 1..7 read as types 0..6, anything else
// as no printer (written as 8).
std::uint8_t printer_type_from_byte(std::uint8_t byte);
// The PDF file (type 8) is byte 10: bytes 0 and 9 keep meaning no printer.
inline constexpr std::uint8_t kPdfTypeByte = 10;
inline std::uint8_t printer_type_byte(std::uint8_t type) {
  return type == kPdfPrinterType ? kPdfTypeByte : static_cast<std::uint8_t>(type + 1);
}

// Reading: false (and nothing changed) when the file cannot be opened or read.
// Writing: 0 or the DOS error; the settings in memory stay as they are.
bool read_settings_bytes(const std::string& path, std::vector<std::uint8_t>& bytes);
[[nodiscard]] ErrorCode write_settings_bytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

bool read_system_settings_file(const std::string& start_dir, bool colour_display, Settings& settings);
[[nodiscard]] ErrorCode write_system_settings_file(const std::string& start_dir, bool colour_display, const Settings& settings);
bool read_printer_settings_file(const std::string& start_dir, bool colour_display, PrinterSettings& settings);
[[nodiscard]] ErrorCode write_printer_settings_file(const std::string& start_dir, bool colour_display,
                                      const PrinterSettings& settings);

}  // namespace tavo
