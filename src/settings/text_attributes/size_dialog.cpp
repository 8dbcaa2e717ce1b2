/*
 * Lets the user choose a text size or the global factor by dragging a knob along a 100-pixel
 * scale. size_dialog builds a SizeDialog, whose constructor fixes geometry and range for the mode,
 * and run draws the box and handles the input. While dragging, move_knob turns mouse movement into
 * a value, knob_position turns the value back into a place, and draw_readouts shows the numbers
 * and the sample. The value, not the knob's pixel, is the state carried from one movement to the
 * next.
 */
#include "settings/text_attributes/size_dialog.h"

#include <algorithm>
#include <cmath>

#include "platform/cp437.h"
#include "platform/graphics/graphics.h"
#include "render/fonts/draw_text.h"
#include "render/fonts/screen_line_sink.h"
#include "render/fonts/text_measure.h"
#include "render/primitives/primitives.h"
#include "settings/common/dialog_screen.h"
#include "ui/boxes/message_box.h"
#include "ui/events/mouse.h"
#include "ui/events/waits.h"

namespace tavo {

using namespace literals;

SizeRange size_range(bool relative, int font_height) {
  // A font height of 0 or less gets the relative range, which also avoids the division by zero
  // below.
  if (relative || font_height <= 0) return SizeRange{0.01, 3.0};
  SizeRange r{std::trunc(3.0 / font_height), std::trunc(100.0 / font_height)};
  r.min = std::max(r.min, 0.01);
  // Keeps min <= max, which std::clamp requires. Height 20 gives 0.01 to 5; for height 200 both
  // quotients truncate to 0, and the range shrinks to the single value 0.01.
  r.max = std::max(r.max, r.min);
  return r;
}

double move_knob(double value, int dx, const SizeRange& range) {
  // On the range 0.01 to 3.0 a pixel is worth 0.0299, so from 1.0 a move of 10 pixels gives 1.299,
  // rounded to 1.30. Clamping comes after rounding, so the result cannot leave the range.
  const double v = std::nearbyint((value + dx * (range.max - range.min) / 100.0) * 100.0) / 100.0;
  return std::clamp(v, range.min, range.max);
}

int knob_position(double value, const SizeRange& range) {
  // A range of a single value would divide by zero; the knob then stays at the left end.
  // Otherwise, 1.0 on 0.01 to 3.0 gives 0.99 / 2.99 * 100, rounded to 33.
  if (range.max <= range.min) return 0;
  return static_cast<int>(std::nearbyint((value - range.min) / (range.max - range.min) * 100.0));
}

namespace {

// Keeps references to the context and its output, so it must not outlive them; size_dialog uses it
// as a local object.
class SizeDialog {
 public:
  SizeDialog(DialogContext& c, int x, int y, bool relative, double other)
      : c_(c), out_(c.ui.out), x_(x), y_(y), relative_(relative), other_(other) {
    w_ = relative ? 512 : 256;
    h_ = relative ? 256 : 128;
    // The scale starts here and runs 100 pixels to the right: up to 432 of 512 in relative mode,
    // up to 228 of 256 in global mode.
    origin_ = relative ? 332 : 128;
    range_ = size_range(relative, font_height(c.font));
  }

  double run(const std::string& title, double value);

 private:
  int line_y() const { return y_ + h_ / 2; }
  void draw_box(const std::string& title);
  void draw_scale();
  void draw_knob(int p, bool thick);
  void draw_readouts(double value);
  void draw_sample(double value);
  void text_on_white(int x, int y, int chars, const std::string& text);

  DialogContext& c_;
  GraphicsOutput& out_;
  int x_, y_, w_, h_, origin_;
  bool relative_;
  double other_;
  SizeRange range_;
  FieldTable fields_;
};

void SizeDialog::text_on_white(int x, int y, int chars, const std::string& text) {
  set_fill_style(*out_.platform, kSolidFill, 15);
  // chars is the least width to clear, at 8 pixels a character, so that a shorter number wipes out
  // the longer one before it. An empty text with chars 2 just clears 16 pixels.
  fill_rect(out_, x, y - 1, 8 * std::max(chars, static_cast<int>(text.size())), 10);
  set_draw_colour(out_, 0);
  text_out(out_, x, y, text);
}

void SizeDialog::draw_box(const std::string& title) {
  set_fill_style(*out_.platform, kSolidFill, 15);
  fill_rect(out_, x_, y_, w_, h_);
  draw_white_frame_box(out_, x_, y_, w_, h_, title);
}

void SizeDialog::draw_scale() {
  set_draw_colour(out_, 0);
  set_text_background(out_, kTextBackgroundNone);
  const int yl = line_y();
  line(out_, x_ + origin_, yl, x_ + origin_ + 100, yl);
  for (int i = 0; i <= 6; ++i) {
    // Multiplying before the integer division spreads the rounding: the ticks fall at 0, 16, 33,
    // 50, 66, 83 and 100.
    const int xt = x_ + origin_ + 100 * i / 6;
    const bool odd = i % 2 == 1;
    // Odd ticks are longer and their labels sit lower, because a label such as "0.5" takes 24
    // pixels while the ticks are only 16 or 17 apart.
    line(out_, xt, yl - 3, xt, yl + (odd ? 13 : 3));
    const double label = range_.min + (range_.max - range_.min) / 6.0 * i;
    text_out(out_, xt - 12, yl + (odd ? 18 : 6), format_real(label, 1));
  }
}

void SizeDialog::draw_knob(int p, bool thick) {
  const int yl = line_y();
  set_fill_style(*out_.platform, kSolidFill, 15);
  // Covers the thick knob at both ends of the scale, from 4 pixels left of 0 to 4 right of 100.
  // The strip ends at yl - 4, just above the ticks, so these survive each redraw.
  fill_rect(out_, x_ + origin_ - 5, yl - 14, 111, 11);
  set_draw_colour(out_, 0);
  const int xk = x_ + origin_ + p;
  // The thick knob, shown while dragging, is the same triangle drawn three times, shifted by 0, -1
  // and 1 pixels.
  const int offsets[] = {0, -1, 1};
  for (int k = 0; k < (thick ? 3 : 1); ++k) {
    const int d = offsets[k];
    line(out_, xk + d, yl - 4, xk - 3 + d, yl - 13);
    line(out_, xk - 3 + d, yl - 13, xk + 3 + d, yl - 13);
    line(out_, xk + 3 + d, yl - 13, xk + d, yl - 4);
  }
}

void SizeDialog::draw_sample(double value) {
  const VectorFont& font = c_.font;
  const double scale = value * (relative_ ? other_ : 1.0);
  const int vw = h_, vh = h_ - 4;
  set_fill_style(*out_.platform, kSolidFill, 15);
  // Cleared in screen coordinates, so before the view port is set. The width stops 20 pixels short
  // of the scale: in global mode 108 instead of 128, which keeps the first label at origin_ - 12
  // intact.
  fill_rect(out_, x_ + 1, y_ + 1, std::min(vw, origin_ - 20), vh - 1);
  set_view_port(out_, x_, y_, x_ + vw - 1, y_ + vh - 1, true);
  set_draw_colour(out_, 0);
  // Under 3 pixels in height the letter is replaced by a single dot.
  if (font_height(font) * scale < 3.0) {
    put_pixel(out_, 5, 5, 0);
  } else {
    TextSizeState size;
    size.current_scale = scale;
    size.glyph_scale = glyph_scale_of(scale);
    const int top = static_cast<int>(scale_length(font.top, size.glyph_scale));
    ScreenLineSink sink(out_);
    draw_text(size, font, sink, 6, top + 5, "A", TextPlacement{});
    const int width = text_width(size, font, "A");
    draw_rect(out_, 5, 5, width + 1, static_cast<int>(scale_length(font.top + 1, size.glyph_scale)));
  }
  // Back to the full screen, since the other drawing methods use screen coordinates.
  set_view_port(out_, 0, 0, get_max_x(*out_.platform), get_max_y(*out_.platform), true);
}

void SizeDialog::draw_readouts(double value) {
  const int xr = x_ + (w_ / 4) * 3;
  const int fh = font_height(c_.font);
  const double other = relative_ ? other_ : 1.0;
  text_on_white(xr - 96, y_ + 35, 0, "Vergrößerung:"_cp437);
  text_on_white(xr + 8, y_ + 35, 6, format_real(value, 2));
  text_on_white(xr - 88, y_ + 10, 0, "Pixelhöhe:"_cp437);
  text_on_white(xr + 8, y_ + 10, 6, std::to_string(static_cast<long>(std::nearbyint(fh * value * other))));
  const bool inch = c_.printer_settings.inch_display;
  // The inch label starts 16 pixels further left than the mm label, so these two character cells
  // are cleared before either is drawn.
  text_on_white(xr - 112, y_ + 20, 2, "");
  if (inch) {
    text_on_white(xr - 112, y_ + 20, 0, "Höhe in inch:"_cp437);
  } else {
    text_on_white(xr - 96, y_ + 20, 0, "Höhe in mm:"_cp437);
  }
  const PrinterDefinition& d = c_.printer.definition;
  std::string height = "???";
  if (d.printer_ready && is_printer_type(d.printer_type) && d.density_full_vertical > 0) {
    double h = fh * value * other_ * c_.print_scale * 100.0 / (d.density_full_vertical * 4.0);
    if (inch) h /= 25.4;
    height = format_real(h, 1);
  }
  text_on_white(xr + 8, y_ + 20, 6, height);
  draw_sample(value);
}

double SizeDialog::run(const std::string& title, double value) {
  Ui& ui = c_.ui;
  ScreenSave each;
  ScreenSave* saved = nullptr;
  const int x1 = x_, y1 = y_ - 10, x2 = x_ + w_ - 1, y2 = y_ + h_ + 10;
  HiddenCursor hidden(ui);
  // Only global mode saves the screen under the box. In relative mode the box is still on the
  // screen when run returns.
  if (!relative_) {
    bool refused = false;
    saved = save_screen_area(ui, kSaveEachTime, ui.box.permanent, each, x1, y1, x2, y2, refused);
    if (saved == nullptr) ui.box.box_not_restored = true;
  }
  draw_box(title);
  const int g = relative_ ? w_ - 200 : (w_ - 112) / 3 + 56;
  const int by = y_ + h_ - 30;
  set_draw_colour(out_, 0);
  rect(out_, x_ + g, by, 56, 11);
  rect(out_, x_ + g - 1, by - 1, 58, 13);
  text_out(out_, x_ + g + 20, by + 2, "OK");
  rect(out_, x_ + g + 78, by, 59, 11);
  text_out(out_, x_ + g + 80, by + 2, "ABBRUCH");
  define_field(fields_, 1, x_ + g - 1, by - 1, 58, 13);
  define_field(fields_, 2, x_ + g + 77, by - 1, 61, 13);
  // Reaches 16 pixels left and 14 right of the scale, so the knob can be caught at both ends.
  define_field(fields_, 3, x_ + origin_ - 16, y_ + h_ / 3, 130, 50);
  end_fields(fields_, 4);
  draw_scale();

  // Taken before clamping, so cancelling returns the exact value passed in, even one outside the
  // range. OK returns the clamped one: 4.0 in relative mode becomes 3.0.
  const double entry = value;
  value = std::clamp(value, range_.min, range_.max);
  draw_knob(knob_position(value, range_), false);
  draw_readouts(value);
  double result = entry;
  for (;;) {
    mouse_show(ui);
    const int field = wait_left_press(ui, fields_);
    if (field == kKeyEscape || field == 2) break;
    if (field == kKeyEnter || field == 1) {
      result = value;
      break;
    }
    if (field != 3) continue;
    int buttons = 0, mx = 0, my = 0;
    mouse_state(ui, buttons, mx, my);
    // The drag counts from where the button went down, so a press alone does not move the knob.
    int last_x = mx;
    mouse_hide(ui);
    draw_knob(knob_position(value, range_), true);
    mouse_show(ui);
    while (buttons != 0) {
      mouse_state(ui, buttons, mx, my);
      if (mx != last_x) {
        value = move_knob(value, mx - last_x, range_);
        // Updated even when the value is held at an end of the range; moving back then takes
        // effect at once, without first retracing the overshoot.
        last_x = mx;
        mouse_hide(ui);
        draw_knob(knob_position(value, range_), true);
        draw_readouts(value);
        mouse_show(ui);
      }
    }
    mouse_hide(ui);
    draw_knob(knob_position(value, range_), false);
  }
  mouse_hide(ui);
  if (saved != nullptr) {
    restore_screen_area(ui, kSaveEachTime, saved, x1, y1);
  } else if (!relative_) {
    // The screen could not be saved, so the emptied box with a waiting text stands in for the
    // restored background.
    draw_box(title);
    set_draw_colour(out_, 0);
    text_out(out_, x_ + w_ / 2 - 60, y_ + h_ / 2, "Bitte warten ...");
  }
  // wait_left_press leaves the button down: let it go before the caller reads the mouse.
  if (mouse_button_down(ui, 7)) wait_all_released(ui, fields_);
  return result;
}

}  // namespace

double size_dialog(DialogContext& c, int x, int y, const std::string& title, bool relative, double value,
                   double other_factor) {
  if (!c.font.loaded) return 0.0;
  SizeDialog dialog(c, x, y, relative, other_factor);
  return dialog.run(title, value);
}

}  // namespace tavo
