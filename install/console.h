#pragma once
// Where the installer's text screen is shown and its keys come from: the
// terminal in the program, a scripted stand-in in the tests.
#include <cstdint>

#include "text_screen.h"

namespace tavo::installer {

// A key as the BIOS gives it: a character, or 0 and the scan code of an
// extended key.
struct Key {
  unsigned char ch = 0;
  std::uint8_t scan = 0;
  bool operator==(const Key&) const = default;
};

inline constexpr std::uint8_t kScanUp = 72, kScanDown = 80, kScanLeft = 75, kScanRight = 77;
inline constexpr std::uint8_t kScanPageUp = 73, kScanPageDown = 81, kScanHome = 71, kScanEnd = 79;
inline constexpr std::uint8_t kScanDelete = 83;
inline constexpr unsigned char kEnter = 13, kEscape = 27, kBackspace = 8;

inline bool is_extended(Key key, std::uint8_t scan) { return key.ch == 0 && key.scan == scan; }

class Console {
 public:
  virtual ~Console() = default;
  // Shows the screen as it is now.
  virtual void show(const TextScreen& screen) = 0;
  // Waits for the next key.
  virtual Key read_key() = 0;
  // A short pause for the opening effect.
  virtual void pause_ms(int milliseconds) = 0;
  // Around a program run through the command processor.
  virtual void before_program() {}
  virtual void after_program() {}
};

}  // namespace tavo::installer
