#pragma once
#include <array>
#include <vector>

#include "glyph.h"

namespace hershey {

struct FontSource {
  std::vector<Glyph> latin;  // ASCII 32..126, then extras
  std::vector<Glyph> greek;  // the Greek set of matching style, same order
  std::vector<Glyph> math;   // the mathematical signs, in ASCII positions
  int weight = 1;            // parallel strokes of a drawn accent (1..3)
};

// Every CP437 code from 32 to 255: ASCII from the Latin set, the accented
// letters composed from their base letters and accents, ß from the Greek beta
// cut at the baseline, a few Greek letters, the signs (signs.h) and the box
// drawing characters (box_drawing.h); codes without a glyph are blanks as
// wide as the space.
std::array<Glyph, 256> compose_cp437(const FontSource& source);

}  // namespace hershey
