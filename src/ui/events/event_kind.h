#pragma once
#include <cstdint>

#include "platform/input/bios_keys.h"

namespace tavo {

// What wait_event makes of a press: the base kind plus 0 (left), 1 (right)
// or 2 (middle, also left and right together).
enum EventKind : int {
  kHoldLeft = 0,
  kHoldRight = 1,
  kHoldMiddle = 2,
  kClickLeft = 3,
  kClickRight = 4,
  kClickMiddle = 5,
  kDoublePressLeft = 6,
  kDoublePressRight = 7,
  kDoublePressMiddle = 8,
  kDoubleClickLeft = 9,
  kDoubleClickRight = 10,
  kDoubleClickMiddle = 11,
  kKeyOrNothing = 12,
};

// Button bits of the mouse driver.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;

// Key codes the waits return: Enter -1, a character c -c, an extended key
// with scan code s -(1000 + s).
inline constexpr int kKeyEnter = -1;
inline constexpr int key_code_of_char(unsigned char c) { return c == 13 ? kKeyEnter : -static_cast<int>(c); }
inline constexpr int key_code_of_scan(unsigned char scan) { return -(1000 + static_cast<int>(scan)); }
// A BIOS key word (scan code in the high byte, character in the low byte):
// character 0 (or E0h with a scan code, the extended keyboard's grey keys)
// is an extended key.
inline constexpr int key_code_of_bios(std::uint16_t key) {
  const unsigned char ch = static_cast<unsigned char>(key & 0xFF);
  const unsigned char scan = static_cast<unsigned char>(key >> 8);
  if (ch == 0 || (ch == 0xE0 && scan != 0)) return key_code_of_scan(scan);
  return key_code_of_char(ch);
}

// Scan codes of the extended keys the dialogs use.
inline constexpr int kKeyF1 = key_code_of_scan(59);
inline constexpr int kKeyF10 = key_code_of_scan(68);
inline constexpr int kKeyHome = key_code_of_scan(71);
inline constexpr int kKeyUp = key_code_of_scan(72);
inline constexpr int kKeyPgUp = key_code_of_scan(73);
inline constexpr int kKeyLeft = key_code_of_scan(75);
inline constexpr int kKeyRight = key_code_of_scan(77);
inline constexpr int kKeyEnd = key_code_of_scan(79);
inline constexpr int kKeyDown = key_code_of_scan(80);
inline constexpr int kKeyPgDn = key_code_of_scan(81);
inline constexpr int kKeyIns = key_code_of_scan(82);
inline constexpr int kKeyDel = key_code_of_scan(83);
inline constexpr int kKeyAltF4 = key_code_of_scan(107);
inline constexpr int kKeyEscape = key_code_of_char(27);
inline constexpr int kKeyTab = key_code_of_char(9);
inline constexpr int kKeyShiftTab = key_code_of_scan(15);
// The host's mouse wheel, one code a notch.
inline constexpr int kKeyWheelUp = key_code_of_scan(kWheelUpScan);
inline constexpr int kKeyWheelDown = key_code_of_scan(kWheelDownScan);
inline constexpr int kKeyWheelLeft = key_code_of_scan(kWheelLeftScan);
inline constexpr int kKeyWheelRight = key_code_of_scan(kWheelRightScan);
inline constexpr int kKeyBackspace = key_code_of_char(8);
inline constexpr int kKeyCtrlY = key_code_of_char(25);

}  // namespace tavo
