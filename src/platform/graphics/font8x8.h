#pragma once
#include <array>
#include <cstdint>

// The 8x8 character set of code page 437, all 256 glyphs: 8 bytes a glyph,
// one per row from the top, bit 7 the leftmost pixel. Generated at build time
// (tools/font8x8) from the Debian console font and the project's own glyphs.

namespace tavo {

inline constexpr int kGlyphBytes = 8;

// All 256 glyphs, 2048 bytes: what the BGI's 8x8 font and the video BIOS
// character generator (8x8 set) hold.
const std::array<std::uint8_t, 256 * kGlyphBytes>& font8x8();

// The 8 rows of the glyph for `code`.
inline const std::uint8_t* glyph8x8(std::uint8_t code) { return font8x8().data() + code * kGlyphBytes; }

// The table interrupt vector 1Fh points to: the glyphs of codes 128..255
// (1024 bytes, code 128 first). Null when TAVO_GRAFTABL=0 (read at the first
// call), as on a PC without GRAFTABL loaded.
const std::uint8_t* graphics_character_table();

// Test knob: forces the interrupt 1Fh table present (true) or null (false).
void set_graphics_character_table_present(bool present);

}  // namespace tavo
