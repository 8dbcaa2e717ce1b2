#pragma once
// The shapes the PDF and the SVG keep once are the glyphs of a font of the
// document's own (a Type 3 font in a PDF, symbols an SVG uses again): glyph
// n + 1 draws shape n, whose lines are in dots of its own upright frame; a
// glyph's origin is its shape's (moved `nudge` dots into its dot). The font
// is used at the size of the text (a text finder judges lines and words by
// it) and turned as the text runs.
#include <cstdint>
#include <vector>

#include "output/vector_output/glyph_shapes.h"

typedef struct _cairo_font_face cairo_font_face_t;
typedef struct _cairo_matrix cairo_matrix_t;

namespace tavo {

// cairo leaves out a glyph whose origin lies more than ten em outside the
// clip, so a shape reaching farther than kGlyphReachEm em from an origin
// outside the clip must be drawn as lines. Frame lines use an em of
// kGlyphEm dots, small enough that cairo's text positions (to 1/1000 em)
// stay exact to 1/30 dot.
inline constexpr double kGlyphEm = 32;
inline constexpr double kGlyphReachEm = 8;
// cairo's glyphs go wrong somewhere past 8,000 units of the device (an SVG's
// unit is the dot): a shape reaching farther than this is drawn as lines.
inline constexpr std::int32_t kLargestGlyph = 4096;

// The size of a run of glyphs (dots per em) and its direction: quarter
// turns to the left of the page (1: the text runs upwards).
struct GlyphStyle {
  double em = kGlyphEm;
  int turns = 0;
  bool operator==(const GlyphStyle&) const = default;
};

struct GlyphFont {
  const GlyphShapes* shapes = nullptr;
  double thinnest = 1.0;  // the thinnest stroke, in dots
  double nudge = 0.0;
};

// The font face drawing `font`'s shapes; `font` must outlive it.
cairo_font_face_t* create_glyph_font(GlyphFont& font);

// The font matrix of `style`, and the style a font matrix has.
void glyph_font_matrix(const GlyphStyle& style, cairo_matrix_t& matrix);
GlyphStyle glyph_style_of(const cairo_matrix_t& matrix);

// A step `d` on the page as a step in the frame of a glyph turned by
// `turns` (mirrored across the text when it runs up or down, as its font
// matrix is).
GlyphPoint upright_of(GlyphPoint d, int turns);

// How far lines reach from `origin`, in dots along either axis (at least the
// widest pen).
std::int64_t reach_from(const std::vector<GlyphLine>& lines, GlyphPoint origin);

}  // namespace tavo
