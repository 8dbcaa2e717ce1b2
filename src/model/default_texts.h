#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace tavo {

inline constexpr std::size_t kMaxDefaultTextLength = 40;

// The texts that new symbols receive, edited by the default-text operation
// and stored with the system settings.
struct DefaultTexts {
  enum Index {
    kStatement = 0,
    kPreTestLoop = 1,
    kPostTestLoop = 2,
    kCountedLoopLower = 3,
    kCountedLoopUpper = 4,
    kSimpleAlternative = 5,
    kYesBranch = 6,
    kNoBranch = 7,
    kMultipleAlternative = 8,
    kProcedureCall = 9,
    kParallel = 10,
    kExit = 11,
  };
  std::array<std::string, 12> texts = {"*", "*", "*", "*", "*", "*", "+", "-", "*", "#", "*", "*"};
  // The text of a new case column's label.
  std::string case_default_text = "?";
};

// A text box size in both metrics: width and height on screen, in print.
struct BoxSize {
  std::uint16_t w_s = 0;
  std::uint16_t h_s = 0;
  std::uint16_t w_p = 0;
  std::uint16_t h_p = 0;
};

// Everything a new symbol is made from. The texts and the two root flags are
// user settings (stored in the system settings file); the two box sizes
// belong to the text size state and follow the loaded font.
struct SymbolDefaults {
  DefaultTexts texts;
  // The size of a one-character text in the current font.
  std::uint16_t box_width = 8;
  std::uint16_t box_height = 10;
  // The size of the case label default text.
  std::uint16_t case_box_width = 8;
  std::uint16_t case_box_height = 10;
  bool default_centred = false;
  bool default_rotated = false;
};

}  // namespace tavo
