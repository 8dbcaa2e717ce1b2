#include "output/vector_output/glyph_font.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "output/vector_output/stroke_batch.h"

namespace tavo {

namespace {

const cairo_user_data_key_t kGlyphFontKey{};

cairo_status_t render_glyph(cairo_scaled_font_t* scaled, unsigned long glyph, cairo_t* cr,
                            cairo_text_extents_t* extents) {
  const auto* font = static_cast<const GlyphFont*>(
      cairo_font_face_get_user_data(cairo_scaled_font_get_font_face(scaled), &kGlyphFontKey));
  if (font == nullptr || glyph == 0 || glyph > font->shapes->size()) return CAIRO_STATUS_SUCCESS;
  const auto shape = static_cast<std::uint32_t>(glyph - 1);
  cairo_matrix_t matrix;
  cairo_scaled_font_get_font_matrix(scaled, &matrix);
  const GlyphStyle style = glyph_style_of(matrix);
  extents->x_advance = font->shapes->x_advance(shape) / style.em;
  cairo_scale(cr, 1 / style.em, 1 / style.em);
  StrokeBatch batch(font->thinnest);
  for (const GlyphLine& l : font->shapes->lines(shape)) batch.add(l);
  // The strokes cover the dots the lines set on the page: the centre of a
  // dot (half a dot right and down there) less the origin's nudge.
  const double on_page = 0.5 - font->nudge;
  const GlyphPoint unit = upright_of({1, 1}, style.turns);
  batch.stroke(cr, unit.x * on_page - 0.5, unit.y * on_page - 0.5);
  return CAIRO_STATUS_SUCCESS;
}

// Without font extents cairo bounds a text by its glyphs' own ink (its
// estimate from the font's extents about each origin would cut shapes
// larger than an em off).
cairo_status_t init_glyph_font(cairo_scaled_font_t* /*scaled*/, cairo_t* /*cr*/, cairo_font_extents_t* extents) {
  *extents = cairo_font_extents_t{0, 0, 0, 0, 0};
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

cairo_font_face_t* create_glyph_font(GlyphFont& font) {
  cairo_font_face_t* face = cairo_user_font_face_create();
  if (face == nullptr) return nullptr;
  // The null destroy function leaves `font` with the caller.
  cairo_font_face_set_user_data(face, &kGlyphFontKey, &font, nullptr);
  cairo_user_font_face_set_init_func(face, init_glyph_font);
  cairo_user_font_face_set_render_glyph_func(face, render_glyph);
  return face;
}

namespace {

// Where a turned glyph's axes point on the page (y downwards): along the
// text, and across it. A text running upwards or downwards has its cross
// axis mirrored: cairo's Type 3 fonts flip their y axis, and text finders
// (poppler) read the direction of a turned text from that axis.
struct GlyphAxes {
  int along_x, along_y, across_x, across_y;
};
constexpr GlyphAxes kAxes[4] = {{1, 0, 0, 1}, {0, -1, -1, 0}, {-1, 0, 0, -1}, {0, 1, 1, 0}};

}  // namespace

void glyph_font_matrix(const GlyphStyle& style, cairo_matrix_t& matrix) {
  const GlyphAxes& a = kAxes[style.turns & 3];
  const double em = style.em;
  cairo_matrix_init(&matrix, a.along_x * em, a.along_y * em, a.across_x * em, a.across_y * em, 0, 0);
}

GlyphStyle glyph_style_of(const cairo_matrix_t& m) {
  GlyphStyle style;
  style.em = std::hypot(m.xx, m.yx);
  if (style.em <= 0) style.em = kGlyphEm;
  style.turns = m.xx > 0 ? 0 : m.xx < 0 ? 2 : m.yx < 0 ? 1 : 3;
  return style;
}

GlyphPoint upright_of(GlyphPoint d, int turns) {
  const GlyphAxes& a = kAxes[turns & 3];
  return {a.along_x * d.x + a.along_y * d.y, a.across_x * d.x + a.across_y * d.y};
}

std::int64_t reach_from(const std::vector<GlyphLine>& lines, GlyphPoint o) {
  const auto from_origin = [&o](std::int32_t x, std::int32_t y) {
    // Widening before the subtraction keeps far apart points from overflowing 32 bits.
    return std::max(std::abs(std::int64_t{x} - o.x), std::abs(std::int64_t{y} - o.y));
  };
  std::int64_t reach = 0;
  for (const GlyphLine& l : lines) {
    reach = std::max({reach, from_origin(l.x1, l.y1), from_origin(l.x2, l.y2), std::int64_t{l.pen}});
  }
  return reach;
}

}  // namespace tavo
