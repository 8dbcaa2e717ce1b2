#pragma once
// The pictures on the left of the installer's message box, 8 columns by 6 rows.
#include <array>
#include <string>

namespace tavo::installer {

inline constexpr int kSymbolWidth = 8;
inline constexpr int kSymbolHeight = 6;

// The rows of the picture of `kind` as CP437 text; kinds outside 0-4 give blanks.
std::array<std::string, kSymbolHeight> box_symbol(int kind);

}  // namespace tavo::installer
