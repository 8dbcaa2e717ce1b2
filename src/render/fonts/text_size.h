#pragma once
#include <bit>
#include <cstdint>
#include <string_view>

#include "render/fonts/vector_font.h"

namespace tavo {

struct TextBox {
  int width = 0;
  int height = 0;
};

// What set_text_scale made last, and every value it made it from.
struct TextScaleMemo {
  bool valid = false;
  std::uint64_t size_factor = 0;  // the bits of the doubles
  std::uint64_t text_factor = 0;
  std::uint64_t line_thickness_factor = 0;
  int font_height = 0;
  double current_scale = 1.0;
  int glyph_scale = 128;
  int line_height = 10;
  std::uint8_t line_width = 1;
};

// The text size state that measuring and drawing work with.
struct TextSizeState {
  double current_scale = 1.0;  // size factor x text factor, at most 10
  int line_height = 10;        // pixels of one text line
  std::uint8_t line_width = 1;  // pixels of a drawn line, at least 1
  int glyph_scale = 128;        // current scale x 128 rounded; 128 is 1:1
  TextBox default_text_box{8, 10};
  TextBox default_case_label_box{8, 10};
  bool rotated = false;    // set while a string is drawn turned
  int tab_width = 8;       // tab width setting, in characters (vector text)
  int screen_tab_width = 8;  // tab stops of screen_line
  TextScaleMemo last_scale;  // texts of one size factor compute their scale once
};

// The settings set_text_size reads; the owner of the settings fills them.
struct TextSizeSettings {
  bool print_image = false;             // off: the 8x8 screen short cut
  double text_factor = 0.30;            // TEXTFAKTOR
  double line_thickness_factor = 1.0;   // LINIENDICKE
  std::string_view case_label_text = "?";  // default text of a case label
};

// Sets the text size state for texts of `size_factor` (see text_size.cpp).
void set_text_size(TextSizeState& size, const VectorFont& font, const TextSizeSettings& settings,
                   double size_factor);
// Fills `memo` from the values (the work of set_text_scale).
void make_text_scale(TextScaleMemo& memo, const VectorFont& font, const TextSizeSettings& settings,
                     double size_factor);

// The vector metric's part of set_text_size, print image or not: current and
// glyph scale, line height and line width; the default boxes stay as they
// are. Enough for text_width and fit_text; the layout measures with it and
// leaves the whole state behind with set_text_size.
inline void set_text_scale(TextSizeState& size, const VectorFont& font, const TextSizeSettings& settings,
                           double size_factor) {
  TextScaleMemo& memo = size.last_scale;
  if (!memo.valid || memo.size_factor != std::bit_cast<std::uint64_t>(size_factor) ||
      memo.text_factor != std::bit_cast<std::uint64_t>(settings.text_factor) ||
      memo.line_thickness_factor != std::bit_cast<std::uint64_t>(settings.line_thickness_factor) ||
      memo.font_height != font_height(font)) {
    make_text_scale(memo, font, settings, size_factor);
  }
  size.current_scale = memo.current_scale;
  size.glyph_scale = memo.glyph_scale;
  size.line_height = memo.line_height;
  size.line_width = memo.line_width;
}

// nearest: halves to the even neighbour.
int round_nearest(double v);

// A length in font units at `glyph_scale`: (v x scale + 64) div 128, floored.
inline long long scale_length(long long v, int glyph_scale) {
  if (glyph_scale == 128) return v;
  const long long t = v * glyph_scale + 64;
  return t >= 0 ? t / 128 : -((-t + 127) / 128);
}

}  // namespace tavo
