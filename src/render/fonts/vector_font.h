#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/error_code.h"
#include "platform/heap_budget.h"

// The loaded stroke font (*.CHR): the whole file in one block, and the header
// values the measuring and drawing need.
//
// File layout (little-endian words): descriptive text ended by 0x1A within the
// first 128 bytes; behind it the header offset H, a 4-byte name and the data
// size D (H + D = file size). At H: the character count N (byte H+1), the
// first code F (H+4), the stroke data offset relative to H (word H+5), top
// (H+8) and bottom (H+10) as signed bytes; from H+16 N stroke offsets (words,
// relative to the stroke data), then N advance widths (bytes). A character is
// a run of two-byte commands: 7-bit signed x and y, opcode from the two high
// bits (0 end, 3 draw, 1 and 2 move), y upwards from the baseline.

namespace tavo {

inline constexpr std::size_t kMaxFontFileBytes = 30000;
inline constexpr std::size_t kMarkerSearchBytes = 128;
inline constexpr std::size_t kMaxFontNameLength = 80;

struct VectorFont {
  std::vector<std::uint8_t> data;  // the file, exactly as read
  HeapReservation memory;          // the budget held for `data`
  bool loaded = false;
  std::string file_name;  // path the font was loaded from, at most 80 characters
  int first = 0;          // F: code of the first character
  int count = 0;          // N: characters in the font
  int top = 0;            // baseline to the top, font units
  int bottom = 0;         // baseline to the bottom of the descenders (negative)
  std::size_t header = 0;       // H
  std::size_t strokes = 0;      // start of the stroke data in `data`
  int tab_unit = 0;             // widest advance among 'A'..'_'
  // The advance width of every code, from the table in `data` (see
  // advance_width); all 0 while no font is loaded.
  std::array<std::uint8_t, 256> advance{};
};

// Font height in font units.
inline int font_height(const VectorFont& font) { return font.top - font.bottom + 1; }

// Drops the loaded font and gives its block back.
void unload_font(VectorFont& font);

// Takes `bytes` (the whole file) as the font, validating it completely:
// 2003 without the marker, 2004 when H + D differs from the size, 2006 when the
// header or its tables, 2007 when a character's strokes lie outside the file
// or never end, 2001 when the budget has no block for it. On success the font
// is loaded under `name`; on failure no font is loaded.
[[nodiscard]] ErrorCode take_font_bytes(VectorFont& font, std::vector<std::uint8_t>&& bytes, const std::string& name);

// Index in the tables whose strokes draw `code`: c - F when F <= c and
// c - F + 2 < N, else 0 (so the last two characters draw as the first).
int stroke_index(const VectorFont& font, unsigned char code);

// Advance width of `code` in font units. Codes outside F .. F + N - 1 take the
// width of the first character, the same glyph whose strokes they draw.
// Inline: measuring calls it for every character.
inline int advance_width(const VectorFont& font, unsigned char code) { return font.advance[code]; }

// The stroke commands of `code`, from its first command up to the end of the
// block (the walker stops at the end command).
std::span<const std::uint8_t> glyph_commands(const VectorFont& font, unsigned char code);

// One decoded stroke command.
struct StrokeCommand {
  int op;  // 0 end, 1 or 2 move, 3 draw
  int x;
  int y;
};

inline StrokeCommand decode_stroke(std::uint8_t b1, std::uint8_t b2) {
  const auto seven = [](std::uint8_t b) { return (b & 0x40) ? (b & 0x7F) - 128 : (b & 0x7F); };
  return StrokeCommand{2 * (b1 >> 7) + (b2 >> 7), seven(b1), seven(b2)};
}

}  // namespace tavo
