#pragma once
// The rectangle the dialogs draw in: the editor's work area in screen
// coordinates.

namespace tavo {

struct WorkArea {
  int x = 55;
  int y = 16;
  int width = 579;
  int height = 408;
};

// The work area of a screen whose largest coordinates are max_x, max_y.
constexpr WorkArea work_area_of_screen(int max_x, int max_y) { return WorkArea{55, 16, max_x - 60, max_y - 71}; }

}  // namespace tavo
