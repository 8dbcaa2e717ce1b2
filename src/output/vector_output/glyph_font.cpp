/*
 * Builds a cairo user font whose glyphs are stroked from stored shapes. The face carries a pointer
 * to its GlyphFont, which the render callback fetches back to find the shape, scale dots to ems
 * and stroke the lines through a StrokeBatch. A separate measure tells how far lines reach from an
 * origin.
 */
#include "output/vector_output/glyph_font.h"

#include <cairo.h>

#include <algorithm>
#include <cstdlib>

#include "output/vector_output/stroke_batch.h"

namespace tavo {

namespace {

const cairo_user_data_key_t kGlyphFontKey{};

cairo_status_t render_glyph(cairo_scaled_font_t* scaled, unsigned long glyph, cairo_t* cr,
                            cairo_text_extents_t* extents) {
  const auto* font = static_cast<const GlyphFont*>(
      cairo_font_face_get_user_data(cairo_scaled_font_get_font_face(scaled), &kGlyphFontKey));
  // Glyph 0 has no shape and would wrap around in the subtraction below; success leaves it blank,
  // where an error would spoil the whole font.
  if (font == nullptr || glyph == 0 || glyph > font->shapes->size()) return CAIRO_STATUS_SUCCESS;
  const auto shape = static_cast<std::uint32_t>(glyph - 1);
  // 16 dots become 0.5 em.
  extents->x_advance = font->shapes->x_advance(shape) / kGlyphEm;
  cairo_scale(cr, 1 / kGlyphEm, 1 / kGlyphEm);
  StrokeBatch batch(font->thinnest);
  for (const GlyphLine& l : font->shapes->lines(shape)) batch.add(l);
  batch.stroke(cr, -font->nudge, -font->nudge);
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
