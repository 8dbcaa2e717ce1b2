#pragma once
#include <string_view>

#include "platform/graphics/graphics.h"
#include "render/fonts/line_sink.h"
#include "render/fonts/text_size.h"
#include "render/fonts/vector_font.h"

namespace tavo {

// How a string lies: the graphics platform's text direction and horizontal
// justification (only centring matters for vector text).
struct TextPlacement {
  bool turned = false;   // vertical direction: runs upwards, turned by 90 degrees
  bool centred = false;  // horizontal text centred on x
};

// The placement the driver's text settings give.
inline TextPlacement text_placement(const TextSettings& text) {
  return TextPlacement{text.direction == kVertDir, text.horiz == kCenterText};
}

// Draws `text` stroke by stroke into `out`: baseline at y, starting at x (or
// centred on x); turned text runs upwards from y + its width. Nothing without
// a font or for an empty text. Sets the glyph scale and the rotated flag.
void draw_text(TextSizeState& size, const VectorFont& font, LineSink& out, int x, int y,
               std::string_view text, TextPlacement placement);

}  // namespace tavo
