#pragma once
// The editor's key codes and the translation of the PC's keys into them.
#include <cstdint>

#include "platform/input/bios_keys.h"

namespace tavo {

// Control keys by their letter: ctrl('S') is 19.
constexpr int ctrl(char letter) { return letter & 31; }

inline constexpr int kEdRestore = 2;   // F10
inline constexpr int kEdEsc = 27;
inline constexpr int kEdEndEditing = 30;      // Alt-F4, a mouse click
inline constexpr int kEdHelp = 31;     // F1
inline constexpr int kEdEnter = 13;

// One key as the editor sees it: a code, and for a few extended keys a
// second code that the next read returns (a prefix command).
struct EditorKey {
  int code = 0;
  int second = -1;  // -1: none
};

// A key of the keyboard: its character, or for an extended key (character
// 0) the command of its scan code; extended keys without one give 0.
EditorKey translate_key(BiosKey key);

// The key that mouse motion stands for: the larger of the two counts picks
// ^S/^D (horizontal) or ^E/^X (vertical); 0 without motion.
int motion_key(int dx, int dy);

}  // namespace tavo
