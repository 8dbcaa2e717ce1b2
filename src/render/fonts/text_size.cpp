/*
 * Derives scale, line height and line width from the font and the settings, and keeps them in a
 * memo so that repeated size factors cost only a comparison. set_text_size adds the default boxes,
 * which it measures with the scale just set.
 */
#include "render/fonts/text_size.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "render/fonts/text_measure.h"

namespace tavo {

int round_nearest(double v) {
  const double r = std::nearbyint(v);  // the default rounding mode: halves to even
  // Negated so that a value that is no number also ends here, as the largest int.
  if (!(r < 2147483647.0)) return 2147483647;
  if (!(r > -2147483648.0)) return -2147483647 - 1;
  return static_cast<int>(r);
}

void make_text_scale(TextScaleMemo& memo, const VectorFont& font, const TextSizeSettings& settings,
                     double size_factor) {
  memo.valid = true;
  // Kept as bits, since set_text_scale could never match a NaN by value.
  memo.size_factor = std::bit_cast<std::uint64_t>(size_factor);
  memo.text_factor = std::bit_cast<std::uint64_t>(settings.text_factor);
  memo.line_thickness_factor = std::bit_cast<std::uint64_t>(settings.line_thickness_factor);
  memo.font_height = font_height(font);
  // A factor that is no number (a damaged file) counts as 1.
  const double s = std::isnan(size_factor) ? 1.0 : std::min(std::fabs(size_factor), 10.0);
  const double scale = std::min(s * settings.text_factor, 10.0);
  memo.current_scale = std::isnan(scale) ? 1.0 : scale;
  memo.glyph_scale = glyph_scale_of(memo.current_scale);
  const double pixel_height = std::min(std::fabs(memo.font_height * memo.current_scale), 1000.0);
  memo.line_height = static_cast<int>(std::trunc(pixel_height)) + 1;
  const int width = round_nearest(memo.current_scale * settings.line_thickness_factor);
  memo.line_width = static_cast<std::uint8_t>(std::clamp(width, 1, 255));
}

void set_text_size(TextSizeState& size, const VectorFont& font, const TextSizeSettings& settings,
                   double size_factor) {
  const std::string_view case_label = settings.case_label_text;
  // The short cut leaves the scales and the line width as they were.
  if (!settings.print_image) {
    size.line_height = 10;
    size.default_text_box = TextBox{8, 10};
    size.default_case_label_box = TextBox{8 * static_cast<int>(case_label.size()), 10};
    return;
  }
  set_text_scale(size, font, settings, size_factor);
  // Must follow set_text_scale, because text_width reads the current scale.
  size.default_text_box = TextBox{text_width(size, font, "*"), size.line_height};
  size.default_case_label_box = TextBox{text_width(size, font, case_label), size.line_height};
}

}  // namespace tavo
