#pragma once
#include <string>
#include <string_view>

#include "render/fonts/text_size.h"

namespace tavo {

inline constexpr std::size_t kMaxScreenLine = 255;

// The line as the 8x8 character set shows it: each tab is followed by blanks
// up to the next multiple of the screen tab width (at least one column), then
// every character below 32 becomes a blank. The result stops at 255
// characters.
std::string screen_line(const TextSizeState& size, std::string_view line);

// Tab stops of screen_line; a width below 1 counts as 1.
void set_screen_tab_width(TextSizeState& size, int width);

}  // namespace tavo
