#pragma once
#include <string_view>

#include "render/fonts/text_size.h"
#include "render/fonts/vector_font.h"

namespace tavo {

// Running sum of unscaled advances after a tab at `sum`, with tab step
// `step` (tab width x tab unit): to the next multiple of the step. A step of 0
// (no tab unit) makes the tab advance nothing.
long long tab_stop(long long sum, long long step);
// The same in turned text: sum + step - ((sum - 1) mod step), signed
// remainder, so a tab at the start advances step + 1.
long long turned_tab_stop(long long sum, long long step);
// Tab step of the state and font, in font units.
long long tab_step(const TextSizeState& size, const VectorFont& font);

// Glyph scale of a current scale: x 128 rounded (|scale| is at most 10).
int glyph_scale_of(double current_scale);

// Width in pixels of `text` at the current scale; 0 for an empty text or
// without a font. Sets the glyph scale from the current scale.
int text_width(TextSizeState& size, const VectorFont& font, std::string_view text);

struct FitResult {
  int count = 0;  // characters from the left
  int width = 0;  // their width in pixels
};

// The characters from the left whose width reaches `width`: adds them until
// the sum reaches or passes the width (that one included) or the text ends.
// Uses the glyph scale left by the last text_width or draw_text.
FitResult fit_text(const TextSizeState& size, const VectorFont& font, std::string_view text, int width);

}  // namespace tavo
