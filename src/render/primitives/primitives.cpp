// Rectangles, boxes and icons over the fast output layer.
#include "render/primitives/primitives.h"

#include <bit>

namespace tavo {

namespace {

// Draws `title` in `colour` with the text background left untouched.
void plain_text(GraphicsOutput& out, int x, int y, const std::string& title, int colour) {
  // The background is put back through the field afterwards, but the drawing colour is not: it
  // stays at `colour`, so a caller must set its own before it draws on.
  const int background = out.text_background;
  set_text_background(out, kTextBackgroundNone);
  set_draw_colour(out, colour);
  text_out(out, x, y, title);
  out.text_background = background;
}

// A one-plane icon works here too, since its second plane lies past the end of the span and
// icon_row returns 0 for it. Rows outside 0 to 31 also give 0.
std::uint32_t union_row(std::span<const std::uint8_t> icon, int row) {
  return icon_row(icon, 0, row) | icon_row(icon, 1, row);
}

}  // namespace

int light_shade(int colour) { return colour < 8 ? colour + 8 : 15; }
int dark_shade(int colour) { return colour > 7 ? colour - 8 : 8; }

std::uint32_t icon_row(std::span<const std::uint8_t> icon, int plane, int row) {
  if (row < 0 || row > 31 || plane < 0 || plane > 1) return 0;
  // Each row takes 4 bytes: row 2 of plane 1 starts at 128 + 8 = 136. A span that ends before the
  // whole word gives an empty row instead of a read past its end.
  const std::size_t at = static_cast<std::size_t>(plane) * kIconPlaneBytes + static_cast<std::size_t>(row) * 4;
  if (at + 4 > icon.size()) return 0;
  // The bytes are widened before the shift, because a byte of 128 or more shifted by 24 would not
  // fit a signed int. Building the word this way also makes it independent of the host's byte
  // order.
  return static_cast<std::uint32_t>(icon[at]) | (static_cast<std::uint32_t>(icon[at + 1]) << 8) |
         (static_cast<std::uint32_t>(icon[at + 2]) << 16) | (static_cast<std::uint32_t>(icon[at + 3]) << 24);
}

void draw_rect(GraphicsOutput& out, int x, int y, int width, int height) { rect(out, x, y, width, height); }

void fill_rect(GraphicsOutput& out, int x, int y, int width, int height) {
  // Without this test a width of 0 would give the bar a right edge at x - 1, left of its start.
  if (width <= 0 || height <= 0) return;
  bar(*out.platform, x, y, x + width - 1, y + height - 1);
}

void draw_bevel_box(GraphicsOutput& out, int x1, int y1, int x2, int y2, bool pressed, int border, int base) {
  set_draw_colour(out, border);
  // x2 and y2 belong to the box, hence the + 1: corners 10 and 14 make a width of 5.
  rect(out, x1, y1, x2 - x1 + 1, y2 - y1 + 1);
  // For base 7 the shades are 8 and 15; pressing swaps them, which makes the box look sunken.
  int lower = dark_shade(base), upper = light_shade(base);
  if (pressed) std::swap(lower, upper);
  set_draw_colour(out, lower);
  line(out, x2 - 1, y1 + 1, x2 - 1, y2 - 1);
  line(out, x2 - 1, y2 - 1, x1 + 1, y2 - 1);
  // The second pair of lines is drawn last and so owns the two corner pixels shared with the first
  // pair, at the top right and bottom left of the bevel.
  set_draw_colour(out, upper);
  line(out, x1 + 1, y2 - 1, x1 + 1, y1 + 1);
  line(out, x1 + 1, y1 + 1, x2 - 1, y1 + 1);
}

void draw_frame_box(GraphicsOutput& out, int x, int y, int width, int height, const std::string& title, int style,
                    int colour, int title_colour) {
  if (style < 1 || style > 6) return;
  Graphics& g = *out.platform;
  // With a largest x of 639 and a width of 200 the box starts at 219. Because -1 asks for
  // centring, it cannot serve as a real position.
  if (x == -1) x = (get_max_x(g) - width) / 2;
  if (y == -1) y = (get_max_y(g) - height) / 2;
  set_draw_colour(out, colour);
  if (style == 3) {
    // The thick style is set on the driver for this one rectangle and must be undone, or later
    // outlines would be thick too.
    const LineSettings saved = g.line;
    set_line_style(g, kSolidLn, 0, kThickWidth);
    rect(out, x, y, width, height);
    g.line = saved;
  } else {
    rect(out, x, y, width, height);
  }
  // Inner outlines by inset: style 2 has 1, style 4 has 2, style 5 has 2 and 3, style 6 has 1 and
  // 3. An inset of n takes 2n off width and height.
  if (style == 2 || style == 6) rect(out, x + 1, y + 1, width - 2, height - 2);
  if (style == 4 || style == 5) rect(out, x + 2, y + 2, width - 4, height - 4);
  if (style == 5 || style == 6) rect(out, x + 3, y + 3, width - 6, height - 6);
  if (title.empty()) return;
  const FillSettings fill = g.fill;
  set_fill_style(g, kSolidFill, colour);
  bar(g, x, y - 8, x + width - 1, y);
  // A user pattern is restored with its pattern data, which the style number alone does not carry.
  if (fill.pattern == kUserFill)
    set_fill_pattern(g, g.user_fill, fill.colour);
  else
    set_fill_style(g, fill.pattern, fill.colour);
  // Ten characters in a box 200 wide start at x + 60. A title wider than the box gets a negative
  // offset and sticks out on both sides.
  plain_text(out, x + (width - 8 * static_cast<int>(title.size())) / 2, y - 7, title, title_colour);
}

void draw_group_box(GraphicsOutput& out, int x, int y, int width, int height, const std::string& title, int colours,
                    int title_colour) {
  set_draw_colour(out, colours & 15);
  rect(out, x, y, width, height);
  set_draw_colour(out, (colours >> 4) & 15);
  // The recoloured stretch reaches a little past the text on both sides: five characters fill x +
  // 20 to x + 59, the line runs from x + 16 to x + 64.
  line(out, x + 16, y, x + 8 * static_cast<int>(title.size()) + 24, y);
  plain_text(out, x + 20, y - 4, title, title_colour);
}

void draw_icon(GraphicsOutput& out, std::span<const std::uint8_t> icon, int x, int y, int colour1, int colour2) {
  for (int r = 0; r < 32; ++r) {
    const std::uint32_t first = icon_row(icon, 0, r), second = icon_row(icon, 1, r);
    for (int j = 0; j < 32; ++j) {
      const std::uint32_t bit = 1u << j;
      if (second & bit)
        put_pixel(out, x + j, y + r, colour2);
      else if (first & bit)
        put_pixel(out, x + j, y + r, colour1);
    }
  }
}

void draw_icon_shadow(GraphicsOutput& out, std::span<const std::uint8_t> icon, int x, int y, int colour, int offset) {
  for (int r = 0; r < 32; ++r) {
    const std::uint32_t shadow = union_row(icon, r);
    // The icon drawn offset pixels up and left covers column j of this row
    // with its column j + offset of row r + offset.
    const int covering_row = r + offset;
    const std::uint32_t cover = covering_row >= 0 && covering_row < 32 ? union_row(icon, covering_row) : 0;
    for (int j = 0; j < 32; ++j) {
      if (!(shadow & (1u << j))) continue;
      const int cj = j + offset;
      // The range test comes first because a shift by 32 or more is undefined. With offset 4, the
      // shadow pixel in column 5 of row 6 is left out if the icon has a pixel in column 9 of row
      // 10.
      const bool covered = cj >= 0 && cj < 32 && (cover & (1u << cj));
      if (!covered) put_pixel(out, x + j, y + r, colour);
    }
  }
}

void draw_mono_icon(GraphicsOutput& out, std::span<const std::uint8_t> icon, int x, int y, int colour) {
  for (int r = 0; r < 32; ++r) {
    const std::uint32_t bits = icon_row(icon, 0, r);
    for (int j = 0; j < 32; ++j)
      if (bits & (1u << j)) put_pixel(out, x + j, y + r, colour);
  }
}

void mark_icon_rows(GraphicsOutput& out, std::span<const std::uint8_t> icon, int x, int y) {
  Graphics& g = *out.platform;
  // Write mode and line style are changed on the driver itself, so both are saved here and put
  // back after the loop.
  const int saved_mode = g.write_mode;
  const int saved_colour = out.draw_colour;
  const LineSettings saved_line = g.line;
  set_line_style(g, kSolidLn, 0, kNormWidth);
  set_write_mode(g, kXorPut);
  set_draw_colour(out, 8);
  for (int r = 0; r < 32; ++r) {
    const std::uint32_t bits = union_row(icon, r);
    // An empty row has no leftmost pixel: the zero counts would give left 32 and right -1. For
    // bits 0x70 they give 4 and 6.
    if (!bits) continue;
    const int left = std::countr_zero(bits), right = 31 - std::countl_zero(bits);
    line(out, x + left, y + r, x + right, y + r);
  }
  set_write_mode(g, saved_mode);
  g.line = saved_line;
  set_draw_colour(out, saved_colour);
}

}  // namespace tavo
