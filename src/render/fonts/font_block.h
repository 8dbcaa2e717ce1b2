#pragma once
#include <cstddef>
#include <string>

#include "render/fonts/vector_font.h"

// The two halves of taking a font file, for the file reader: the budget for
// the block first (before the file is read into font.data), then the checks.

namespace tavo {

// 2001 when the budget has no block of `bytes`; else holds it in font.memory.
[[nodiscard]] ErrorCode reserve_font_block(VectorFont& font, std::size_t bytes);

// Validates font.data and takes its header values; on failure unloads.
[[nodiscard]] ErrorCode parse_font_block(VectorFont& font, const std::string& name);

}  // namespace tavo
