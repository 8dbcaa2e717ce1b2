/*
 * Paints a fixed opening picture: a paper-coloured background, a column of nine icons on the left
 * and a centred box with the program's name. The icons are not loaded from anywhere; IconPainter
 * sets their pixels in two bit planes each time the screen is drawn. All colours follow from one
 * question, whether the display has just two colours. Nothing here waits for input or keeps state
 * after the call, apart from the drawing settings of the output.
 */
#include "app/first_screen.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstdint>

#include "platform/cp437.h"
#include "render/primitives/primitives.h"

namespace tavo {

namespace {

using namespace tavo::literals;

// A two-plane 32x32 icon under construction: plane 0 the outline, plane 1 the fill.
struct IconPainter {
  // Plane 0 comes first and plane 1 right after it, each as 32 rows of 4 bytes.
  std::array<std::uint8_t, 2 * kIconPlaneBytes> bytes{};

  // The leftmost pixel of a byte is its lowest bit: x = 10, y = 5 is bit 2 of byte 5 * 4 + 1 = 21
  // within the plane. Points outside the icon are dropped, so the shapes below need no clipping.
  void set(int plane, int x, int y) {
    if (x < 0 || x > 31 || y < 0 || y > 31) return;
    bytes[static_cast<std::size_t>(plane) * kIconPlaneBytes + static_cast<std::size_t>(y) * 4 +
          static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(1u << (x % 8));
  }
  void hline(int x1, int x2, int y) {
    for (int x = x1; x <= x2; ++x) set(0, x, y);
  }
  void vline(int x, int y1, int y2) {
    for (int y = y1; y <= y2; ++y) set(0, x, y);
  }
  void box(int x1, int y1, int x2, int y2) {
    hline(x1, x2, y1);
    hline(x1, x2, y2);
    vline(x1, y1, y2);
    vline(x2, y1, y2);
  }
  void fill(int x1, int y1, int x2, int y2) {
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) set(1, x, y);
  }
  // Takes one step per pixel along the longer direction, which leaves no gaps. From (2,5) to
  // (15,14) there are 13 steps, and step 6 lands on (8,9) because the division truncates. A line
  // of a single point has 0 steps; the max keeps its division from being by zero.
  void line(int x1, int y1, int x2, int y2) {
    const int steps = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
    for (int i = 0; i <= steps; ++i)
      set(0, x1 + (x2 - x1) * i / std::max(steps, 1), y1 + (y2 - y1) * i / std::max(steps, 1));
  }
};

// The nine symbols: statement, pre-test, post-test and counted loop, simple
// and multiple alternative, call, parallel construct, exit.
std::array<std::uint8_t, 2 * kIconPlaneBytes> symbol_icon(int kind) {
  // All kinds start from the same box, filled up to one pixel inside its outline. Kind 1, like a
  // kind not listed, stays this plain box.
  IconPainter p;
  p.fill(3, 6, 28, 25);
  p.box(2, 5, 29, 26);
  switch (kind) {
    case 2: p.hline(8, 29, 12); p.vline(8, 12, 26); break;
    case 3: p.hline(8, 29, 19); p.vline(8, 5, 19); break;
    case 4: p.hline(8, 29, 12); p.vline(8, 12, 20); p.hline(8, 29, 20); break;
    case 5:
      p.hline(2, 29, 14);
      p.line(2, 5, 15, 14);
      p.line(29, 5, 16, 14);
      p.vline(15, 14, 26);
      break;
    case 6:
      p.hline(2, 29, 14);
      p.line(2, 5, 22, 14);
      p.line(29, 5, 22, 14);
      for (const int x : {9, 15, 22}) p.vline(x, 14, 26);
      break;
    case 7: p.vline(6, 5, 26); p.vline(25, 5, 26); break;
    case 8:
      p.line(2, 5, 8, 12);
      p.line(29, 5, 23, 12);
      p.hline(8, 23, 12);
      p.vline(15, 12, 26);
      break;
    case 9:
      p.line(8, 15, 22, 15);
      p.line(8, 15, 13, 10);
      p.line(8, 15, 13, 20);
      break;
    default: break;
  }
  // The fill (second plane) wins where both are set: keep it off the lines.
  for (std::size_t i = 0; i < kIconPlaneBytes; ++i) p.bytes[kIconPlaneBytes + i] &= static_cast<std::uint8_t>(~p.bytes[i]);
  return p.bytes;
}

// The width counts 8 pixels per byte, so the text must be CP437 with one byte per character; a
// two-byte UTF-8 umlaut would shift the line to the left. "TAVO" in size 4 is 4 * 8 * 4 = 128
// pixels wide and starts 64 left of the centre.
void centred_text(GraphicsOutput& out, int centre_x, int y, const std::string& text, int size) {
  set_text_style(out, 0, kHorizDir, size);
  const int width = static_cast<int>(text.size()) * 8 * size;
  text_out(out, centre_x - width / 2, y, text);
}

}  // namespace

void draw_first_screen(GraphicsOutput& out) {
  Graphics& g = *out.platform;
  const int max_x = get_max_x(g);
  const int max_y = get_max_y(g);
  // With two colours, ink and frame are both 1 on paper 0, and title_ink turns to 0 so that it
  // still differs from the frame colour.
  const bool two_colours = get_max_colour(g) <= 1;
  const int paper = two_colours ? 0 : 7;
  const int ink = two_colours ? 1 : 0;
  const int frame = 1;
  const int title_ink = two_colours ? 0 : 15;

  set_view_port(out, 0, 0, max_x, max_y, true);
  set_fill_style(g, kSolidFill, paper);
  fill_rect(out, 0, 0, max_x + 1, max_y + 1);

  for (int n = 1; n <= 9; ++n) {
    // Boxes are 36 rows high at a pitch of 37, which leaves one row between them. The ninth has y
    // = 299 and ends at row 332, so the column fits even the 348 rows of Hercules.
    const int y = 3 + 37 * (n - 1);
    draw_bevel_box(out, 1, y - 2, 36, y + 33, false, ink, paper);
    const auto icon = symbol_icon(n);
    draw_icon(out, icon, 3, y, ink, two_colours ? 0 : 15);
  }

  const int width = 420, height = 230;
  // max_x and max_y are the last coordinates, hence the + 1: on 640x480 the box starts at
  // (110,125). The texts and the button below are placed from these values, so a new width or
  // height moves them too.
  const int left = (max_x + 1 - width) / 2, top = (max_y + 1 - height) / 2;
  draw_frame_box(out, -1, -1, width, height, "TAVO", 4, frame, title_ink);
  const int centre = left + width / 2;
  set_draw_colour(out, frame);
  centred_text(out, centre, top + 30, "TAVO", 4);
  set_draw_colour(out, ink);
  centred_text(out, centre, top + 80, "Struktogramm-Editor", 2);
  centred_text(out, centre, top + 110, "Nassi-Shneiderman-Diagramme", 1);
  centred_text(out, centre, top + 126, "für Programmentwürfe"_cp437, 1);
  draw_bevel_box(out, centre - 100, top + 160, centre + 100, top + 200, false, ink, paper);
  centred_text(out, centre, top + 176, "Ende: Alt+X", 1);
  set_text_style(out, 0, kHorizDir, 1);
}

}  // namespace tavo
