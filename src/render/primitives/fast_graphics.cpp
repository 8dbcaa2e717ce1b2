// The fast output layer: direct writes into the screen memory on Hercules,
// EGA and VGA screens, the driver's operations everywhere else.
#include "render/primitives/fast_graphics.h"

#include <algorithm>
#include <cstdlib>

#include "platform/graphics/font8x8.h"

namespace tavo {

namespace {

// True when pixels may be written straight into the screen memory, which needs a direct mode and
// an attached platform.
bool direct(const GraphicsOutput& out) { return out.mode != OutputMode::kPlatform && out.platform; }

// Direct lines draw exactly what the driver draws only for solid thin lines in copy mode.
bool direct_lines(const GraphicsOutput& out) {
  if (!direct(out)) return false;
  const Graphics& g = *out.platform;
  return g.line.pattern == 0xFFFF && g.line.thickness == kNormWidth && g.write_mode == kCopyPut;
}

// Maps a colour to one the screen can show. On a two-colour screen any nonzero colour becomes 1;
// otherwise the upper bits are masked off, so 17 on a 16-colour screen becomes 1.
int reduce(const Graphics& g, int colour) {
  if (g.screen.max_colour == 1) return colour != 0 ? 1 : 0;
  return colour & g.screen.max_colour;
}

struct Clip {
  int x1, y1, x2, y2;
};

// Bounds in screen coordinates, inclusive at both ends. Without viewport clipping the whole screen
// still bounds the output, because the direct writes would otherwise leave the framebuffer.
Clip clip_of(const GraphicsOutput& out) {
  const Framebuffer& fb = out.platform->screen;
  if (out.view.clip) return {out.view.x1, out.view.y1, out.view.x2, out.view.y2};
  return {0, 0, fb.width - 1, fb.height - 1};
}

// Pixel at screen coordinates, clipped.
void poke(GraphicsOutput& out, const Clip& c, int sx, int sy, int colour) {
  if (sx < c.x1 || sx > c.x2 || sy < c.y1 || sy > c.y2) return;
  out.platform->screen.row(sy)[sx] = static_cast<std::uint8_t>(colour);
}

// On Hercules, codes from 128 up come from a separate table that starts at code 128, so code 200
// is its entry 72. Null means there is no table for the code, and the caller draws it through the
// driver.
const std::uint8_t* direct_glyph(const GraphicsOutput& out, std::uint8_t code) {
  if (out.mode == OutputMode::kHerculesDirect && code >= 128)
    return out.upper_char_table ? out.upper_char_table + (code - 128) * kGlyphBytes : nullptr;
  return out.char_table ? out.char_table + code * kGlyphBytes : nullptr;
}

void platform_text(GraphicsOutput& out, int x, int y, const std::string& text) {
  Graphics& g = *out.platform;
  // Justification and colour are changed below for this call only, and both are put back at the
  // end.
  const TextSettings saved = g.text;
  const int saved_colour = g.colour;
  if (out.text_background != kTextBackgroundNone && !text.empty()) {
    const int along = text_width(g, text), across = text_height(g, text);
    const bool vertical = g.text.direction == kVertDir;
    const FillSettings fill = g.fill;
    set_fill_style(g, kSolidFill, out.text_background);
    // The background bar covers the text's extent, with the two sides exchanged for vertical text.
    // The -1 is there because the bar includes its end coordinates.
    bar(g, x, y, x + (vertical ? across : along) - 1, y + (vertical ? along : across) - 1);
    // A user pattern has to be restored together with its pattern bytes, which set_fill_style does
    // not take.
    if (fill.pattern == kUserFill)
      set_fill_pattern(g, g.user_fill, fill.colour);
    else
      set_fill_style(g, fill.pattern, fill.colour);
  }
  set_text_justify(g, kLeftText, kTopText);
  set_colour(g, out.draw_colour);
  out_text_xy(g, x, y, text);
  g.text = saved;
  g.colour = saved_colour;
}

}  // namespace

void force_output_mode(GraphicsOutput& out, OutputMode mode) {
  out.mode = mode;
  out.char_table = font8x8().data();
  out.upper_char_table = graphics_character_table();
}

// Binds the output to a graphics state and picks the fastest mode the screen allows. Anything not
// recognised stays on the driver's operations.
void attach_graphics_output(GraphicsOutput& out, Graphics& g) {
  out.platform = &g;
  out.mode = OutputMode::kPlatform;
  // Computed as long so that the product does not depend on the width of int. The limit below
  // admits 640 x 480 = 307200 pixels, but not 1024 x 768 = 786432.
  const long pixels = static_cast<long>(g.screen.width) * g.screen.height;
  if (g.active && g.driver == kHercMono && g.screen.max_colour <= 1) {
    out.mode = OutputMode::kHerculesDirect;
  } else if (g.active && (g.driver == kEga || g.driver == kVga) && g.screen.max_colour == 15 && pixels < 524288) {
    out.mode = OutputMode::kEgaVgaDirect;
    set_view_port(g, 0, 0, g.screen.width - 1, g.screen.height - 1, true);
  }
  // The 8x8 set of the video BIOS (codes 0..255; on Hercules the ROM's 0..127)
  // and the table interrupt vector 1Fh points to for 128..255.
  out.char_table = font8x8().data();
  out.upper_char_table = graphics_character_table();
  // Copied after the viewport reset above, so that the direct routines and the driver start from
  // the same state.
  out.view = g.view;
  out.draw_colour = g.colour;
  out.text_direction = g.text.direction;
  out.text_background = kTextBackgroundNone;
}

int start_graphics_output(GraphicsOutput& out, Graphics& g, int& driver, int& mode, const std::string& path) {
  init_graph(g, driver, mode, path);
  // Attached whatever init_graph reported: while the graphics are not active, the mode stays
  // kPlatform. The caller learns the outcome from the returned result.
  attach_graphics_output(out, g);
  return g.result;
}

void set_view_port(GraphicsOutput& out, int x1, int y1, int x2, int y2, bool clip) {
  set_view_port(*out.platform, x1, y1, x2, y2, clip);
  // Read back from the driver rather than taken from the arguments, so both paths use the viewport
  // actually in force.
  out.view = out.platform->view;
}

void set_draw_colour(GraphicsOutput& out, int colour) {
  set_colour(*out.platform, colour);
  out.draw_colour = out.platform->colour;
}

int get_draw_colour(const GraphicsOutput& out) { return out.draw_colour; }

void set_text_background(GraphicsOutput& out, int colour) {
  // The "none" value bypasses the reduction, which could turn it into an ordinary colour.
  out.text_background = colour == kTextBackgroundNone ? colour : reduce(*out.platform, colour);
}

void set_text_style(GraphicsOutput& out, int font, int direction, int char_size) {
  set_text_style(*out.platform, font, direction, char_size);
  out.text_direction = out.platform->text.direction;
}

void text_out(GraphicsOutput& out, int x, int y, const std::string& text) {
  // The direct path draws 8 x 8 cells only, so other character sizes go to the driver.
  if (!direct(out) || out.platform->text.char_size != 1) return platform_text(out, x, y, text);
  const Clip clip = clip_of(out);
  const bool vertical = out.text_direction == kVertDir;
  const int sx = out.view.x1 + x, sy = out.view.y1 + y;
  const int n = static_cast<int>(text.size());
  for (int i = 0; i < n; ++i) {
    const auto code = static_cast<std::uint8_t>(text[static_cast<std::size_t>(i)]);
    // The cell's top left corner on the screen.
    const int cx = vertical ? sx : sx + 8 * i;
    // Vertical text reads upwards. With three characters the first cell is at sy + 16 and the last
    // at sy.
    const int cy = vertical ? sy + 8 * (n - 1 - i) : sy;
    const std::uint8_t* glyph = direct_glyph(out, code);
    if (!glyph) {
      // Only this character goes through the driver. The cell is in screen coordinates, so the
      // viewport's origin is taken off again.
      platform_text(out, cx - out.view.x1, cy - out.view.y1, std::string(1, static_cast<char>(code)));
      continue;
    }
    for (int r = 0; r < 8; ++r)
      for (int c = 0; c < 8; ++c) {
        // The top bit of a glyph byte is its leftmost pixel.
        const bool set = glyph[r] & (0x80u >> c);
        if (!set && out.text_background == kTextBackgroundNone) continue;
        const int colour = set ? out.draw_colour : out.text_background;
        // Turns the glyph a quarter counterclockwise: its left column becomes the bottom row of
        // the cell and its top row the left column.
        if (vertical)
          poke(out, clip, cx + r, cy + 7 - c, colour);
        else
          poke(out, clip, cx + c, cy + r, colour);
      }
  }
}

void hline(GraphicsOutput& out, int x, int y, int length) {
  if (length <= 0) return;
  if (!direct_lines(out)) return line(*out.platform, x, y, x + length - 1, y);
  const Clip c = clip_of(out);
  const int sy = out.view.y1 + y;
  if (sy < c.y1 || sy > c.y2) return;
  // The span is clipped as a whole before the fill: x = 10 with length 5 covers 10 to 14, cut to
  // the clip bounds. The fill's end is exclusive, hence the + 1.
  const int from = std::max(out.view.x1 + x, c.x1), to = std::min(out.view.x1 + x + length - 1, c.x2);
  if (from > to) return;
  std::uint8_t* row = out.platform->screen.row(sy);
  std::fill(row + from, row + to + 1, static_cast<std::uint8_t>(out.draw_colour));
}

void vline(GraphicsOutput& out, int x, int y, int length) {
  if (length <= 0) return;
  if (!direct_lines(out)) return line(*out.platform, x, y, x, y + length - 1);
  const Clip c = clip_of(out);
  const int sx = out.view.x1 + x;
  for (int i = 0; i < length; ++i) poke(out, c, sx, out.view.y1 + y + i, out.draw_colour);
}

void rect(GraphicsOutput& out, int x, int y, int width, int height) {
  if (width <= 0 || height <= 0) return;
  // Only the mode is tested here. With a thick or patterned line style, hline and vline each fall
  // back to the driver on their own.
  if (!direct(out)) return rectangle(*out.platform, x, y, x + width - 1, y + height - 1);
  // Each corner once, as the driver's rectangle does.
  hline(out, x, y, width);
  if (height > 1) hline(out, x, y + height - 1, width);
  // The sides leave out the top and bottom rows. A 4 x 3 rectangle sets 4 + 4 + 1 + 1 = 10 pixels,
  // and one of height 1 is a single row.
  if (height > 2) {
    vline(out, x, y + 1, height - 2);
    if (width > 1) vline(out, x + width - 1, y + 1, height - 2);
  }
}

void line(GraphicsOutput& out, int x1, int y1, int x2, int y2) {
  if (!direct_lines(out)) return line(*out.platform, x1, y1, x2, y2);
  // hline runs to the right only, so the smaller x is the start; the + 1 counts both end points.
  if (y1 == y2) return hline(out, std::min(x1, x2), y1, std::abs(x2 - x1) + 1);
  if (x1 == x2) return vline(out, x1, std::min(y1, y2), std::abs(y2 - y1) + 1);
  // The driver's stepping, so both paths give the same pixels.
  const Clip c = clip_of(out);
  const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  // err decides after each pixel whether to step in x, in y or in both. From (0,0) to (3,1) it
  // starts at 2 and the pixels are (0,0), (1,0), (2,1) and (3,1). Clipping happens per pixel, so
  // the steps are the same when part of the line is hidden.
  int err = dx - dy;
  int x = x1, y = y1;
  for (;;) {
    poke(out, c, out.view.x1 + x, out.view.y1 + y, out.draw_colour);
    if (x == x2 && y == y2) break;
    const int e2 = 2 * err;
    if (e2 > -dy) {
      err -= dy;
      x += sx;
    }
    if (e2 < dx) {
      err += dx;
      y += sy;
    }
  }
}

void put_pixel(GraphicsOutput& out, int x, int y, int colour) {
  if (!direct(out)) return put_pixel(*out.platform, x, y, colour);
  // The colour comes straight from the caller and is reduced here, whereas draw_colour was already
  // taken over from the driver.
  poke(out, clip_of(out), out.view.x1 + x, out.view.y1 + y, reduce(*out.platform, colour));
}

}  // namespace tavo
