#pragma once
// The rectangle the dialogs draw in: the editor's work area in screen
// coordinates.
#include "render/drawing/work_area.h"

namespace tavo {

// The work area of a screen whose largest coordinates are max_x, max_y.
constexpr WorkArea work_area_of_screen(int max_x, int max_y) { return WorkArea{55, 16, max_x - 60, max_y - 71}; }

}  // namespace tavo
