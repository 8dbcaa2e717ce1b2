/*
 * Measures text in font units and scales the finished sum to pixels once, so rounding does not add
 * up per character. TextWidths and fit_text share next_sum and tab_step; fit_text relies on the
 * glyph scale an earlier measurement stored.
 */
#include "render/fonts/text_measure.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace tavo {

long long tab_stop(long long sum, long long step) {
  if (step <= 0) return sum;
  // With step 8, a sum of 10 goes to 16, and 16 goes on to 24.
  return sum + step - sum % step;
}

long long turned_tab_stop(long long sum, long long step) {
  if (step <= 0) return sum;
  // With step 8 the stops are 9, 17, 25: one past each multiple.
  return sum + step - (sum - 1) % step;
}

long long tab_step(const TextSizeState& size, const VectorFont& font) {
  return static_cast<long long>(std::clamp(size.tab_width, 1, 255)) * font.tab_unit;
}

int glyph_scale_of(double current_scale) {
  return std::clamp(round_nearest(current_scale * 128.0), -1280, 1280);
}

TextWidths::TextWidths(TextSizeState& size, const VectorFont& font)
    : loaded_(font.loaded), step_(tab_step(size, font)), font_(font) {
  // The scale set_text_scale made last is the common case.
  const TextScaleMemo& memo = size.last_scale;
  // A current scale that differs from the memo's is converted anew.
  const bool known = memo.valid && std::bit_cast<std::uint64_t>(memo.current_scale) ==
                                       std::bit_cast<std::uint64_t>(size.current_scale);
  size.glyph_scale = known ? memo.glyph_scale : glyph_scale_of(size.current_scale);
  glyph_scale_ = size.glyph_scale;
}

int text_width(TextSizeState& size, const VectorFont& font, std::string_view text) {
  return TextWidths(size, font)(text);
}

FitResult fit_text(const TextSizeState& size, const VectorFont& font, std::string_view text, int width) {
  FitResult fit;
  if (text.empty() || width <= 0) return fit;
  const long long step = tab_step(size, font);
  long long sum = 0;
  for (const char ch : text) {
    sum = next_sum(sum, static_cast<unsigned char>(ch), step, font);
    ++fit.count;
    // Without a font every advance is 0, so the whole text is counted with width 0.
    fit.width = clamp_int(scale_length(sum, size.glyph_scale));
    if (fit.width >= width) break;
  }
  return fit;
}

}  // namespace tavo
