#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "glyph.h"

namespace hershey {

inline constexpr int kFirstCode = 32;
inline constexpr std::size_t kMaxChrBytes = 30000;

// Encodes CP437 glyphs 32..255 as a stroke font file. Two blank entries follow
// code 255, since readers draw the last two characters of a font with the
// first one's strokes. The font's top and bottom are the extremes of the
// glyphs that set the height. Returns false with `error` set when a coordinate leaves
// the 7-bit range, a width the byte, or the file 30000 bytes.
bool write_chr(const std::array<Glyph, 256>& glyphs, const std::string& name4,
               const std::string& description, std::vector<std::uint8_t>& out, std::string& error);

}  // namespace hershey
