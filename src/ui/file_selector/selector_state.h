#pragma once
#include "ui/boxes/box_colours.h"
#include "ui/boxes/box_state.h"

namespace tavo {

struct SelectorState {
  // Position in character cells: x = 8 * sel_col, y = 10 * sel_row.
  int sel_col = 22;
  int sel_row = 14;
  int selector_save_mode = kSaveEachTime;
  bool selector_not_restored = false;
  SelectorColours colours = kColourSelectorColours;
  ScreenSave permanent;  // the buffer of save mode 0
};

}  // namespace tavo
