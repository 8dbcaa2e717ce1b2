#pragma once
#include <array>

#include "glyph.h"

namespace hershey {

// The character cell of a font in Hershey coordinates: its advance and the
// highest and lowest point of its letters (top < bottom, y downwards).
struct Cell {
  int width = 0;
  int top = 0;
  int bottom = 0;
  int weight = 1;  // parallel strokes of a line, as the font's own (1..3)
};

// The box drawing characters (179..218), the shades (176..178), the blocks
// (219..223, 254) and the halves of the integral (244, 245) of code page 437,
// drawn as strokes that span the cell: lines reach its edges where the
// character joins its neighbours, on the cell's middle lines (double lines on
// either side of them), so boxes written with them close up.
void add_box_drawing(std::array<Glyph, 256>& out, const Cell& cell);

}  // namespace hershey
