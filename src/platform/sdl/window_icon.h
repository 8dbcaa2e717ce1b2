#pragma once
// The program's icon for the window: the picture of packaging/tavo.svg (a
// structogram with a sequence, an alternative and a loop on a teal tile).
#include <cstdint>
#include <vector>

namespace tavo {

inline constexpr int kWindowIconSize = 48;

// kWindowIconSize² pixels, row by row, as 0xAARRGGBB.
std::vector<std::uint32_t> window_icon_pixels();

}  // namespace tavo
