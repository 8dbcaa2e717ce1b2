#pragma once
// Monochrome PCX and TIFF files: their headers and the PCX row encoding. The
// rows themselves come from the print field.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/error_code.h"

namespace tavo {

struct PrintChannel;

inline constexpr std::size_t kPcxHeaderSize = 128;
inline constexpr std::size_t kTiffHeaderSize = 258;

using PcxHeader = std::array<std::uint8_t, kPcxHeaderSize>;
using TiffHeader = std::array<std::uint8_t, kTiffHeaderSize>;

// Bytes of one PCX row: (width - 1) div 8 + 1, rounded up to an even number.
std::uint16_t pcx_row_bytes(std::uint32_t width);
// Bytes of one TIFF row: (width - 1) div 8 + 1.
std::uint16_t tiff_row_bytes(std::uint32_t width);

PcxHeader pcx_header(std::uint32_t width, std::uint32_t height, std::uint16_t horizontal_dpi,
                     std::uint16_t vertical_dpi);
[[nodiscard]] ErrorCode write_pcx_header(PrintChannel& channel, const PcxHeader& header);

// One row run-length encoded: single bytes below 192 as they are, everything
// else as 192 + run length (1..63) followed by the byte.
std::string encode_pcx_row(std::string_view row);
[[nodiscard]] ErrorCode pcx_row(PrintChannel& channel, std::string_view row);

// The 13-entry directory of an uncompressed single-strip image whose data
// start right after the header.
TiffHeader tiff_header(std::uint32_t width, std::uint32_t height, std::uint16_t horizontal_dpi,
                       std::uint16_t vertical_dpi);
[[nodiscard]] ErrorCode write_tiff_header(PrintChannel& channel, const TiffHeader& header);

}  // namespace tavo

namespace tavo {

struct PrinterDefinition;
struct PrinterSettings;

// What the header of an image of W x H dots says. With half horizontal
// density the rows carry 2 x 2 blocks, so the header describes the image of
// half the width and height at the half densities; otherwise it has the full
// densities. Width, height and resolutions are exchanged for a rotated image.
struct ImageGeometry {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::uint16_t horizontal_dpi = 0;
  std::uint16_t vertical_dpi = 0;
};
ImageGeometry image_geometry(const PrinterDefinition& definition, const PrinterSettings& settings,
                             std::uint32_t width, std::uint32_t height, bool rotated);

// The PCX or TIFF header of the active definition's type; the I/O result.
[[nodiscard]] ErrorCode write_image_header(PrintChannel& channel, const PrinterDefinition& definition,
                             const PrinterSettings& settings, std::uint32_t width, std::uint32_t height,
                             bool rotated);

}  // namespace tavo
