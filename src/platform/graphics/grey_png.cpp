/*
 * Turns a buffer of ink values into a greyscale PNG held in memory, at one or four bits a pixel.
 * libpng hands its output to a callback that appends to a string, so no file is involved. Ink is
 * inverted on the way, because PNG grey rises towards white while ink rises towards black. The
 * caller's string is replaced only after the last chunk is written, so a failed call leaves it as
 * it was.
 */
#include "platform/graphics/grey_png.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace tavo {

namespace {

constexpr ErrorCode kWriteFault = 29;
constexpr double kMetresPerInch = 0.0254;

void append(png_structp png, png_bytep data, png_size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

void no_flush(png_structp /*png*/) {}

// The four-bit grey of each ink value: 15 paper, 0 black.
constexpr std::array<std::uint8_t, 256> kGrey = [] {
  std::array<std::uint8_t, 256> grey{};
  // Adding 127 before the division rounds to the nearest step: ink 128 gives 2047 / 255 = 8, hence
  // grey 7.
  for (int ink = 0; ink < 256; ++ink) grey[ink] = static_cast<std::uint8_t>(15 - (ink * 15 + 127) / 255);
  return grey;
}();

}  // namespace

ErrorCode encode_grey_png(const std::uint8_t* ink, int width, int height, std::ptrdiff_t stride,
                          double pixels_per_inch, int bits, std::string& out) {
  if (width <= 0 || height <= 0 || (bits != 1 && bits != 4)) return kWriteFault;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return kWriteFault;
  }
  // Sixteen greys are plenty for the edges of black lines, and half the
  // bytes of eight bits to compress.
  std::vector<png_byte> row((static_cast<std::size_t>(width) * bits + 7) / 8);
  std::string bytes;
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return kWriteFault;
  }
  png_set_write_fn(png, &bytes, append, no_flush);
  // A drawing is mostly paper: runs compress well at zlib's fastest level,
  // and the rows are taken as they are.
  png_set_compression_level(png, Z_BEST_SPEED);
  png_set_compression_strategy(png, Z_RLE);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), bits, PNG_COLOR_TYPE_GRAY,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // pHYs counts whole pixels per metre, so 300 pixels per inch is stored as 11811.
  const auto per_metre = static_cast<png_uint_32>(std::lround(pixels_per_inch / kMetresPerInch));
  png_set_pHYs(png, info, per_metre, per_metre, PNG_RESOLUTION_METER);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* from = ink + y * stride;
    if (bits == 1) {
      // The buffer is reused, so each row restarts as all white and only black pixels clear their
      // bit: x = 10 clears 0x20 in byte 1.
      std::fill(row.begin(), row.end(), png_byte{0xFF});
      for (int x = 0; x < width; ++x) {
        if (from[x] >= 128) row[static_cast<std::size_t>(x / 8)] &= static_cast<png_byte>(~(0x80u >> (x % 8)));
      }
    } else {
      for (int x = 0; x + 1 < width; x += 2) {
        row[static_cast<std::size_t>(x / 2)] = static_cast<png_byte>(kGrey[from[x]] << 4 | kGrey[from[x + 1]]);
      }
      // The pair loop stops short of an odd last pixel; with width 5, pixel 4 goes into the high
      // half of byte 2.
      if (width % 2 != 0) row[static_cast<std::size_t>(width / 2)] = static_cast<png_byte>(kGrey[from[width - 1]] << 4);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  out = std::move(bytes);
  return 0;
}

}  // namespace tavo
