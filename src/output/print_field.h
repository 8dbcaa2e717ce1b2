#pragma once
// The raster print field: a monochrome bitmap stored as bands of 8 dot rows,
// one byte per column and band, bit 7 the top row of the band.
#include <cstdint>
#include <vector>

#include "platform/heap_budget.h"

namespace tavo {

enum DotMode : std::uint8_t {
  kDotSet = 0,
  kDotInvert = 1,
  kDotSetToo = 2,
  kDotClear = 4,
};

struct PrintField {
  std::uint16_t field_width = 0;
  std::uint16_t field_height = 0;   // 8 x the bands obtained
  std::size_t band_bytes = 0;       // bytes a band holds
  std::vector<std::vector<std::uint8_t>> bands;
  // Work buffers: one for laser, PCX and TIFF, three for the 9-pin printer,
  // none for the 24-pin printer. Empty when memory did not suffice.
  std::vector<std::vector<std::uint8_t>> work;
  bool field_exists = false;
  HeapReservation reservation;
};

// Bytes a band of a field `width` columns wide holds for `printer_type`:
// width + 1 for needle printers, width rounded up to a multiple of 8 for the
// types whose 8x8 blocks are turned.
std::size_t band_bytes_for(std::uint8_t printer_type, std::uint16_t width);

// Allocates the work buffers and then bands one by one until `height` rows
// (rounded up to whole bands) are covered or the heap budget runs out. With
// `rotated` width and height change roles. Without a single band nothing is
// kept and `field_exists` stays false.
void allocate_field(PrintField& field, std::uint8_t printer_type, std::uint32_t width,
                    std::uint32_t height, bool rotated);
void free_field(PrintField& field);

void clear_field(PrintField& field, std::uint8_t value);

// Sets (modes 0 and 2), inverts (1) or clears (4) the dot at field column x,
// row y; dots outside the field are ignored.
void dot(PrintField& field, std::int32_t x, std::int32_t y, std::uint8_t mode);
bool dot_is_set(const PrintField& field, std::int32_t x, std::int32_t y);

}  // namespace tavo
