#pragma once
#include <array>

#include "compose.h"

namespace hershey {

// The signs of code page 437 beyond the letters: the mathematical signs from
// the math set (±, ≤, ≥, ÷, √, ∞, ∩, ≡, ≈, the degree and the bullet), drawn
// with the font's weight; ½, ¼, ², ⁿ, ª, º and « » from the font's own digits,
// letters and angle brackets made smaller; æ, Æ, ¢, ¥ and ₧ from its letters;
// £, ƒ, ⌂, ¬ and ⌐ drawn.
void add_signs(std::array<Glyph, 256>& out, const FontSource& source);

}  // namespace hershey
