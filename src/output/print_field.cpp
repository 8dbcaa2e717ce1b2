/*
 * Allocates, clears and frees the raster field and sets or tests single dots in it. allocate_field
 * drops the old field first and then takes memory from the budget piece by piece, so a short
 * budget gives a lower field before it gives none. dot and dot_is_set compare against field_width
 * and field_height, which stay 0 until an allocation succeeds, so on an empty field the first does
 * nothing and the second returns false.
 */
#include "output/print_field.h"

#include <algorithm>

#include "output/printer_definition.h"

namespace tavo {

namespace {

constexpr std::uint32_t kMaxDimension = 0xFFFF;

}  // namespace

// Width 13 gives 14 bytes for a needle printer and (13 + 7) / 8 * 8 = 16 for the other types.
std::size_t band_bytes_for(std::uint8_t printer_type, std::uint16_t width) {
  if (is_needle_printer(printer_type)) return std::size_t{width} + 1;
  return (std::size_t{width} + 7) / 8 * 8;
}

void allocate_field(PrintField& field, std::uint8_t printer_type, std::uint32_t width,
                    std::uint32_t height, bool rotated) {
  free_field(field);
  // The exchange comes before the limits because width and height have different ones.
  if (rotated) std::swap(width, height);
  width = std::min(width, kMaxDimension);
  // 65528 rows make 8191 full bands, so the bands times 8 still fit the 16-bit field_height.
  height = std::min(height, kMaxDimension - 7);
  if (width == 0 || height == 0) return;

  const auto field_width = static_cast<std::uint16_t>(width);
  const std::size_t band_bytes = band_bytes_for(printer_type, field_width);
  std::size_t buffers = 0;
  std::size_t buffer_bytes = 0;
  if (printer_type == kTypeNeedle9) {
    buffers = 3;
    buffer_bytes = std::size_t{field_width} + 1;
  } else if (!is_needle_printer(printer_type)) {
    buffers = 1;
    buffer_bytes = band_bytes + 16;
  }
  // A refused reservation leaves work empty, and the bands are still tried.
  if (buffers > 0 && field.reservation.resize(buffers * buffer_bytes)) {
    field.work.assign(buffers, std::vector<std::uint8_t>(buffer_bytes, 0));
  }

  const std::uint32_t wanted = (height + 7) / 8;
  for (std::uint32_t band = 0; band < wanted; ++band) {
    // The budget is asked before the band is created; the first refusal ends the loop with the
    // bands obtained so far.
    if (!field.reservation.resize(field.reservation.bytes() + band_bytes)) break;
    field.bands.emplace_back(band_bytes, 0);
  }
  if (field.bands.empty()) {
    free_field(field);
    return;
  }
  field.field_width = field_width;
  field.field_height = static_cast<std::uint16_t>(field.bands.size() * 8);
  field.band_bytes = band_bytes;
  field.field_exists = true;
}

void free_field(PrintField& field) {
  // clear alone would keep the capacity, so shrink_to_fit follows to ask for the memory back.
  field.bands.clear();
  field.bands.shrink_to_fit();
  field.work.clear();
  field.work.shrink_to_fit();
  field.reservation.clear();
  field.field_width = 0;
  field.field_height = 0;
  field.band_bytes = 0;
  field.field_exists = false;
}

void clear_field(PrintField& field, std::uint8_t value) {
  for (auto& band : field.bands) std::fill(band.begin(), band.end(), value);
}

void dot(PrintField& field, std::int32_t x, std::int32_t y, std::uint8_t mode) {
  if (x < 0 || y < 0 || x >= field.field_width || y >= field.field_height) return;
  std::uint8_t& cell = field.bands[static_cast<std::size_t>(y / 8)][static_cast<std::size_t>(x)];
  // Row 10 lies in band 1 at 10 % 8 = 2, which gives the mask 0x20.
  const auto mask = static_cast<std::uint8_t>(0x80 >> (y % 8));
  switch (mode) {
    case kDotInvert: cell ^= mask; break;
    case kDotClear: cell &= static_cast<std::uint8_t>(~mask); break;
    default: cell |= mask; break;
  }
}

bool dot_is_set(const PrintField& field, std::int32_t x, std::int32_t y) {
  if (x < 0 || y < 0 || x >= field.field_width || y >= field.field_height) return false;
  return (field.bands[static_cast<std::size_t>(y / 8)][static_cast<std::size_t>(x)] &
          (0x80 >> (y % 8))) != 0;
}

}  // namespace tavo
