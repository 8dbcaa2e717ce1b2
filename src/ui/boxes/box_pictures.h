#pragma once
#include "render/primitives/fast_graphics.h"
#include "ui/boxes/box_colours.h"

namespace tavo {

// The picture of box kind 0..12 with the box's top left corner at (x, y):
// 0 "!", 1 "?", 2 STOP, 3 smiling face, 4 frowning face, 5 warning
// triangle, 6 red and 7 green traffic light, 8 dizzy face, 9 to 11 the
// hourglass full, half run and run down, 12 the flag. Other kinds draw nothing.
void draw_box_picture(GraphicsOutput& out, const BoxColours& colours, bool monochrome, int kind, int x,
                      int y);

}  // namespace tavo
