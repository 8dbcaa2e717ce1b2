/*
 * Turns the raw bytes of a stroke font into a loaded font and answers which strokes draw a
 * character. Bytes pass through a budget reservation, then a parse that checks header, tables and
 * strokes before setting any derived field. Lookups afterwards index the block without checking
 * the tables again, so they rely on that parse. A failure at any stage ends with the font
 * unloaded.
 */
#include "render/fonts/vector_font.h"

#include <algorithm>

#include "render/fonts/font_errors.h"
#include "render/fonts/font_block.h"

namespace tavo {

namespace {

// Does no bounds check: the caller must know that at + 1 lies inside the block.
int word_at(const std::vector<std::uint8_t>& d, std::size_t at) { return d[at] | (d[at + 1] << 8); }

int signed_byte(std::uint8_t b) { return b >= 128 ? b - 256 : b; }

// Walks the commands from `at`; true when an end command comes before the block ends.
bool strokes_end(const std::vector<std::uint8_t>& d, std::size_t at) {
  // Needs a whole pair, so an odd last byte is never decoded and a start past the end gives false.
  for (; at + 1 < d.size(); at += 2) {
    if (decode_stroke(d[at], d[at + 1]).op == 0) return true;
  }
  return false;
}

[[nodiscard]] ErrorCode parse_block(VectorFont& font) {
  const std::vector<std::uint8_t>& d = font.data;
  const std::size_t size = d.size();
  const std::size_t search = std::min(size, kMarkerSearchBytes);
  const auto marker = std::find(d.begin(), d.begin() + static_cast<std::ptrdiff_t>(search), 0x1A);
  if (marker == d.begin() + static_cast<std::ptrdiff_t>(search)) return kFontNoMarker;
  const std::size_t p = static_cast<std::size_t>(marker - d.begin()) + 1;
  if (p + 8 > size) return kFontBadHeader;
  const std::size_t h = static_cast<std::size_t>(word_at(d, p));
  const std::size_t data_size = static_cast<std::size_t>(word_at(d, p + 6));
  if (h + data_size != size) return kFontSizeMismatch;

  if (h + 16 > size) return kFontBadHeader;
  const int n = d[h + 1];
  // Each character takes three table bytes, a two-byte offset and a one-byte width. Zero
  // characters are refused because index 0 is the fallback for codes outside the font.
  if (n == 0 || h + 16 + 3 * static_cast<std::size_t>(n) > size) return kFontBadHeader;
  const std::size_t strokes = h + static_cast<std::size_t>(word_at(d, h + 5));
  if (strokes >= size) return kFontBadHeader;
  for (int i = 0; i < n; ++i) {
    const std::size_t at = strokes + static_cast<std::size_t>(word_at(d, h + 16 + 2 * static_cast<std::size_t>(i)));
    if (!strokes_end(d, at)) return kFontBadStrokes;
  }

  font.header = h;
  font.count = n;
  font.first = d[h + 4];
  font.strokes = strokes;
  font.top = signed_byte(d[h + 8]);
  font.bottom = signed_byte(d[h + 10]);
  font.loaded = true;
  for (int c = 0; c < 256; ++c) {
    int i = c - font.first;
    if (i < 0 || i >= font.count) i = 0;
    font.advance[static_cast<std::size_t>(c)] = d[h + 16 + 2 * static_cast<std::size_t>(n) + static_cast<std::size_t>(i)];
  }
  int unit = 0;
  // Must follow the loop above, since advance_width reads the table it fills.
  for (int c = 'A'; c <= '_'; ++c) unit = std::max(unit, advance_width(font, static_cast<unsigned char>(c)));
  font.tab_unit = unit;
  return kOk;
}

}  // namespace

void unload_font(VectorFont& font) {
  font.loaded = false;
  font.data.clear();
  // clear() alone keeps the capacity; this asks for the memory itself back before the reservation
  // is dropped.
  font.data.shrink_to_fit();
  font.memory.clear();
  font.file_name.clear();
  font.first = font.count = font.top = font.bottom = font.tab_unit = 0;
  font.header = font.strokes = 0;
  font.advance.fill(0);
}

ErrorCode reserve_font_block(VectorFont& font, std::size_t bytes) {
  if (heap_budget().largest_free_block() < bytes) return kFontNoMemory;
  if (!font.memory.resize(bytes)) return kFontNoMemory;
  return kOk;
}

ErrorCode parse_font_block(VectorFont& font, const std::string& name) {
  const ErrorCode error = parse_block(font);
  if (error != kOk) {
    unload_font(font);
    return error;
  }
  font.file_name = name.substr(0, kMaxFontNameLength);
  return kOk;
}

ErrorCode take_font_bytes(VectorFont& font, std::vector<std::uint8_t>&& bytes, const std::string& name) {
  // Dropping the old font first frees its budget for the new one, but a failed load then leaves
  // neither.
  unload_font(font);
  if (bytes.size() > kMaxFontFileBytes) return kFontTooLarge;
  const ErrorCode error = reserve_font_block(font, bytes.size());
  if (error != kOk) return error;
  font.data = std::move(bytes);
  return parse_font_block(font, name);
}

int stroke_index(const VectorFont& font, unsigned char code) {
  const int i = code - font.first;
  // With first 32 and count 10, code 39 gives 7, while 40 and 41 give 0.
  return (i >= 0 && i + 2 < font.count) ? i : 0;
}

// The span points into the font's data, so it must not be used after the font is unloaded or
// replaced.
std::span<const std::uint8_t> glyph_commands(const VectorFont& font, unsigned char code) {
  if (!font.loaded) return {};
  const std::size_t i = static_cast<std::size_t>(stroke_index(font, code));
  const std::size_t at = font.strokes + static_cast<std::size_t>(word_at(font.data, font.header + 16 + 2 * i));
  if (at >= font.data.size()) return {};
  return std::span<const std::uint8_t>(font.data).subspan(at);
}

}  // namespace tavo
