#pragma once
// The colours of the installer's screen in its two sets.
#include <array>
#include <cstdint>

namespace tavo::installer {

// The eleven attribute roles, in the order of the sets below.
enum class Role : std::size_t {
  kScreen,      // inside of the installer's screen
  kFrame,       // its frame and the opening boxes
  kShadow,      // shadow of the message box
  kLogo,        // the product logo
  kTitle,       // the headline under the logo
  kSymbol,      // the picture of a message box
  kBox,         // frame, inside and text of a message box
  kButton,      // a button that is not chosen
  kInput,       // the input line
  kHighlight,   // the chosen button, the viewer's status line
  kText,        // questions and help texts on the screen
};

using TextAttributes = std::array<std::uint8_t, 11>;

inline constexpr TextAttributes kMonoAttributes = {7, 7, 0, 7, 7, 7, 112, 7, 7, 112, 7};
inline constexpr TextAttributes kColourAttributes = {48, 48, 3, 49, 62, 79, 71, 48, 48, 112, 48};

inline std::uint8_t attribute(const TextAttributes& set, Role role) { return set[static_cast<std::size_t>(role)]; }

}  // namespace tavo::installer
