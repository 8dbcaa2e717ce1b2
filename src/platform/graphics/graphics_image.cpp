// get_image / put_image in the planar image format of the EGA/VGA BGI.
#include <algorithm>
#include <cstdlib>

#include "platform/graphics/graphics_internal.h"

namespace tavo {

using namespace graphics_detail;

namespace {

// Copies screen rectangles into byte buffers and draws them back with a choice of raster
// operations. A buffer holds width - 1 and height - 1 as two low-byte-first pairs, then for each
// row one bit row per colour plane, then two spare bytes. image_size gives the length get_image
// demands. The plane count comes from the current mode and is not stored, so an image only reads
// back correctly in a mode with as many planes.
int planes_of(const Graphics& g) {
  if (g.screen.max_colour <= 1) return 1;
  if (g.screen.max_colour <= 3) return 2;
  return 4;
}

std::size_t data_bytes(int planes, int w, int h) {
  // Each plane's row is padded to whole bytes: 10 by 3 pixels in 4 planes take 3 * 4 * 2 = 24
  // bytes, and image_size makes that 30.
  return static_cast<std::size_t>(h) * static_cast<std::size_t>(planes) * static_cast<std::size_t>((w + 7) / 8);
}

constexpr std::size_t kHeader = 4;
constexpr std::size_t kReserved = 2;

}  // namespace

unsigned image_size(Graphics& g, int x1, int y1, int x2, int y2) {
  const int w = std::abs(x2 - x1) + 1, h = std::abs(y2 - y1) + 1;
  const std::size_t size = kHeader + data_bytes(planes_of(g), w, h) + kReserved;
  // Sizes must fit 16 bits; 0 marks the failure, and get_image relies on it.
  if (size > 0xFFFF) {
    g.result = grError;
    return 0;
  }
  return static_cast<unsigned>(size);
}

void get_image(Graphics& g, int x1, int y1, int x2, int y2, std::span<std::uint8_t> buffer) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  const unsigned size = image_size(g, x1, y1, x2, y2);
  if (size == 0 || buffer.size() < size) {
    g.result = grError;
    return;
  }
  const int w = x2 - x1 + 1, h = y2 - y1 + 1, planes = planes_of(g), bpr = (w + 7) / 8;
  buffer[0] = static_cast<std::uint8_t>((w - 1) & 0xFF);
  buffer[1] = static_cast<std::uint8_t>((w - 1) >> 8);
  buffer[2] = static_cast<std::uint8_t>((h - 1) & 0xFF);
  buffer[3] = static_cast<std::uint8_t>((h - 1) >> 8);
  // The pixel loop only sets bits, so old contents must be cleared first. This also zeroes the two
  // spare bytes.
  std::fill(buffer.begin() + kHeader, buffer.begin() + size, 0);
  std::uint8_t* out = buffer.data() + kHeader;
  for (int r = 0; r < h; ++r)
    for (int c = 0; c < w; ++c) {
      const int v = g.screen.get(g.view.x1 + x1 + c, g.view.y1 + y1 + r);
      // Bit p of the colour goes to plane p. With 10 pixels a row and 4 planes, row 1, column 9,
      // plane 2 lands in byte (4 + 2) * 2 + 1 = 13 under mask 0x40.
      for (int p = 0; p < planes; ++p)
        if (v & (1 << p))
          out[static_cast<std::size_t>((r * planes + p) * bpr + c / 8)] |= static_cast<std::uint8_t>(0x80u >> (c & 7));
    }
}

void put_image(Graphics& g, int x, int y, std::span<const std::uint8_t> buffer, int op) {
  if (buffer.size() < kHeader || op < kCopyPut || op > kNotPut) {
    g.result = grError;
    return;
  }
  const int w = (buffer[0] | (buffer[1] << 8)) + 1, h = (buffer[2] | (buffer[3] << 8)) + 1;
  const int planes = planes_of(g), bpr = (w + 7) / 8;
  // The header's own dimensions decide how much is read, so they are checked against the buffer
  // first; the spare bytes are not required.
  if (buffer.size() < kHeader + data_bytes(planes, w, h)) {
    g.result = grError;
    return;
  }
  const ClipRect clip = clip_rect(g);
  const std::uint8_t* in = buffer.data() + kHeader;
  const int mask = g.screen.max_colour;
  for (int r = 0; r < h; ++r) {
    const int sy = g.view.y1 + y + r;
    // Clipped rows and columns are skipped while r and c keep counting, so the visible part stays
    // aligned with its data.
    if (sy < clip.y1 || sy > clip.y2) continue;
    for (int c = 0; c < w; ++c) {
      const int sx = g.view.x1 + x + c;
      if (sx < clip.x1 || sx > clip.x2) continue;
      int v = 0;
      for (int p = 0; p < planes; ++p)
        if (in[static_cast<std::size_t>((r * planes + p) * bpr + c / 8)] & (0x80u >> (c & 7))) v |= 1 << p;
      std::uint8_t& d = g.screen.row(sy)[sx];
      switch (op) {
        case kCopyPut: d = static_cast<std::uint8_t>(v); break;
        case kXorPut: d = static_cast<std::uint8_t>(d ^ v); break;
        case kOrPut: d = static_cast<std::uint8_t>(d | v); break;
        case kAndPut: d = static_cast<std::uint8_t>(d & v); break;
        // Only kNotPut is left here. The mask keeps the result among the mode's colours: 5 becomes
        // 10 when max_colour is 15.
        default: d = static_cast<std::uint8_t>(~v & mask); break;
      }
    }
  }
}

}  // namespace tavo
