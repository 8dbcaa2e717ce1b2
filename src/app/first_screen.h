#pragma once
#include "render/primitives/fast_graphics.h"

namespace tavo {

// The screen the program shows until the main screen exists: the icon column
// of the symbols, and a framed box with the program's name.
void draw_first_screen(GraphicsOutput& out);

}  // namespace tavo
