/*
 * Builds the headers of monochrome PCX and TIFF files as fixed byte arrays, sends them to the
 * print channel and packs PCX rows. write_image_header ties the parts together: image_geometry
 * works out size and densities, the header function for the type fills the array, and the result
 * is sent. The header has to go out before any row, since the TIFF directory gives the image data
 * a fixed place right behind it.
 */
#include "output/image_files.h"

#include <algorithm>
#include <cstring>

#include "config/printer_settings.h"
#include "output/print_channel.h"
#include "output/printer_definition.h"

namespace tavo {

namespace {

constexpr std::string_view kIdentification = "TAVO from MERVA";

template <std::size_t N>
void put16(std::array<std::uint8_t, N>& out, std::size_t at, std::uint32_t value) {
  out[at] = static_cast<std::uint8_t>(value & 0xFF);
  out[at + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

// Both helpers store the low byte first, whatever the machine's own order: 0x12345678 becomes 78
// 56 34 12.
template <std::size_t N>
void put32(std::array<std::uint8_t, N>& out, std::size_t at, std::uint32_t value) {
  put16(out, at, value & 0xFFFF);
  put16(out, at + 2, value >> 16);
}

// The view points into the array and is valid only as long as the array lives.
template <std::size_t N>
std::string_view bytes_of(const std::array<std::uint8_t, N>& data) {
  return {reinterpret_cast<const char*>(data.data()), data.size()};
}

}  // namespace

std::uint16_t pcx_row_bytes(std::uint32_t width) {
  const std::uint32_t bytes = tiff_row_bytes(width);
  // 17 dots need 3 bytes and get 4. The cap is 0xFFFE because 0xFFFF would round up to 65536,
  // which does not fit into 16 bits.
  return static_cast<std::uint16_t>(std::min<std::uint32_t>((bytes + 1) / 2 * 2, 0xFFFE));
}

std::uint16_t tiff_row_bytes(std::uint32_t width) {
  // Handled apart because width - 1 would wrap round to a huge number.
  if (width == 0) return 1;
  return static_cast<std::uint16_t>(std::min<std::uint32_t>((width - 1) / 8 + 1, 0xFFFF));
}

PcxHeader pcx_header(std::uint32_t width, std::uint32_t height, std::uint16_t horizontal_dpi,
                     std::uint16_t vertical_dpi) {
  PcxHeader h{};
  const std::uint16_t row_bytes = pcx_row_bytes(width);
  h[0] = 10;
  h[1] = 5;
  // Marks the rows as run-length encoded, so they have to pass through encode_pcx_row.
  h[2] = 1;
  h[3] = 1;
  // The right edge covers the padded row, not the bare width: 17 dots make 4 bytes and an edge of
  // 31.
  put16(h, 8, 8u * row_bytes - 1);
  put16(h, 10, height == 0 ? 0 : height - 1);
  put16(h, 12, horizontal_dpi);
  put16(h, 14, vertical_dpi);
  // Colour map: black, white, then the identification padded with blanks.
  h[19] = h[20] = h[21] = 255;
  std::fill(h.begin() + 22, h.begin() + 64, static_cast<std::uint8_t>(' '));
  std::memcpy(h.data() + 22, kIdentification.data(), kIdentification.size());
  h[64] = 0;
  h[65] = 1;
  put16(h, 66, row_bytes);
  put16(h, 68, 2992);
  return h;
}

ErrorCode write_pcx_header(PrintChannel& channel, const PcxHeader& header) {
  return send(channel, bytes_of(header), true);
}

std::string encode_pcx_row(std::string_view row) {
  std::string out;
  out.reserve(row.size() + row.size() / 4 + 2);
  std::size_t i = 0;
  while (i < row.size()) {
    const char value = row[i];
    std::size_t run = 1;
    while (i + run < row.size() && row[i + run] == value) ++run;
    i += run;
    // Leaves a rest of 1 to 63, never 0. 70 bytes of 255 become the pairs 255 255 and 199 255, the
    // second count being 192 + 7.
    for (; run > 63; run -= 63) {
      out += static_cast<char>(255);
      out += value;
    }
    // A single byte from 192 up would be read as a count, so it goes out as a run of one, with 193
    // before it.
    if (run == 1 && static_cast<unsigned char>(value) < 192) {
      out += value;
    } else {
      out += static_cast<char>(192 + run);
      out += value;
    }
  }
  return out;
}

ErrorCode pcx_row(PrintChannel& channel, std::string_view row) {
  return send(channel, encode_pcx_row(row), true);
}

TiffHeader tiff_header(std::uint32_t width, std::uint32_t height, std::uint16_t horizontal_dpi,
                       std::uint16_t vertical_dpi) {
  TiffHeader h{};
  h[0] = 'I';
  h[1] = 'I';
  put16(h, 2, 42);
  put32(h, 4, 8);
  put16(h, 8, 13);
  struct Entry {
    std::uint16_t tag;
    std::uint16_t type;
    std::uint32_t count;
    std::uint32_t value;
  };
  // The offsets follow from the layout: 13 entries of 12 bytes from 10 end at 166, the closing
  // link takes 4, the two resolutions stand at 170 and 178, and the text at 186 with its 72 bytes
  // ends at 258, where the image begins. Another entry would move all of these. TIFF wants the
  // tags in ascending order.
  const Entry entries[13] = {
      {254, 4, 1, 0},        {256, 4, 1, width},   {257, 4, 1, height}, {258, 3, 1, 1},
      {259, 3, 1, 1},        {262, 3, 1, 1},       {273, 4, 1, 258},    {277, 3, 1, 1},
      {278, 4, 1, height},   {282, 5, 1, 170},     {283, 5, 1, 178},    {296, 3, 1, 2},
      {305, 2, 72, 186},
  };
  std::size_t at = 10;
  for (const Entry& e : entries) {
    put16(h, at, e.tag);
    put16(h, at + 2, e.type);
    put32(h, at + 4, e.count);
    // A short value stands left-justified in its four bytes.
    if (e.type == 3) {
      put16(h, at + 8, e.value);
    } else {
      put32(h, at + 8, e.value);
    }
    at += 12;
  }
  put32(h, 166, 0);
  // Resolutions are fractions, here the density over 1.
  put32(h, 170, horizontal_dpi);
  put32(h, 174, 1);
  put32(h, 178, vertical_dpi);
  put32(h, 182, 1);
  // 71 blanks and the closing zero make up the 72 bytes stated for the text.
  std::fill(h.begin() + 186, h.begin() + 257, static_cast<std::uint8_t>(' '));
  std::memcpy(h.data() + 186, kIdentification.data(), kIdentification.size());
  h[257] = 0;
  return h;
}

ErrorCode write_tiff_header(PrintChannel& channel, const TiffHeader& header) {
  return send(channel, bytes_of(header), true);
}

}  // namespace tavo

namespace tavo {

ImageGeometry image_geometry(const PrinterDefinition& d, const PrinterSettings& settings, std::uint32_t width,
                             std::uint32_t height, bool rotated) {
  ImageGeometry g;
  if (rotated) std::swap(width, height);
  std::uint16_t horizontal = d.density_full_horizontal;
  std::uint16_t vertical = d.density_full_vertical;
  if (rotated) std::swap(horizontal, vertical);
  g.width = width;
  g.height = height;
  g.horizontal_dpi = horizontal;
  g.vertical_dpi = vertical;
  if (settings.half_horizontal) {
    // Rounded up so that an odd last column or row keeps its block: 5 dots become 3.
    g.width = (width + 1) / 2;
    g.height = (height + 1) / 2;
    // Read afresh from the definition, so these need their own exchange when rotated. The
    // substitute for a missing vertical value is chosen before it, while the axes are still
    // upright.
    std::uint16_t half_h = d.density_half_horizontal;
    std::uint16_t half_v = d.density_half_vertical != 0 ? d.density_half_vertical
                                                        : static_cast<std::uint16_t>(d.density_full_vertical / 2);
    if (rotated) std::swap(half_h, half_v);
    g.horizontal_dpi = half_h;
    g.vertical_dpi = half_v;
  }
  return g;
}

ErrorCode write_image_header(PrintChannel& channel, const PrinterDefinition& d, const PrinterSettings& settings,
                             std::uint32_t width, std::uint32_t height, bool rotated) {
  const ImageGeometry g = image_geometry(d, settings, width, height, rotated);
  if (d.printer_type == kTypePcx) {
    return write_pcx_header(channel, pcx_header(g.width, g.height, g.horizontal_dpi, g.vertical_dpi));
  }
  // Every type other than PCX ends up here, so the caller has to make sure that an image type is
  // active.
  return write_tiff_header(channel, tiff_header(g.width, g.height, g.horizontal_dpi, g.vertical_dpi));
}

}  // namespace tavo
