/*
 * Paints the editor's main screen and refreshes single parts of it, with positions from the
 * canvas's metrics and colours from its settings. A full paint runs from the surface through the
 * icons to the window frame, and the frame ends with the status values and the buttons, since
 * later steps paint over earlier ones. The status and button functions used in that pass also
 * serve for updates on their own. Nothing is remembered here between calls, but the drawing
 * colour, text background and fill style of the output are left as the last step set them, so each
 * step sets what it needs.
 */
#include "render/window/editor_window.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <vector>

#include "platform/cp437.h"

#include "platform/dos/dos_path.h"
#include "render/primitives/primitives.h"
#include "render/window/icons.h"

namespace tavo {

namespace {

using namespace tavo::literals;

// Position of each command icon in the row, counted in steps of row_step. Slot 1 stays empty, so
// the second icon stands at row_x + 2 * row_step. Drawing and marking both use this table and
// therefore agree on the places.
constexpr int kCommandSlots[kCommandIconCount] = {0, 2, 3, 4, 5, 6, 7, 8, 9};

// Both corners are part of the bar. The driver's fill style is not restored, so code that needs
// another fill has to set it again.
void solid_bar(GraphicsOutput& out, int x1, int y1, int x2, int y2, int colour) {
  set_fill_style(*out.platform, kSolidFill, colour);
  bar(*out.platform, x1, y1, x2, y2);
}

// A 3-pixel-wide line through the driver.
void thick_line(GraphicsOutput& out, int x1, int y1, int x2, int y2) {
  Graphics& g = *out.platform;
  // The line style belongs to the driver and is shared by everything drawn through it; left thick,
  // it would widen the thin arrow heads that follow a shaft.
  const LineSettings saved = g.line;
  set_line_style(g, kSolidLn, 0xFFFF, kThickWidth);
  line(out, x1, y1, x2, y2);
  set_line_style(g, saved.style, saved.pattern, saved.thickness);
}

// Leaves `colour` as the drawing colour and the text background off. Because the background is
// off, old text under the new one stays visible unless the caller clears the area first.
void text_at(GraphicsOutput& out, int x, int y, const std::string& text, int colour) {
  set_draw_colour(out, colour);
  set_text_background(out, kTextBackgroundNone);
  text_out(out, x, y, text);
}

// A status value: its area (or as much as the text needs) cleared first.
void status_value(WindowCanvas& w, int x1, int x2, const std::string& text) {
  const ScreenMetrics& m = w.metrics;
  const int y = m.button_row_y() + 3;
  // The cleared area grows with the text: "123456 Byte" has 11 characters and needs 88 pixels,
  // more than the 80 reserved for free memory, so the bar then ends at x1 + 88.
  const int right = std::max(x2, x1 + 8 * static_cast<int>(text.size()));
  solid_bar(w.out, x1, y, right, y + 8, w.settings.frame_bg);
  text_at(w.out, x1, y, text, w.settings.frame_fg);
}

// The status fields start behind the three buttons at the left end of the bottom row: the corner
// button and the left and right arrows.
int status_x(const ScreenMetrics& m) { return m.frame_x + 3 * m.button_w; }

// Draws in the current drawing colour, which the caller sets. The shapes are derived from the
// button size and keep about 3 pixels clear of its edges; a straight arrow is a thick shaft with
// two thin lines meeting at its tip.
void button_picture(GraphicsOutput& out, const ButtonPlace& p, int bw, int bh) {
  const int x = p.x, y = p.y;
  switch (p.picture) {
    case ButtonPicture::kUp:
      thick_line(out, x + bw / 2, y + 3, x + bw / 2, y + bh - 3);
      line(out, x + 3, y + 7, x + bw / 2, y + 3);
      line(out, x + bw / 2, y + 3, x + bw - 3, y + 7);
      break;
    case ButtonPicture::kDown:
      thick_line(out, x + bw / 2, y + 3, x + bw / 2, y + bh - 3);
      line(out, x + 3, y + bh - 7, x + bw / 2, y + bh - 3);
      line(out, x + bw / 2, y + bh - 3, x + bw - 3, y + bh - 7);
      break;
    case ButtonPicture::kLeft:
      thick_line(out, x + 3, y + bh / 2, x + bw - 3, y + bh / 2);
      // Sharpens the tip by one pixel beyond the end of the shaft at x + 3.
      put_pixel(out, x + 2, y + bh / 2, get_draw_colour(out));
      line(out, x + 7, y + 3, x + 3, y + bh / 2);
      line(out, x + 3, y + bh / 2, x + 7, y + bh - 3);
      break;
    case ButtonPicture::kRight:
      thick_line(out, x + 3, y + bh / 2, x + bw - 3, y + bh / 2);
      put_pixel(out, x + bw - 2, y + bh / 2, get_draw_colour(out));
      line(out, x + bw - 7, y + 3, x + bw - 3, y + bh / 2);
      line(out, x + bw - 3, y + bh / 2, x + bw - 7, y + bh - 3);
      break;
    case ButtonPicture::kTopLeft:
    case ButtonPicture::kBottomRight: {
      thick_line(out, x + 4, y + 4, x + bw - 4, y + bh - 4);
      // The doubled corner, at the top left or mirrored to the bottom right.
      const bool top = p.picture == ButtonPicture::kTopLeft;
      // (cx, cy) is the corner the arrow points to, and sx and sy lead from it into the button.
      // With bw = 15 the top left arm runs from x + 3 to x + 12, the mirrored one from x + 12 back
      // to x + 3.
      const int cx = top ? x + 3 : x + bw - 3, cy = top ? y + 3 : y + bh - 3;
      const int sx = top ? 1 : -1, sy = top ? 1 : -1;
      line(out, cx, cy, cx + sx * (bw - 6), cy);
      // The second line of each arm lies one pixel further inside, which makes the arm two pixels
      // thick without the driver's thick style.
      line(out, cx, cy + sy, cx + sx * (bw - 6), cy + sy);
      line(out, cx, cy, cx, cy + sy * (bh - 6));
      line(out, cx + sx, cy, cx + sx, cy + sy * (bh - 6));
      break;
    }
    case ButtonPicture::kTopRight:
    case ButtonPicture::kBottomLeft: {
      // The shaft follows the other diagonal here, so the two directions have opposite signs: from
      // the top right the arms run left and down, from the bottom left right and up.
      thick_line(out, x + 4, y + bh - 4, x + bw - 4, y + 4);
      const bool top = p.picture == ButtonPicture::kTopRight;
      const int cx = top ? x + bw - 3 : x + 3, cy = top ? y + 3 : y + bh - 3;
      const int sx = top ? -1 : 1, sy = top ? 1 : -1;
      line(out, cx, cy, cx + sx * (bw - 6), cy);
      line(out, cx, cy + sy, cx + sx * (bw - 6), cy + sy);
      line(out, cx, cy, cx, cy + sy * (bh - 6));
      line(out, cx + sx, cy, cx + sx, cy + sy * (bh - 6));
      break;
    }
  }
}

}  // namespace

// Fields 21 to 24 lie on the left edge, 25 to 28 in the bottom row and 29 to 32 in the corners.
// Each scroll direction has two buttons, one near either end of its edge. For other numbers
// `place` is left as it was.
bool button_of_field(const ScreenMetrics& m, int field, ButtonPlace& place) {
  const int fx = m.frame_x, fy = m.frame_y, fw = m.frame_w, fh = m.frame_h, bw = m.button_w, bh = m.button_h;
  const int y0 = m.button_row_y();
  switch (field) {
    case 21: place = {fx, fy + bh, ButtonPicture::kUp}; return true;
    case 22: place = {fx, fy + fh - 3 * bh - 1, ButtonPicture::kUp}; return true;
    case 23: place = {fx, fy + 2 * bh, ButtonPicture::kDown}; return true;
    case 24: place = {fx, fy + fh - 2 * bh - 1, ButtonPicture::kDown}; return true;
    case 25: place = {fx + bw, y0 - 1, ButtonPicture::kLeft}; return true;
    // A button covers button_w + 1 columns, so neighbours share a border line. The - 1 makes the
    // last one end on the frame's right edge: with fw = 400 and bw = 15 the corner button spans fx
    // + 384 to fx + 399.
    case 26: place = {fx + fw - 3 * bw - 1, y0 - 1, ButtonPicture::kLeft}; return true;
    case 27: place = {fx + 2 * bw, y0 - 1, ButtonPicture::kRight}; return true;
    case 28: place = {fx + fw - 2 * bw - 1, y0 - 1, ButtonPicture::kRight}; return true;
    case 29: place = {fx, fy, ButtonPicture::kTopLeft}; return true;
    case 30: place = {fx + fw - bw - 1, y0 - 1, ButtonPicture::kBottomRight}; return true;
    case 31: place = {fx + fw - bw - 1, fy, ButtonPicture::kTopRight}; return true;
    case 32: place = {fx, y0 - 1, ButtonPicture::kBottomLeft}; return true;
    default: return false;
  }
}

void draw_button(WindowCanvas& w, const ButtonPlace& place, bool pressed) {
  const ScreenMetrics& m = w.metrics;
  draw_bevel_box(w.out, place.x, place.y, place.x + m.button_w, place.y + m.button_h, pressed, w.settings.frame_fg,
                 w.settings.frame_bg);
  // The bevel leaves one of its shades as the drawing colour, so the picture's colour has to be
  // set after it.
  set_draw_colour(w.out, w.settings.frame_fg);
  button_picture(w.out, place, m.button_w, m.button_h);
}

void draw_screen(WindowCanvas& w, const std::string& program_name, const std::string& file_name,
                 const WindowStatus& status) {
  const ScreenMetrics& m = w.metrics;
  const Settings& s = w.settings;
  const int right = m.screen_max_x, bottom = m.screen_max_y;
  // Four bars cover the surface to the left, above, to the right and below, overlapping in the
  // screen corners. The inside of the frame is left out, as the frame and the work area lie there.
  solid_bar(w.out, 0, 0, m.frame_x, bottom, s.surface_bg);
  solid_bar(w.out, 0, 0, right, m.frame_y, s.surface_bg);
  solid_bar(w.out, m.frame_x + m.frame_w, 0, right, bottom, s.surface_bg);
  solid_bar(w.out, 0, m.frame_y + m.frame_h, right, bottom, s.surface_bg);
  for (int i = 0; i < kSymbolIconCount; ++i) {
    const auto icon = symbol_icon(static_cast<SymbolIcon>(i));
    const int x = m.symbol_x, y = m.symbol_y + m.symbol_step * i;
    // The shadow's position and its last argument must use the same offset: only then are the
    // pixels left out exactly those the icon covers at (x, y).
    draw_icon_shadow(w.out, icon, x + kIconShadowOffset, y + kIconShadowOffset, s.surface_fg, kIconShadowOffset);
    draw_icon(w.out, icon, x, y, s.symbol_bg, s.symbol_fg);
  }
  for (int i = 0; i < kCommandIconCount; ++i) {
    const auto icon = command_icon(static_cast<CommandIcon>(i));
    const int x = m.row_x + m.row_step * kCommandSlots[i], y = m.row_y;
    draw_icon_shadow(w.out, icon, x + kIconShadowOffset, y + kIconShadowOffset, s.surface_fg, kIconShadowOffset);
    draw_icon(w.out, icon, x, y, s.control_bg, s.control_fg);
  }
  // The frame comes after the surface because its own shadow lies outside it and the surface bars
  // would wipe it out.
  draw_window_frame(w, program_name, file_name, status);
}

std::string window_title(const ScreenMetrics& m, const std::string& program_name, const std::string& file_name) {
  const SplitPath file = split_path(file_name);
  std::string title = "Programm : " + program_name + " - " + file.name + file.ext;
  // Room in 8-pixel characters between the corner buttons, less a margin of 8 pixels: a frame of
  // 400 with buttons of 15 leaves 362 / 8 = 45. The lower bound of 0 keeps a very narrow frame
  // from turning into a huge unsigned length.
  const std::size_t room = static_cast<std::size_t>(std::max(0, (m.frame_w - 2 * m.button_w - 8) / 8));
  if (title.size() > room) title.resize(room);
  return title;
}

void draw_name_strip(WindowCanvas& w, const std::string& program_name, const std::string& file_name) {
  const ScreenMetrics& m = w.metrics;
  const Settings& s = w.settings;
  // Clears the strip from border to border, so that nothing of a longer old title remains. This
  // also wipes part of the corner buttons, which is why they are redrawn at the end.
  solid_bar(w.out, m.frame_x + 1, m.frame_y + 1, m.frame_x + m.frame_w - 2, m.frame_y + 14, s.frame_bg);
  draw_bevel_box(w.out, m.frame_x + m.button_w, m.frame_y, m.frame_x + m.frame_w - m.button_w - 1, m.frame_y + 14,
                 false, s.frame_fg, s.frame_bg);
  const std::string title = window_title(m, program_name, file_name);
  // Centred on the whole frame: 30 characters in a frame of 400 start 80 pixels from its left
  // edge.
  text_at(w.out, m.frame_x + (m.frame_w - 8 * static_cast<int>(title.size())) / 2, m.frame_y + 4, title, s.frame_fg);
  // The corner buttons at both ends of the strip.
  for (int field : {29, 31}) {
    ButtonPlace place;
    button_of_field(m, field, place);
    draw_button(w, place, false);
  }
}

void draw_window_frame(WindowCanvas& w, const std::string& program_name, const std::string& file_name,
                       const WindowStatus& status) {
  const ScreenMetrics& m = w.metrics;
  const Settings& s = w.settings;
  const int fx = m.frame_x, fy = m.frame_y, fw = m.frame_w, fh = m.frame_h;
  solid_bar(w.out, fx + 1, fy + 1, fx + fw - 2, fy + 14, s.frame_bg);
  set_draw_colour(w.out, s.surface_fg);
  // The frame's shadow: two thick lines just outside the bottom and right edges, starting 4 pixels
  // in from the corner so that the frame seems to stand above the surface.
  thick_line(w.out, fx + 4, fy + fh + 1, fx + fw + 2, fy + fh + 1);
  thick_line(w.out, fx + fw + 1, fy + 4, fx + fw + 1, fy + fh + 2);
  draw_bevel_box(w.out, fx + m.button_w, fy, fx + fw - m.button_w - 1, fy + 14, false, s.frame_fg, s.frame_bg);
  const std::string title = window_title(m, program_name, file_name);
  text_at(w.out, fx + (fw - 8 * static_cast<int>(title.size())) / 2, fy + 4, title, s.frame_fg);
  set_draw_colour(w.out, s.frame_fg);
  // The border runs one pixel outside the work area, so drawing in the work area does not touch
  // it.
  rect(w.out, m.work_x - 1, m.work_y - 1, m.work_w + 2, m.work_h + 2);
  rect(w.out, fx, fy, fw, fh);
  // Lays the ground for the left button column and then for the bottom row with the status fields.
  // The labels and buttons have to follow, or these bars would cover them.
  solid_bar(w.out, fx + 1, fy + 1, fx + m.button_w - 1, fy + fh - 2, s.frame_bg);
  solid_bar(w.out, fx + 1, fy + fh - 2, fx + fw - 2, fy + fh - m.button_h, s.frame_bg);
  const int xs = status_x(m), y0 = m.button_row_y();
  // The labels end where their values begin: "Frei:" takes 40 pixels from 8 to 48, "Hierarchie:"
  // 88 from 160 to 248, "Ausmaße:" 64 from 272 to 336. Changing a label means moving the value in
  // its show function as well.
  text_at(w.out, xs + 8, y0 + 3, "Frei:", s.frame_fg);
  text_at(w.out, xs + 160, y0 + 3, "Hierarchie:", s.frame_fg);
  // Converted to code page 437, the sharp s is a single byte and takes one 8-pixel cell like any
  // other letter.
  text_at(w.out, xs + 272, y0 + 3, "Ausmaße:"_cp437, s.frame_fg);
  show_free_memory(w, status.free_bytes);
  show_hierarchy(w, status.hierarchy);
  show_dimensions(w, status.dimensions);
  for (int field = 21; field <= 32; ++field) {
    ButtonPlace place;
    button_of_field(m, field, place);
    draw_button(w, place, false);
  }
}

void show_free_memory(WindowCanvas& w, std::size_t free_bytes) {
  const int xs = status_x(w.metrics);
  // The value area begins under the label's colon; the value starts behind it.
  status_value(w, xs + 48, xs + 128, std::to_string(free_bytes) + " Byte");
}

// The 16 pixels reserved here hold a depth of two digits.
void show_hierarchy(WindowCanvas& w, int depth) {
  const int xs = status_x(w.metrics);
  status_value(w, xs + 248, xs + 264, std::to_string(depth));
}

// The 144 pixels reserved here hold 18 characters; a text such as "20.32cm x 25.40cm" needs 17.
void show_dimensions(WindowCanvas& w, const std::string& text) {
  const int xs = status_x(w.metrics);
  status_value(w, xs + 336, xs + 480, text);
}

std::string dimensions_text(const DimensionsInput& in) {
  // Written as a negated comparison, the test rejects a resolution that is not a number as well as
  // zero and negative ones, so the divisions below are always by a positive value.
  if (!in.printer || !(in.horizontal_dpi > 0) || !(in.vertical_dpi > 0)) return "??? x ???";
  // Turning swaps the two sizes but not the resolutions, which belong to the printer's own
  // directions. 600 dots at 300 dpi and scale 1 make 2.00in or 5.08cm.
  const double across = in.turned ? in.h_p : in.w_p;
  const double along = in.turned ? in.w_p : in.h_p;
  double width = across * in.print_scale / in.horizontal_dpi;
  double height = along * in.print_scale / in.vertical_dpi;
  const char* unit = "in";
  if (!in.inch) {
    width *= 2.54;
    height *= 2.54;
    unit = "cm";
  }
  char text[64];
  // In code page 437 the two codes are the vertical and the horizontal double arrow, so the sign
  // between the numbers shows whether the print is turned.
  std::snprintf(text, sizeof text, "%.2f%s %c %.2f%s", width, unit, in.turned ? '\x12' : '\x1D', height, unit);
  return text;
}

// The positions must stay the same as in draw_screen, or the marks would land beside the icons.
void mark_icons(WindowCanvas& w) {
  const ScreenMetrics& m = w.metrics;
  for (int i = 0; i < kSymbolIconCount; ++i)
    mark_icon_rows(w.out, symbol_icon(static_cast<SymbolIcon>(i)), m.symbol_x, m.symbol_y + m.symbol_step * i);
  for (int i = 0; i < kCommandIconCount; ++i)
    mark_icon_rows(w.out, command_icon(static_cast<CommandIcon>(i)), m.row_x + m.row_step * kCommandSlots[i], m.row_y);
}

bool in_mouse_button_picture(const ScreenMetrics& m, int x, int y) {
  // The distances 200 and 100 are those from which draw_mouse_button_picture takes its top left
  // corner; change them together.
  return x > m.work_x + m.work_w - 200 && y > m.work_y + m.work_h - 100;
}

void draw_mouse_button_picture(WindowCanvas& w, bool monochrome) {
  const ScreenMetrics& m = w.metrics;
  const int bx = m.work_x + m.work_w - 200, by = m.work_y + m.work_h - 100;
  const int fill = monochrome ? 0 : 15, ink = monochrome ? 15 : 0;
  solid_bar(w.out, bx, by, bx + 199, by + 99, fill);
  // Style 5 draws three nested outlines, at insets 0, 2 and 3; the empty title means no strip
  // above the picture.
  draw_frame_box(w.out, bx, by, 200, 100, "", 5, ink, ink);
  draw_mono_icon(w.out, mouse_hint_icon(MouseHintIcon::kPressLeft), bx + 66, by + 10, ink);
  draw_mono_icon(w.out, mouse_hint_icon(MouseHintIcon::kPressMiddle), bx + 113, by + 10, ink);
  draw_mono_icon(w.out, mouse_hint_icon(MouseHintIcon::kPressRight), bx + 160, by + 10, ink);
  draw_mono_icon(w.out, mouse_hint_icon(MouseHintIcon::kClickLeft), bx + 66, by + 54, ink);
  draw_mono_icon(w.out, mouse_hint_icon(MouseHintIcon::kClickRight), bx + 160, by + 54, ink);
  text_at(w.out, bx + 10, by + 22, "Press:", ink);
  text_at(w.out, bx + 10, by + 66, "Klick:", ink);
  set_draw_colour(w.out, ink);
  // Takes x and y in turn, relative to the picture's corner, and joins each point to the next
  // without closing the figure: eight numbers give three lines, fewer than four none.
  const auto path = [&](std::initializer_list<int> points, bool thick) {
    const std::vector<int> p(points);
    for (std::size_t i = 0; i + 3 < p.size(); i += 2) {
      if (thick) thick_line(w.out, bx + p[i], by + p[i + 1], bx + p[i + 2], by + p[i + 3]);
      else line(w.out, bx + p[i], by + p[i + 1], bx + p[i + 2], by + p[i + 3]);
    }
  };
  // The mouse, left open at the bottom, and in it its two keys.
  path({103, 90, 103, 50, 155, 50, 155, 90}, true);
  path({113, 80, 113, 60, 123, 60, 123, 80}, true);
  path({135, 80, 135, 60, 145, 60, 145, 80}, true);
  path({96, 40, 113, 60}, false);
  // Runs from the left key up to the middle icon and down to the right key, tying that icon to
  // both keys. The other thin lines each tie one icon to one key.
  path({118, 60, 129, 40, 140, 60}, false);
  path({160, 40, 145, 60}, false);
  path({96, 70, 113, 70}, false);
  path({160, 70, 145, 70}, false);
}

}  // namespace tavo
