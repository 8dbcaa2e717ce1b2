/*
 * Draws modal boxes on the graphics screen, waits for a choice by mouse or keyboard and then puts
 * back what lay beneath. show_message_box runs the sequence: save the area, draw face and buttons,
 * play the requested sounds, wait, restore. The save mode decides whether the buffer outlives the
 * dialog; without a buffer the waiting face is left on the screen instead. Position, colours and
 * sound requests are shared through ui.box, so callers set them beforehand, and box_x and box_y
 * must stay unchanged until the area is restored.
 */
#include "ui/boxes/message_box.h"

#include <vector>

#include "model/strings.h"
#include "platform/input/mouse_driver.h"
#include "platform/sound/speaker.h"
#include "render/primitives/primitives.h"
#include "ui/boxes/box_layout.h"
#include "ui/boxes/box_pictures.h"
#include "ui/events/mouse.h"
#include "ui/events/waits.h"

namespace tavo {

// The budget is asked before the image is touched, so a refusal leaves the old image, and with it
// allocated(), as it was.
bool ScreenSave::allocate(std::size_t bytes) {
  if (!reservation.resize(bytes)) return false;
  image.assign(bytes, 0);
  return true;
}

// clear() alone would keep the vector's capacity, so shrink_to_fit() asks for the memory back
// before the budget share is given up.
void ScreenSave::free() {
  image.clear();
  image.shrink_to_fit();
  reservation.clear();
}

// There is one slot and no stack: a second call before restore_box_position overwrites the first
// saved position, and the original one is lost.
void set_box_position(BoxState& box, int x, int y) {
  box.saved_x = box.box_x;
  box.saved_y = box.box_y;
  box.box_x = x;
  box.box_y = y;
}

void restore_box_position(BoxState& box) {
  box.box_x = box.saved_x;
  box.box_y = box.saved_y;
}

ScreenSave* save_screen_area(Ui& ui, int mode, ScreenSave& permanent, ScreenSave& each, int x1, int y1, int x2,
                             int y2, bool& refused) {
  refused = false;
  Graphics& g = *ui.out.platform;
  const unsigned bytes = image_size(g, x1, y1, x2, y2);
  ScreenSave* save = nullptr;
  if (mode == kSaveKeepBuffer) {
    // The kept buffer only grows: a smaller area reuses it as it is. Since all mode 0 saves share
    // it, a second save before the first is restored overwrites that image.
    if (permanent.image.size() < bytes && !permanent.allocate(bytes)) {
      refused = true;
      return nullptr;
    }
    save = &permanent;
  } else if (mode == kSaveEachTime) {
    // Unlike mode 0, a lack of room here is no refusal: `refused` stays false and the dialog goes
    // on without a saved screen.
    if (bytes == 0 || !each.allocate(bytes)) return nullptr;
    save = &each;
  } else {
    return nullptr;
  }
  get_image(g, x1, y1, x2, y2, save->image);
  return save;
}

void restore_screen_area(Ui& ui, int mode, ScreenSave* save, int x, int y) {
  if (save == nullptr) return;
  put_image(*ui.out.platform, x, y, save->image, kCopyPut);
  // Only the buffer of a single dialog is released; the one of mode 0 stays allocated for the next
  // save.
  if (mode == kSaveEachTime) save->free();
}

namespace {

struct ButtonPlace {
  int x = 0;  // bx
  std::string label;
};

// The button covers 96 x 25 pixels from (b.x, y + 78), the default's two outer frames included. A
// label of ten characters, 8 pixels each, starts at b.x + 8 and ends at b.x + 87, inside the fill
// that reaches b.x + 91.
void draw_button(Ui& ui, const ButtonPlace& b, bool pressed, bool is_default) {
  const BoxColours& c = ui.box.colours;
  GraphicsOutput& out = ui.out;
  const int y = ui.box.box_y;
  set_fill_style(*out.platform, kSolidFill, c.button_fill);
  bar(*out.platform, b.x + 4, y + 82, b.x + 91, y + 98);
  draw_frame_box(out, b.x + 4, y + 82, 88, 17, "", 1, c.button_frame, c.text);
  draw_bevel_box(out, b.x + 2, y + 80, b.x + 93, y + 100, pressed, c.button_frame, c.fill);
  if (is_default && !pressed) {
    draw_bevel_box(out, b.x + 1, y + 79, b.x + 94, y + 101, false, c.button_frame, c.fill);
    draw_bevel_box(out, b.x, y + 78, b.x + 95, y + 102, false, c.button_frame, c.fill);
  } else if (is_default) {
    // The outer frames are painted over while the button is down.
    set_draw_colour(out, c.fill);
    rect(out, b.x + 1, y + 79, 94, 23);
    rect(out, b.x, y + 78, 96, 25);
  }
  set_draw_colour(out, c.text);
  set_text_background(out, kTextBackgroundNone);
  // The label moves one pixel right and down while the button is pressed.
  text_out(out, b.x + 8 + (pressed ? 1 : 0), y + 87 + (pressed ? 1 : 0), b.label);
}

void play_requests(Ui& ui) {
  if (ui.box.beep_request) play_double_beep(ui);
  if (ui.box.attention_request) play_attention(ui);
  if (ui.box.melody_request) play_melody(ui);
  ui.box.beep_request = false;
  ui.box.attention_request = false;
  ui.box.melody_request = false;
}

// Follows a press on button `i` until every button is up; true when it ended
// on the button.
bool follow_button_press(Ui& ui, const FieldTable& fields, int i, const ButtonPlace& b, bool is_default) {
  {
    HiddenCursor hidden(ui);
    draw_button(ui, b, true, is_default);
  }
  int buttons = 0, x = 0, y = 0;
  bool on_button = true;
  // Leaving the button ends the loop too, even with a mouse button still down; the result is then
  // false, and the caller waits for the release.
  do {
    mouse_state(ui, buttons, x, y);
    // `i` is the field number, which counts from 1 like the button number, whereas the list of
    // places counts from 0.
    on_button = point_in_field(fields.entries[static_cast<std::size_t>(i)], x, y);
  } while (buttons != 0 && on_button);
  {
    HiddenCursor hidden(ui);
    draw_button(ui, b, false, is_default);
  }
  return buttons == 0 && on_button;
}

// The button Esc chooses: the one of a single button, else "ABBRUCH" or
// "Nein" (labels are padded with blanks); 0 when the box has none.
int cancelling_button(const std::vector<ButtonPlace>& places) {
  if (places.size() == 1) return 1;
  for (std::size_t i = 0; i < places.size(); ++i) {
    const std::string label = upper_case(trim(places[i].label));
    if (label == "ABBRUCH" || label == "NEIN") return static_cast<int>(i) + 1;
  }
  return 0;
}

// A press that chose nothing ends before the next wait, so that a button held
// outside the buttons is not taken as a stream of presses.
void wait_buttons_up(Ui& ui) {
  int buttons = 0, x = 0, y = 0;
  do {
    mouse_state(ui, buttons, x, y);
  } while (buttons != 0);
}

}  // namespace

void play_double_beep(Ui& ui) {
  speaker_sound(ui.pc, 1000, 100);
  delay_ms(ui.pc, 50);
  speaker_sound(ui.pc, 1000, 100);
}

void play_attention(Ui& ui) {
  const int tones[] = {98, 392, 1568};
  // The pause stands between the tones only; each tone has four times the frequency of the one
  // before, two octaves higher.
  for (int i = 0; i < 3; ++i) {
    if (i > 0) delay_ms(ui.pc, 50);
    speaker_sound(ui.pc, tones[i], 60);
  }
}

void play_melody(Ui& ui) {
  const int semitones[] = {262, 277, 294, 311, 330, 349, 370, 392, 415, 440, 466, 494};
  for (int round = 0; round < 2; ++round) {
    for (int hz : semitones) speaker_sound(ui.pc, hz, 20);
  }
}

void draw_box_face(Ui& ui, int kind, std::string_view text) {
  HiddenCursor hidden(ui);
  GraphicsOutput& out = ui.out;
  Graphics& g = *out.platform;
  const BoxColours& c = ui.box.colours;
  const int x = ui.box.box_x;
  const int y = ui.box.box_y;
  set_fill_style(g, kSolidFill, c.fill);
  bar(g, x, y, x + 319, y + 109);
  set_draw_colour(out, c.shadow);
  set_line_style(g, kSolidLn, 0xFFFF, kThickWidth);
  // A thick line is three pixels wide, so this one covers rows y + 110 to y + 112 and the next
  // covers columns x + 320 to x + 322. The box itself ends at x + 319 and y + 109, and the saved
  // area of 324 x 114 takes in both shadows.
  line(out, x + 6, y + 111, x + 321, y + 111);
  line(out, x + 321, y + 111, x + 321, y + 6);
  // The width stays set in the graphics state, so it goes back to normal before the frame and the
  // picture are drawn.
  set_line_style(g, kSolidLn, 0xFFFF, kNormWidth);
  draw_frame_box(out, x, y, kBoxWidth, kBoxHeight, "", 5, c.frame_outer, c.text);
  draw_box_picture(out, c, ui.box.monochrome, kind, x, y);
  set_draw_colour(out, c.text);
  set_text_background(out, kTextBackgroundNone);
  for (const BoxLine& line_ : layout_box_lines(text, ui.box.box_centre_lines)) {
    text_out(out, x + line_.x, y + line_.y, line_.text);
  }
}

void draw_wait_face(Ui& ui) { draw_box_face(ui, 10, "|||Bitte warten..."); }

int show_message_box(Ui& ui, int kind, std::string_view text, int default_button, std::string_view buttons) {
  HiddenCursor hidden(ui);
  BoxState& box = ui.box;
  ScreenSave each;
  bool refused = false;
  ScreenSave* save = save_screen_area(ui, box.box_save_mode, box.permanent, each, box.box_x, box.box_y,
                                      box.box_x + kBoxSaveWidth - 1, box.box_y + kBoxSaveHeight - 1, refused);
  // Nothing has been drawn or played yet, so the sound requests stay set for a later box.
  if (refused) return kErrScreenSaveRefused;
  if (save == nullptr) box.box_not_restored = true;

  draw_box_face(ui, kind, text);
  std::vector<ButtonPlace> places;
  for (const BoxButton& b : layout_box_buttons(buttons)) places.push_back({box.box_x + b.x, b.label});
  const int n = static_cast<int>(places.size());
  // A default beyond the last button means no default: with focus 0, Enter does nothing until Tab
  // has chosen a button.
  if (default_button > n) default_button = 0;
  for (int i = 0; i < n; ++i) draw_button(ui, places[static_cast<std::size_t>(i)], false, i + 1 == default_button);
  play_requests(ui);

  // Each button answers on all it is drawn on, the default's outer frames included.
  FieldTable fields;
  // Buttons get fields 1 to n, so a field number from the wait is also the button number. The box
  // as a whole is field n + 1, where a press chooses nothing.
  for (int i = 0; i < n; ++i) define_field(fields, i + 1, places[static_cast<std::size_t>(i)].x, box.box_y + 78, 96, 25);
  define_field(fields, n + 1, box.box_x, box.box_y, kBoxWidth, kBoxHeight);
  end_fields(fields, n + 2);

  // The box's own cursor while it waits, whatever shape the caller set (the
  // hourglass of a load or a save); the caller's comes back afterwards.
  const MouseCursorShape caller_cursor = ui.pc.mouse.shape;
  set_mouse_cursor(ui, normal_cursor());
  mouse_show(ui);
  // Enter takes the focused button, the default one until Tab moves on.
  int focus = default_button;
  const int cancel = cancelling_button(places);
  int chosen = 0;
  while (chosen == 0) {
    // The window is being closed: the box ends as Esc ends it, also when
    // the Escape sent along went to a dialog before it.
    if (ui.pc.close_requested && cancel > 0) {
      chosen = cancel;
      break;
    }
    const int r = wait_left_press(ui, fields);
    if (r >= 1 && r <= n) {
      const std::size_t i = static_cast<std::size_t>(r - 1);
      if (follow_button_press(ui, fields, r, places[i], r == focus)) {
        chosen = r;
      } else {
        wait_buttons_up(ui);
      }
    } else if (r >= 0) {
      wait_buttons_up(ui);
    } else if (r == kKeyEnter && focus > 0) {
      // Key codes are compared only after the test for r >= 0, so these branches can only be
      // reached by negative codes.
      chosen = focus;
    } else if (r == kKeyEscape && cancel > 0) {
      chosen = cancel;
    } else if ((r == kKeyTab || r == kKeyShiftTab) && n > 1) {
      const int from = focus;
      // Both directions wrap round. With three buttons Tab goes 1, 2, 3, 1 and Shift+Tab goes 1,
      // 3, 2, 1; from focus 0 Tab takes the first button and Shift+Tab the last.
      focus = r == kKeyTab ? focus % n + 1 : (focus <= 1 ? n : focus - 1);
      HiddenCursor drawing(ui);
      for (int b : {from, focus}) {
        // `from` is 0 when no button had the focus, and there is then no old button to draw.
        if (b > 0) draw_button(ui, places[static_cast<std::size_t>(b - 1)], false, b == focus);
      }
    }
  }
  mouse_hide(ui);
  mouse_driver_set_cursor(ui.pc, caller_cursor);
  discard_mouse_motion(ui);

  if (save != nullptr) {
    restore_screen_area(ui, box.box_save_mode, save, box.box_x, box.box_y);
  } else {
    draw_wait_face(ui);
  }
  return chosen;
}

}  // namespace tavo
