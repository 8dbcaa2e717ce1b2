/*
 * Gives the settings dialogs their shared drawing, field and input routines. Callers pass places
 * relative to the work area; most routines add c.area before they draw or define a field, and
 * colours come from dialog_colours, so a monochrome display needs no separate dialog code. Drawing
 * a control and making it clickable are separate steps that must use the same numbers.
 * wait_dialog_field then turns a press into the number of such a field.
 */
#include "settings/common/dialog_screen.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/cp437.h"
#include "platform/graphics/graphics.h"
#include "render/primitives/primitives.h"
#include "ui/dialogs.h"
#include "ui/events/mouse.h"
#include "ui/events/waits.h"

namespace tavo {

using namespace literals;

// The values follow the member order fill, text, frame, title, value. In monochrome everything but
// the fill is 15, so titles and changeable values look like plain text.
DialogColours dialog_colours(const DialogContext& c) {
  if (c.monochrome) return DialogColours{0, 15, 15, 15, 15};
  return DialogColours{7, 0, 0, 1, 4};
}

namespace {

// Takes screen coordinates, unlike the public routines, so callers add c.area first. The fill
// style stays changed afterwards.
void bar_at(DialogContext& c, int x, int y, int width, int height, int colour) {
  set_fill_style(*c.ui.out.platform, kSolidFill, colour);
  fill_rect(c.ui.out, x, y, width, height);
}

}  // namespace

void clear_dialog(DialogContext& c, const std::string& title) {
  const DialogColours k = dialog_colours(c);
  bar_at(c, c.area.x, c.area.y, c.area.width, c.area.height, k.fill);
  set_text_background(c.ui.out, kTextBackgroundNone);
  set_draw_colour(c.ui.out, k.text);
  // Characters count as 8 pixels wide: a title of 10 in an area 320 wide starts at (320 - 80) / 2
  // = 120.
  const int width = 8 * static_cast<int>(title.size());
  text_out(c.ui.out, c.area.x + (c.area.width - width) / 2, c.area.y + 2, title);
}

void draw_dialog_group(DialogContext& c, int x, int y, int width, int height, const std::string& title) {
  const DialogColours k = dialog_colours(c);
  // The colour byte has the fill in the high half and the frame colour in the low half: 0x70 in
  // colour, 0x0F in monochrome.
  draw_group_box(c.ui.out, c.area.x + x, c.area.y + y, width, height, title, (k.fill << 4) | k.frame, k.title);
}

void draw_dialog_text(DialogContext& c, int x, int y, const std::string& text) {
  set_text_background(c.ui.out, kTextBackgroundNone);
  set_draw_colour(c.ui.out, dialog_colours(c).text);
  text_out(c.ui.out, c.area.x + x, c.area.y + y, text);
}

void draw_dialog_value(DialogContext& c, int x, int y, int chars, const std::string& text) {
  const DialogColours k = dialog_colours(c);
  // With chars = 6 the text "4.00" clears 48 pixels, not 32, so leftovers of a longer earlier
  // value vanish. The bar also reaches one pixel above the text.
  const int width = 8 * std::max(chars, static_cast<int>(text.size()));
  bar_at(c, c.area.x + x, c.area.y + y - 1, width, 10, k.fill);
  set_text_background(c.ui.out, kTextBackgroundNone);
  set_draw_colour(c.ui.out, k.value);
  text_out(c.ui.out, c.area.x + x, c.area.y + y, text);
}

void draw_dialog_icon(DialogContext& c, int x, int y, std::span<const std::uint8_t> icon) {
  const DialogColours k = dialog_colours(c);
  bar_at(c, c.area.x + x, c.area.y + y, 32, 32, k.fill);
  if (c.monochrome) {
    draw_icon(c.ui.out, icon, c.area.x + x, c.area.y + y, 15, 15);
  } else {
    draw_icon(c.ui.out, icon, c.area.x + x, c.area.y + y, 0, 4);
  }
}

void draw_dialog_button(DialogContext& c, int x, int y, int width, int height, const std::string& label,
                        bool pressed) {
  const DialogColours k = dialog_colours(c);
  const int sx = c.area.x + x, sy = c.area.y + y;
  bar_at(c, sx, sy, width, height, k.fill);
  draw_bevel_box(c.ui.out, sx, sy, sx + width - 1, sy + height - 1, pressed, k.frame, c.monochrome ? 0 : k.fill);
  set_text_background(c.ui.out, kTextBackgroundNone);
  set_draw_colour(c.ui.out, k.text);
  // A pressed button moves its label one pixel right and down. Unpressed, "OK" on 100 x 20 starts
  // at (42, 6) inside the button.
  const int offset = pressed ? 1 : 0;
  text_out(c.ui.out, sx + (width - 8 * static_cast<int>(label.size())) / 2 + offset, sy + (height - 8) / 2 + offset,
           label);
}

void define_dialog_field(DialogContext& c, FieldTable& t, int n, int x, int y, int width, int height) {
  define_field(t, n, c.area.x + x, c.area.y + y, width, height);
}

// n is the number in the dialog's own table, row_field the one in the main row, where 9 stands at
// x = 40. Field 14 gives 40 + 43 * 5 = 255. The figures repeat row_x, row_step and row_y of
// ScreenMetrics and must change together with them.
void define_icon_row_field(DialogContext& c, FieldTable& t, int n, int row_field) {
  const int row_y = get_max_y(*c.ui.out.platform) - 36;
  const int k = row_field - 9;
  define_field(t, n, 40 + 43 * k, row_y, 32, 32);
}

// Uses two field numbers, ok_field and the one after it, and does not call end_fields on the
// table.
void draw_ok_cancel(DialogContext& c, FieldTable& t, int ok_field) {
  const int y = c.area.height - 26;
  const int mid = c.area.width / 2;
  draw_dialog_button(c, mid - 130, y, 100, 20, "OK");
  draw_dialog_button(c, mid + 30, y, 100, 20, "ABBRUCH");
  define_dialog_field(c, t, ok_field, mid - 130, y, 100, 20);
  define_dialog_field(c, t, ok_field + 1, mid + 30, y, 100, 20);
}

int wait_dialog_field(DialogContext& c, const FieldTable& t) {
  mouse_show(c.ui);
  const int code = wait_any_press(c.ui, t);
  // A key has no button release to wait for, so its code is returned at once.
  if (code < 0) return code;
  // The release may lie anywhere; its wait must not beep.
  FieldTable anywhere;
  // Maximum coordinates are inclusive, so the size of the full screen is one more in both
  // directions.
  define_field(anywhere, 1, 0, 0, get_max_x(*c.ui.out.platform) + 1, get_max_y(*c.ui.out.platform) + 1);
  end_fields(anywhere, 2);
  wait_all_released(c.ui, anywhere);
  return code;
}

void input_error_beep(DialogContext& c) {
  if (c.settings.error_sound) dialogs().play_sound(BoxSound::kDoubleBeep);
}

// Just the result 1, the "Ja" button, counts as consent; any other result means no.
bool ask_save_configuration() { return message_box(1, "||Konfiguration abspeichern?", 1, "    Ja|   Nein") == 1; }
bool ask_load_configuration() { return message_box(1, "||Konfiguration laden?", 1, "    Ja|   Nein") == 1; }

std::string format_real(double value, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  return buffer;
}

// Signs, blanks and exponents are refused, and so is a lone "."; ".5" and "5." pass. On false,
// value keeps its old content.
bool parse_decimal(const std::string& text, double& value) {
  if (text.empty()) return false;
  int dots = 0, digits = 0;
  for (const char ch : text) {
    if (ch == '.') {
      ++dots;
    } else if (ch >= '0' && ch <= '9') {
      ++digits;
    } else {
      return false;
    }
  }
  if (dots > 1 || digits == 0) return false;
  value = std::strtod(text.c_str(), nullptr);
  return true;
}

void draw_white_frame_box(GraphicsOutput& out, int x, int y, int width, int height, const std::string& title) {
  // The first pass brings the title and the white, the second has an empty title and draws the
  // frame in colour 0 over it, so the order matters.
  draw_frame_box(out, x, y, width, height, title, 5, 15, 0);
  draw_frame_box(out, x, y, width, height, "", 5, 0, 0);
}

bool read_number_text(DialogContext& c, int x, int y, int length, const std::string& initial, std::string& text,
                      bool digits_only) {
  InputLineRequest request;
  request.x = c.area.x + x;
  request.y = c.area.y + y;
  request.max = length;
  // Background in the high half, text in the low half, matching dialog_colours.
  request.colours = c.monochrome ? 0x0F : 0x70;
  request.initial = initial;
  request.initial_selected = true;  // a number field is opened for a new value
  request.allowed = char_set(digits_only ? "0123456789" : "0123456789.");
  HiddenCursor hidden(c.ui);
  const InputLineResult result = input_line(request);
  // Set even when the input was aborted, so callers must check the return value before using it.
  // True does not promise a valid number either: the text may be empty or hold several dots, which
  // parse_decimal refuses.
  text = result.text;
  return !result.aborted && !result.screen_error;
}

}  // namespace tavo
