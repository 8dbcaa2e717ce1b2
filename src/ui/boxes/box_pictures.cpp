/*
 * Draws the picture of a message box from fixed coordinates relative to the box corner. The kind
 * picks a case, and a pen adds the corner to the coordinates and passes the shapes to the graphics
 * layer. Draw colour, fill style and line width are state that the shapes share, and the pen's
 * polygons and ellipses change it, so lines and text drawn after them set their colour again. The
 * line width is back to normal on return.
 */
#include "ui/boxes/box_pictures.h"

#include <array>
#include <vector>

namespace tavo {

namespace {

// Drawing relative to the box corner, on the driver for the filled shapes.
class Pen {
 public:
  Pen(GraphicsOutput& out, int x, int y) : out_(out), g_(*out.platform), x_(x), y_(y) {}

  void colour(int c) { set_draw_colour(out_, c); }
  void thick(bool on) { set_line_style(g_, kSolidLn, 0xFFFF, on ? kThickWidth : kNormWidth); }
  void line(int x1, int y1, int x2, int y2) { tavo::line(out_, x_ + x1, y_ + y1, x_ + x2, y_ + y2); }
  void polyline(std::initializer_list<int> xy) {
    const std::vector<int> p(xy);
    // Each two neighbouring points give one line; the shape closes only when the first point is
    // repeated at the end.
    for (std::size_t i = 2; i + 1 < p.size(); i += 2) line(p[i - 2], p[i - 1], p[i], p[i + 1]);
  }
  void bar(int x1, int y1, int x2, int y2, int c) {
    set_fill_style(g_, kSolidFill, c);
    tavo::bar(g_, x_ + x1, y_ + y1, x_ + x2, y_ + y2);
  }
  // A filled polygon in `fill`, outlined in `outline`.
  void polygon(std::initializer_list<int> xy, int fill, int outline) {
    std::vector<int> p(xy);
    // Even positions hold x and odd ones y.
    for (std::size_t i = 0; i < p.size(); ++i) p[i] += (i % 2 == 0) ? x_ : y_;
    set_fill_style(g_, kSolidFill, fill);
    colour(outline);
    thick(false);
    fill_poly(g_, p);
  }
  void ellipse(int cx, int cy, int rx, int ry, int fill, int outline) {
    set_fill_style(g_, kSolidFill, fill);
    colour(outline);
    thick(false);
    fill_ellipse(g_, x_ + cx, y_ + cy, rx, ry);
  }
  void text(int tx, int ty, const char* s) {
    set_text_background(out_, kTextBackgroundNone);
    text_out(out_, x_ + tx, y_ + ty, s);
  }

 private:
  GraphicsOutput& out_;
  Graphics& g_;
  int x_;
  int y_;
};

void draw_face_outline(Pen& pen, const FaceColours& c) { pen.ellipse(24, 42, 20, 30, c.fill, c.outline); }

void draw_eyes_and_nose(Pen& pen, const FaceColours& c) {
  pen.ellipse(16, 24, 3, 3, c.features, c.features);
  pen.ellipse(32, 24, 3, 3, c.features, c.features);
  pen.bar(22, 28, 26, 40, c.features);
}

void draw_lamp(Pen& pen, const BoxColours& c, int height, int lit) {
  // A lit value below 0 means the lamp is off; 0 is a real colour, the one the monochrome set uses
  // for lit lamps.
  pen.ellipse(32, height, 5, 5, lit >= 0 ? lit : c.lamp_fill, c.lamp_outline);
}

void draw_traffic_light(Pen& pen, const BoxColours& c, bool green) {
  pen.bar(24, 12, 40, 60, c.light_body);
  pen.colour(c.light_outline);
  pen.thick(false);
  // The outline follows the body so that the fill does not cover it.
  pen.polyline({24, 12, 40, 12, 40, 60, 24, 60, 24, 12});
  // The lit lamp differs in place as well as colour, top for red and bottom for green, so the
  // light can be read on a monochrome screen too.
  draw_lamp(pen, c, 24, green ? -1 : c.lamp_red);
  draw_lamp(pen, c, 36, -1);
  draw_lamp(pen, c, 48, green ? c.lamp_green : -1);
}

// The sand of the hourglass: `stage` 0 all above, 1 half run down, 2 all below.
void draw_hourglass(Pen& pen, const BoxColours& c, int stage) {
  // The glass is drawn first because its fill would cover the sand. The sand stays one pixel
  // inside, from 17 to 39 between sides at 16 and 40, so the outline remains visible.
  pen.polygon({16, 12, 40, 12, 40, 30, 32, 42, 40, 54, 40, 72, 16, 72, 16, 54, 24, 42, 16, 30},
              c.hourglass_glass, c.hourglass_outline);
  const int sand = c.hourglass_sand;
  if (stage == 0) {
    pen.polygon({17, 14, 39, 14, 39, 30, 31, 41, 25, 41, 17, 30}, sand, sand);
  } else if (stage == 1) {
    pen.polygon({17, 24, 39, 24, 39, 30, 31, 41, 25, 41, 17, 30}, sand, sand);
    pen.polygon({17, 62, 39, 62, 39, 70, 17, 70}, sand, sand);
    pen.colour(sand);
    pen.line(28, 42, 28, 62);
  } else {
    pen.polygon({17, 54, 25, 44, 31, 44, 39, 54, 39, 70, 17, 70}, sand, sand);
  }
}

}  // namespace

void draw_box_picture(GraphicsOutput& out, const BoxColours& c, bool monochrome, int kind, int x, int y) {
  Pen pen(out, x, y);
  switch (kind) {
    case 0:
      pen.bar(16, 12, 32, 48, c.exclamation);
      pen.bar(16, 60, 32, 72, c.exclamation);
      break;
    case 1:
      pen.colour(c.question);
      pen.thick(true);
      pen.polyline({8, 12, 40, 12, 40, 36, 24, 36, 24, 48});
      pen.polyline({24, 55, 29, 60, 24, 65, 19, 60, 24, 55});
      pen.thick(false);
      break;
    case 2:
      pen.polygon({16, 12, 40, 12, 48, 24, 48, 60, 40, 72, 16, 72, 8, 60, 8, 24}, c.stop_octagon,
                  c.stop_outline);
      // Set after the octagon, which leaves its own outline colour behind.
      pen.colour(c.stop_letters);
      pen.text(13, 36, "STOP");
      break;
    case 3:
      draw_face_outline(pen, c.smiling);
      draw_eyes_and_nose(pen, c.smiling);
      pen.colour(c.smiling.features);
      pen.polyline({16, 42, 24, 54, 32, 42});
      break;
    case 4:
      draw_face_outline(pen, c.frowning);
      draw_eyes_and_nose(pen, c.frowning);
      pen.colour(c.frowning.features);
      pen.line(14, 16, 18, 20);
      pen.line(34, 16, 30, 20);
      pen.polyline({16, 54, 24, 45, 32, 54});
      break;
    case 5:
      // In the monochrome set triangle and box fill are both 15, so the triangle shows only by an
      // outline in the text colour.
      pen.polygon({28, 12, 48, 60, 8, 60}, c.warning_triangle,
                  monochrome ? c.text : c.warning_triangle);
      pen.colour(c.warning_flash);
      pen.thick(true);
      pen.polyline({36, 12, 20, 48, 32, 42, 16, 72});
      pen.thick(false);
      pen.polygon({16, 72, 15, 62, 22, 66}, c.warning_flash, c.warning_flash);
      break;
    case 6:
    case 7: draw_traffic_light(pen, c, kind == 7); break;
    case 8: {
      const FaceColours& f = c.dizzy;
      draw_face_outline(pen, f);
      pen.colour(f.features);
      // Crosses replace the round eyes, so the nose is drawn here rather than by
      // draw_eyes_and_nose.
      pen.line(13, 21, 19, 27);
      pen.line(19, 21, 13, 27);
      pen.line(29, 21, 35, 27);
      pen.line(35, 21, 29, 27);
      pen.bar(22, 28, 26, 40, f.features);
      pen.polyline({14, 52, 19, 46, 24, 54, 29, 46, 34, 52});
      break;
    }
    case 9:
    case 10:
    case 11: draw_hourglass(pen, c, kind - 9); break;
    case 12:
      // Each stripe after the first starts on the last row of the one above and paints over it: 12
      // to 24, 24 to 36, 36 to 48.
      for (int i = 0; i < 3; ++i) pen.bar(8, 12 + 12 * i, 48, 24 + 12 * i, c.flag[i]);
      break;
    default: break;
  }
  pen.thick(false);
}

}  // namespace tavo
