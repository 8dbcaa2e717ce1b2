#pragma once
// The size dialog: a scale with a knob for a text's relative size (0.01 to
// 3.0) or for the global text factor, with a sample "A" and the heights it
// gives on the screen and on paper.
#include <string>

#include "settings/common/dialog_context.h"

namespace tavo {

// The range of the scale.
struct SizeRange {
  double min = 0.01;
  double max = 3.0;
};
// relative: 0.01 .. 3.0; global: trunc(3 / font height) .. trunc(100 / font
// height), the lower end at least 0.01 so that no factor of 0 can be chosen.
SizeRange size_range(bool relative, int font_height);

// One knob movement of dx pixels over the 100-pixel scale: the value rounded
// to two decimals and kept within the range.
double move_knob(double value, int dx, const SizeRange& range);
// The knob's place on the scale, 0..100.
int knob_position(double value, const SizeRange& range);

// Opens the dialog at (x, y) (screen coordinates) on `value`. Returns the
// chosen factor, the value on entry after "ABBRUCH", or 0.0 when no vector
// font is loaded (nothing is drawn then). `other_factor`: in relative mode
// the global text factor the size is multiplied with.
double size_dialog(DialogContext& c, int x, int y, const std::string& title, bool relative, double value,
                   double other_factor);

}  // namespace tavo
