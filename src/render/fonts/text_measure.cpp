#include "render/fonts/text_measure.h"

#include <algorithm>

namespace tavo {

long long tab_stop(long long sum, long long step) {
  if (step <= 0) return sum;
  return sum + step - sum % step;
}

long long turned_tab_stop(long long sum, long long step) {
  if (step <= 0) return sum;
  return sum + step - (sum - 1) % step;
}

long long tab_step(const TextSizeState& size, const VectorFont& font) {
  return static_cast<long long>(std::clamp(size.tab_width, 1, 255)) * font.tab_unit;
}

namespace {

int clamp_int(long long v) {
  return static_cast<int>(std::clamp<long long>(v, -2147483647LL - 1, 2147483647LL));
}

long long next_sum(long long sum, unsigned char c, long long step, const FontAdvances& advance) {
  return c == '\t' ? tab_stop(sum, step) : sum + advance(c);
}

}  // namespace

int glyph_scale_of(double current_scale) {
  return std::clamp(round_nearest(current_scale * 128.0), -1280, 1280);
}

int text_width(TextSizeState& size, const VectorFont& font, std::string_view text) {
  size.glyph_scale = glyph_scale_of(size.current_scale);
  if (text.empty() || !font.loaded) return 0;
  const long long step = tab_step(size, font);
  const FontAdvances advance(font);
  long long sum = 0;
  for (const char ch : text) sum = next_sum(sum, static_cast<unsigned char>(ch), step, advance);
  return clamp_int(scale_length(sum, size.glyph_scale));
}

FitResult fit_text(const TextSizeState& size, const VectorFont& font, std::string_view text, int width) {
  FitResult fit;
  if (text.empty() || width <= 0) return fit;
  const long long step = tab_step(size, font);
  const FontAdvances advance(font);
  long long sum = 0;
  for (const char ch : text) {
    sum = next_sum(sum, static_cast<unsigned char>(ch), step, advance);
    ++fit.count;
    fit.width = clamp_int(scale_length(sum, size.glyph_scale));
    if (fit.width >= width) break;
  }
  return fit;
}

}  // namespace tavo
