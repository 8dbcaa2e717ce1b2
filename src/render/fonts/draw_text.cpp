/*
 * Turns a string into line calls on a sink, one character at a time. The text walk keeps a running
 * sum of advances in font units and scales it to place each character; the glyph walk then decodes
 * that character's strokes and scales them around its origin. Glyph scale and direction stay
 * behind in the shared size state, where later measuring such as fit_text picks the scale up.
 */
#include "render/fonts/draw_text.h"

#include "render/fonts/text_measure.h"

namespace tavo {

namespace {

int to_int(long long v) { return static_cast<int>(v); }

// Walks the strokes of one character with its origin at (ox, oy); the next
// one's origin lies `advance` further along the text.
void draw_glyph(const VectorFont& font, unsigned char code, int glyph_scale, bool turned, int ox,
                int oy, int advance, int width, LineSink& out) {
  const auto commands = glyph_commands(font, code);
  int last_x = ox;
  int last_y = oy;
  out.glyph_started(GlyphStart{code, ox, oy, advance, to_int(scale_length(font_height(font), glyph_scale)), turned ? 1 : 0});
  // Commands are byte pairs; an odd last byte is never read.
  for (std::size_t i = 0; i + 1 < commands.size(); i += 2) {
    const StrokeCommand c = decode_stroke(commands[i], commands[i + 1]);
    if (c.op == 0) break;
    int px = to_int(scale_length(c.x, glyph_scale));
    int py = to_int(scale_length(c.y, glyph_scale));
    // A quarter turn to the left: scaled (3, 5) becomes (-6, 3), landing at ox - 6, oy - 3.
    if (turned) {
      const int turned_x = -py - 1;
      py = px;
      px = turned_x;
    }
    const int sx = ox + px;
    const int sy = oy - py;
    // Only op 3 draws; any other nonzero op just moves the pen.
    if (c.op == 3) out.line(last_x, last_y, sx, sy, width);
    last_x = sx;
    last_y = sy;
  }
  out.glyph_finished();
}

}  // namespace

void draw_text(TextSizeState& size, const VectorFont& font, LineSink& out, int x, int y,
               std::string_view text, TextPlacement placement) {
  if (!font.loaded || text.empty()) return;
  const int gs = glyph_scale_of(size.current_scale);
  size.glyph_scale = gs;
  const int width = size.line_width < 1 ? 1 : size.line_width;
  const long long step = tab_step(size, font);
  long long sum = 0;
  if (!placement.turned) {
    size.rotated = false;
    if (placement.centred) x -= text_width(size, font, text) / 2;
    for (const char ch : text) {
      const auto c = static_cast<unsigned char>(ch);
      if (c == '\t') {
        sum = tab_stop(sum, step);
        continue;
      }
      // Scaling the whole sum, not each advance, keeps rounding errors from piling up along the
      // text.
      const int at = to_int(scale_length(sum, gs));
      sum += advance_width(font, c);
      draw_glyph(font, c, gs, false, x + at, y, to_int(scale_length(sum, gs)) - at, width, out);
    }
    return;
  }
  size.rotated = true;
  const int w = text_width(size, font, text);
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '\t') {
      sum = turned_tab_stop(sum, step);
      continue;
    }
    const int at = to_int(scale_length(sum, gs));
    sum += advance_width(font, c);
    // The first character sits at the bottom, y + w, and later ones climb.
    draw_glyph(font, c, gs, true, x, y + w - at, to_int(scale_length(sum, gs)) - at, width, out);
  }
}

}  // namespace tavo
