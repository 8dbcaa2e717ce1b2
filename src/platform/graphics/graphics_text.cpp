// The 8x8 bitmap text, horizontal and turned 90 degrees counter-clockwise.
#include "platform/graphics/font8x8.h"
#include "platform/graphics/graphics_internal.h"

namespace tavo {

using namespace graphics_detail;

// Draws text from 8x8 glyphs, turning each set bit into a square of char_size pixels and leaving
// the background under clear bits. The setters check all their arguments before storing any, so a
// bad call sets g.result and keeps the old settings. Measuring and drawing both read g.text, and
// out_text adds the current position to out_text_xy.
void set_text_style(Graphics& g, int font, int direction, int char_size) {
  if (font != 0 || (direction != kHorizDir && direction != kVertDir) || char_size < 0 || char_size > 10) {
    g.result = grError;
    return;
  }
  g.text.font = font;
  g.text.direction = direction;
  g.text.char_size = char_size == 0 ? 1 : char_size;
}

void set_text_justify(Graphics& g, int horiz, int vert) {
  if (horiz < kLeftText || horiz > kRightText || vert < kBottomText || vert > kTopText) {
    g.result = grError;
    return;
  }
  g.text.horiz = horiz;
  g.text.vert = vert;
}

TextSettings get_text_settings(const Graphics& g) { return g.text; }

int text_width(const Graphics& g, const std::string& text) {
  // This is the length along the writing direction, so for vertical text it is the height on
  // screen. Three characters at size 2 give 48.
  return 8 * g.text.char_size * static_cast<int>(text.size());
}

int text_height(const Graphics& g, const std::string&) { return 8 * g.text.char_size; }

void out_text_xy(Graphics& g, int x, int y, const std::string& text) {
  const int s = g.text.char_size;
  const bool vertical = g.text.direction == kVertDir;
  const int along = text_width(g, text), across = 8 * s;
  const int w = vertical ? across : along, h = vertical ? along : across;
  int x0 = x, y0 = y;
  // Left and top need no shift. A box 48 wide at x = 100 starts at 76 when centred and at 52 when
  // right-justified.
  if (g.text.horiz == kCenterText) x0 -= w / 2;
  if (g.text.horiz == kRightText) x0 -= w;
  if (g.text.vert == kCenterText) y0 -= h / 2;
  if (g.text.vert == kBottomText) y0 -= h;
  x0 += g.view.x1;
  y0 += g.view.y1;
  const ClipRect clip = clip_rect(g);
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The cast keeps character codes above 127 from turning negative where char is signed.
    const std::uint8_t* glyph = glyph8x8(static_cast<std::uint8_t>(text[i]));
    const int cell = 8 * s * static_cast<int>(i);
    for (int r = 0; r < 8; ++r)
      for (int c = 0; c < 8; ++c) {
        if (!(glyph[r] & (0x80u >> c))) continue;
        // Turned counter-clockwise: glyph rows run left to right, columns bottom to top.
        const int px = vertical ? x0 + r * s : x0 + cell + c * s;
        // The first character sits at the bottom. With two characters at size 1, h is 16: column 0
        // of the first lands on y0 + 15 and column 7 of the second on y0.
        const int py = vertical ? y0 + h - cell - 8 * s + (7 - c) * s : y0 + r * s;
        for (int dy = 0; dy < s; ++dy)
          for (int dx = 0; dx < s; ++dx) plot(g, clip, px + dx, py + dy, g.colour, kCopyPut);
      }
  }
}

void out_text(Graphics& g, const std::string& text) {
  out_text_xy(g, g.cp_x, g.cp_y, text);
  // Only horizontal, left-justified text moves the current position.
  if (g.text.direction == kHorizDir && g.text.horiz == kLeftText) g.cp_x += text_width(g, text);
}

}  // namespace tavo
