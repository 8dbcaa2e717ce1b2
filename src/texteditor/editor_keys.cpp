#include "texteditor/editor_keys.h"

#include <cstdlib>

namespace tavo {

EditorKey translate_key(BiosKey key) {
  // Character E0h with a scan code comes from the grey keys of the extended keyboard.
  if (key.ch != 0 && !(key.ch == 0xE0 && key.scan != 0)) return {key.ch, -1};
  switch (key.scan) {
    case 59: return {kEdHelp, -1};             // F1
    case 68: return {kEdRestore, -1};          // F10
    case 71: return {ctrl('Q'), ctrl('S')};     // Home
    case 72: return {ctrl('E'), -1};            // Up
    case 73: return {ctrl('R'), -1};            // PgUp
    case 75: return {ctrl('S'), -1};            // Left
    case 77: return {ctrl('D'), -1};            // Right
    case 79: return {ctrl('Q'), ctrl('D')};     // End
    case 80: return {ctrl('X'), -1};            // Down
    case 81: return {ctrl('C'), -1};            // PgDn
    case 82: return {ctrl('V'), -1};            // Ins
    case 83: return {ctrl('G'), -1};            // Del
    case 107: return {kEdEndEditing, -1};             // Alt-F4
    case 115: return {ctrl('A'), -1};           // Ctrl-Left
    case 116: return {ctrl('F'), -1};           // Ctrl-Right
    case 117: return {ctrl('Q'), ctrl('X')};    // Ctrl-End
    case 118: return {ctrl('Q'), ctrl('C')};    // Ctrl-PgDn
    case 119: return {ctrl('Q'), ctrl('E')};    // Ctrl-Home
    case 132: return {ctrl('Q'), ctrl('R')};    // Ctrl-PgUp
    case 133: return {ctrl('K'), ctrl('B')};    // F11
    case 134: return {ctrl('K'), ctrl('K')};    // F12
    default: return {0, -1};
  }
}

int motion_key(int dx, int dy) {
  if (dx == 0 && dy == 0) return 0;
  if (std::abs(dx) > std::abs(dy)) return dx < 0 ? ctrl('S') : ctrl('D');
  return dy < 0 ? ctrl('E') : ctrl('X');
}

}  // namespace tavo
