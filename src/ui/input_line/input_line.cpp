/*
 * Runs the input line on the screen: it saves the area beneath, draws the frame, prompt and text,
 * and puts the area back at the end. The editing itself is left to the LineEditor, which changes
 * with each key from next_key. The drawing helpers take the text and cursor from that editor and
 * the place and colours from a LineLook, so the screen follows the editor's state after each key
 * that continues the input.
 */
#include "ui/input_line/input_line.h"

#include "render/primitives/primitives.h"
#include "ui/boxes/message_box.h"
#include "ui/events/mouse.h"
#include "ui/events/waits.h"

namespace tavo {

namespace {

struct LineLook {
  int x = 0;
  int y = 0;
  int text_x = 0;  // where column 1 of the text stands
  int foreground = 0;
  int background = 0;
};

void draw_text(Ui& ui, const LineLook& look, const LineEditor& e) {
  GraphicsOutput& out = ui.out;
  set_fill_style(*out.platform, kSolidFill, look.background);
  // Clears max + 1 columns, not just the current text, so that characters of a longer previous
  // text vanish. With max 8 this is 72 pixels.
  bar(*out.platform, look.text_x, look.y, look.text_x + 8 * (e.max + 1) - 1, look.y + 9);
  if (e.selected) {
    // A selected text stands inverted.
    set_fill_style(*out.platform, kSolidFill, look.foreground);
    bar(*out.platform, look.text_x, look.y, look.text_x + 8 * static_cast<int>(e.text.size()) - 1, look.y + 9);
    set_draw_colour(out, look.background);
    set_text_background(out, kTextBackgroundNone);
    text_out(out, look.text_x, look.y, e.text);
    return;
  }
  set_draw_colour(out, look.foreground);
  set_text_background(out, kTextBackgroundNone);
  text_out(out, look.text_x, look.y, e.text);
}

// Draws the underscore without a background, so it lies over the character in its column.
// Switching it off paints it in the background colour and then draws that character again; behind
// the end of the text there is none to restore.
void draw_cursor(Ui& ui, const LineLook& look, const LineEditor& e, bool on) {
  GraphicsOutput& out = ui.out;
  set_draw_colour(out, on ? look.foreground : look.background);
  set_text_background(out, kTextBackgroundNone);
  text_out(out, look.text_x + 8 * e.cursor, look.y + 1, "_");
  if (!on) {
    // The removed underscore may have crossed the character above it.
    set_draw_colour(out, look.foreground);
    text_out(out, look.text_x + 8 * e.cursor, look.y,
             e.cursor < static_cast<int>(e.text.size()) ? e.text.substr(static_cast<std::size_t>(e.cursor), 1)
                                                        : std::string());
  }
}

// The next key, a mouse press counting as Enter.
int next_key(Ui& ui) {
  for (;;) {
    int buttons = 0, x = 0, y = 0;
    mouse_state(ui, buttons, x, y);
    if (buttons != 0) {
      // Waits for the release before reporting Enter, so that the same press does not reach the
      // dialog that follows.
      do {
        mouse_state(ui, buttons, x, y);
      } while (buttons != 0);
      return kKeyEnter;
    }
    const int key = read_key_if_any(ui);
    if (key != 0) return key;
  }
}

}  // namespace

InputLineResult run_input_line(Ui& ui, const InputLineRequest& request, bool aborted_before) {
  InputLineResult result;
  result.aborted = aborted_before;
  // Hidden before get_image, so that the mouse cursor is not saved with the screen and painted
  // back later.
  HiddenCursor hidden(ui);
  const int x1 = request.x - 4;
  const int y1 = request.y - 2;
  // The frame holds the prompt, max characters and one spare column. With x 100, a prompt of 6 and
  // max 8, x2 is 100 + 8 * 15 = 220; the text starts at 148 and its cleared columns end at 219.
  const int x2 = request.x + 8 * (request.max + static_cast<int>(request.prompt.size()) + 1);
  const int y2 = request.y + 12;
  ScreenSave save;
  Graphics& g = *ui.out.platform;
  const unsigned bytes = image_size(g, x1, y1, x2, y2);
  // Ends before anything is drawn, so there is nothing to restore.
  if (bytes == 0 || !save.allocate(bytes)) {
    result.screen_error = true;
    return result;
  }
  get_image(g, x1, y1, x2, y2, save.image);

  LineLook look;
  look.x = request.x;
  look.y = request.y;
  look.text_x = request.x + 8 * static_cast<int>(request.prompt.size());
  // The low four bits are the foreground and the next four the background: 0x1E is colour 14 on
  // colour 1.
  look.foreground = request.colours & 15;
  look.background = (request.colours >> 4) & 15;
  LineEditor e = start_line_editor(request.max, request.allowed, request.initial, request.initial_selected);

  set_fill_style(g, kSolidFill, look.background);
  bar(g, x1, y1, x2, y2);
  draw_frame_box(ui.out, x1, y1, x2 - x1 + 1, y2 - y1 + 1, "", 1, look.foreground, look.foreground);
  set_draw_colour(ui.out, look.foreground);
  set_text_background(ui.out, kTextBackgroundNone);
  text_out(ui.out, request.x, request.y, request.prompt);
  draw_text(ui, look, e);
  draw_cursor(ui, look, e, true);

  for (;;) {
    const int key = next_key(ui);
    // Done before the key is handled, while e.cursor still names the column where the underscore
    // stands.
    draw_cursor(ui, look, e, false);
    const LineKeyResult r = line_editor_key(e, key);
    if (r != LineKeyResult::kContinue) {
      result.aborted = r == LineKeyResult::kAbort;
      break;
    }
    draw_text(ui, look, e);
    draw_cursor(ui, look, e, true);
  }
  put_image(g, x1, y1, save.image, kCopyPut);
  save.free();
  discard_mouse_motion(ui);
  // Filled in after Escape too, with the text as edited so far; the caller tells the cases apart
  // by aborted.
  result.text = e.text;
  return result;
}

}  // namespace tavo
