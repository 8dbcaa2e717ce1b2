#pragma once
// The shapes the PDF and the SVG keep once are the glyphs of a font of the
// document's own (a Type 3 font in a PDF, symbols an SVG uses again): glyph
// n + 1 draws shape n, one em is kGlyphEm dots, and a glyph's origin is its
// shape's (moved `nudge` dots into its dot).
#include <cstdint>
#include <vector>

#include "output/vector_output/glyph_shapes.h"

typedef struct _cairo_font_face cairo_font_face_t;

namespace tavo {

// cairo leaves out a glyph whose origin lies more than ten em outside the
// clip, so a shape reaching farther than kGlyphReach from an origin outside
// the clip must be drawn as lines. The em is small enough that cairo's text
// positions (to 1/1000 em) stay exact to 1/30 dot.
inline constexpr double kGlyphEm = 32;
inline constexpr std::int32_t kGlyphReach = 8 * 32;
// cairo's glyphs go wrong somewhere past 8,000 units of the device (an SVG's
// unit is the dot): a shape reaching farther than this is drawn as lines.
inline constexpr std::int32_t kLargestGlyph = 4096;

struct GlyphFont {
  const GlyphShapes* shapes = nullptr;
  double thinnest = 1.0;  // the thinnest stroke, in dots
  double nudge = 0.0;
};

// The font face drawing `font`'s shapes; `font` must outlive it.
cairo_font_face_t* create_glyph_font(GlyphFont& font);

// How far lines reach from `origin`, in dots along either axis (at least the
// widest pen).
std::int64_t reach_from(const std::vector<GlyphLine>& lines, GlyphPoint origin);

}  // namespace tavo
