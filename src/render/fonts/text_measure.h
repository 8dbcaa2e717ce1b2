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

// The running sum after character `c`: a tab goes to the next tab stop.
inline long long next_sum(long long sum, unsigned char c, long long step, const VectorFont& font) {
  return c == '\t' ? tab_stop(sum, step) : sum + advance_width(font, c);
}
// A pixel width cut to the range of int.
inline int clamp_int(long long v) {
  return static_cast<int>(v < -2147483647LL - 1 ? -2147483647LL - 1 : v > 2147483647LL ? 2147483647LL : v);
}

// text_width for many texts at one state: the glyph scale (set on
// construction) and the tab step are taken once.
class TextWidths {
 public:
  TextWidths(TextSizeState& size, const VectorFont& font);
  int operator()(std::string_view text) const { return measure(text).width; }

  struct Measured {
    int width = 0;     // text_width
    bool tab = false;  // the text holds a tab
  };
  Measured measure(std::string_view text) const {
    if (!loaded_) return {0, text.find('\t') != std::string_view::npos};
    Measured m;
    long long sum = 0;
    for (const char ch : text) {
      const auto c = static_cast<unsigned char>(ch);
      if (c == '\t') m.tab = true;
      sum = next_sum(sum, c, step_, font_);
    }
    m.width = clamp_int(scale_length(sum, glyph_scale_));
    return m;
  }

 private:
  bool loaded_;
  int glyph_scale_;
  long long step_;
  const VectorFont& font_;
};

struct FitResult {
  int count = 0;  // characters from the left
  int width = 0;  // their width in pixels
};

// The characters from the left whose width reaches `width`: adds them until
// the sum reaches or passes the width (that one included) or the text ends.
// Uses the glyph scale left by the last text_width or draw_text.
FitResult fit_text(const TextSizeState& size, const VectorFont& font, std::string_view text, int width);

}  // namespace tavo
