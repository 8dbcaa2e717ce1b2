/*
 * Packs the glyphs into a stroke font file in two passes. The first walks the codes in order,
 * collecting stroke bytes, start offsets and widths while tracking the height extremes; the second
 * lays out the text prefix, header and tables in front of those bytes. Range errors return before
 * the output buffer is touched, whereas the size error leaves it filled.
 */
#include "chr_writer.h"

#include <algorithm>

namespace hershey {

namespace {

constexpr std::size_t kHeaderOffset = 0x80;
constexpr int kPadding = 2;

// Low byte first; bits above 16 are dropped, which the file size limit keeps from mattering in a
// successful result.
void put_word(std::vector<std::uint8_t>& out, std::size_t at, std::size_t v) {
  out[at] = static_cast<std::uint8_t>(v & 0xFF);
  out[at + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
}

// One command: 7-bit x and y, the opcode in their high bits (move: x bit only).
void put_command(std::vector<std::uint8_t>& strokes, bool draw, int x, int y) {
  // Negative values keep their low seven bits: x = -3 gives 0x7D, stored as 0xFD. A move to 0,0
  // becomes 0x80 0x00, so it differs from the 0,0 pair ending a glyph.
  strokes.push_back(static_cast<std::uint8_t>(0x80 | (x & 0x7F)));
  strokes.push_back(static_cast<std::uint8_t>((draw ? 0x80 : 0) | (y & 0x7F)));
}

}  // namespace

bool write_chr(const std::array<Glyph, 256>& glyphs, const std::string& name4,
               const std::string& description, std::vector<std::uint8_t>& out, std::string& error) {
  const int count = 256 - kFirstCode + kPadding;
  std::vector<std::uint8_t> strokes;
  std::vector<std::size_t> offsets;
  std::vector<std::uint8_t> widths;
  int top = 0, bottom = 0;
  for (int i = 0; i < count; ++i) {
    const int code = kFirstCode + i;
    offsets.push_back(strokes.size());
    if (code > 255) {
      widths.push_back(0);
      strokes.push_back(0);
      strokes.push_back(0);
      continue;
    }
    const Glyph& g = glyphs[static_cast<std::size_t>(code)];
    const int width = g.right - g.left;
    if (width < 0 || width > 255) {
      error = "code " + std::to_string(code) + ": width out of range";
      return false;
    }
    widths.push_back(static_cast<std::uint8_t>(width));
    for (const Polyline& line : g.strokes) {
      for (std::size_t k = 0; k < line.size(); ++k) {
        const int x = line[k].x - g.left;
        // Flips the axis, so points above the baseline become positive.
        const int y = kBaseline - line[k].y;
        if (x < -64 || x > 63 || y < -64 || y > 63) {
          error = "code " + std::to_string(code) + ": point outside the 7-bit range";
          return false;
        }
        if (g.sets_height) {
          top = std::max(top, y);
          bottom = std::min(bottom, y);
        }
        put_command(strokes, k > 0, x, y);
      }
    }
    strokes.push_back(0);
    strokes.push_back(0);
  }

  // Signature and description, ended by 0x1A; then header offset, name, data size.
  out.assign(kHeaderOffset, 0);
  std::string text = "PK\x08\x08" + description + "\r\n";
  // With at most 100 bytes of text, the last field written below lands at byte 111, inside the
  // 128-byte prefix.
  if (text.size() > 100) text.resize(100);
  std::copy(text.begin(), text.end(), out.begin());
  std::size_t p = text.size();
  out[p++] = 0x1A;
  put_word(out, p, kHeaderOffset);
  for (std::size_t k = 0; k < 4; ++k) out[p + 2 + k] = static_cast<std::uint8_t>(k < name4.size() ? name4[k] : ' ');
  const std::size_t data_at = p + 6;
  out[p + 8] = 1;  // version 1.0, readable from 1.0
  out[p + 10] = 1;

  const std::size_t h = kHeaderOffset;
  // 16 header bytes plus a 2-byte offset and 1-byte width per entry: 226 entries give 694.
  const std::size_t tables = 16 + 3 * static_cast<std::size_t>(count);
  out.resize(h + tables, 0);
  out[h] = '+';
  put_word(out, h + 1, static_cast<std::size_t>(count));
  out[h + 4] = static_cast<std::uint8_t>(kFirstCode);
  put_word(out, h + 5, tables);
  out[h + 8] = static_cast<std::uint8_t>(static_cast<std::int8_t>(top));
  out[h + 10] = static_cast<std::uint8_t>(static_cast<std::int8_t>(bottom));
  for (int i = 0; i < count; ++i) {
    put_word(out, h + 16 + 2 * static_cast<std::size_t>(i), offsets[static_cast<std::size_t>(i)]);
    out[h + 16 + 2 * static_cast<std::size_t>(count) + static_cast<std::size_t>(i)] = widths[static_cast<std::size_t>(i)];
  }
  out.insert(out.end(), strokes.begin(), strokes.end());
  if (out.size() > kMaxChrBytes) {
    error = "font of " + std::to_string(out.size()) + " bytes is larger than 30000";
    return false;
  }
  // Filled in last, once the strokes are appended; the count excludes the prefix.
  put_word(out, data_at, out.size() - h);
  return true;
}

}  // namespace hershey
