/*
 * Turns presses on the scroll buttons into new offsets for the work area. Both entry points copy
 * offsets and sizes into a ScrollView, let a rule that needs no editor change that copy, and pass
 * it to take_scroll, which writes the offsets back only if the rule reported a change.
 */
#include "editing/scrolling.h"

#include <algorithm>

#include "editing/editor_app.h"
#include "editing/screen_update.h"
#include "ui/events/event_kind.h"
#include "ui/events/mouse.h"

namespace tavo {

bool apply_scroll_step(ScrollView& v, int field, int kind) {
  const bool large = kind == kHoldLeft || kind == kClickLeft;
  const int before_x = v.scroll_x, before_y = v.scroll_y;
  const int quarter = v.work_h / 4;
  // Vertically, stepping down goes on until a quarter of the work area is left. With work_h 400
  // and height 1000, a large step from 850 gives 1050, which is cut to 1000 - 100 + 3 = 903; the
  // next step changes nothing and returns false.
  if ((field >= 21 && field <= 24) && v.work_h < v.height) {
    if (field == 21 || field == 22) {
      if (v.scroll_y >= 1) v.scroll_y -= large ? 200 : 50;
    } else if (quarter + v.scroll_y < v.height) {
      v.scroll_y += large ? 200 : 50;
    }
    if (v.scroll_y < 0) v.scroll_y = 0;
    if (quarter + v.scroll_y >= v.height) v.scroll_y = v.height - quarter + 3;
  }
  // Sideways the full work width counts instead of a quarter.
  if ((field >= 25 && field <= 28) && v.work_w < v.width) {
    if (field == 25 || field == 26) {
      if (v.scroll_x >= 1) v.scroll_x -= large ? 400 : 100;
    } else if (v.scroll_x + v.work_w < v.width) {
      v.scroll_x += large ? 400 : 100;
    }
    if (v.scroll_x < 0) v.scroll_x = 0;
    if (v.scroll_x + v.work_w >= v.width) v.scroll_x = v.width - v.work_w + 3;
  }
  return v.scroll_x != before_x || v.scroll_y != before_y;
}

bool apply_scroll_jump(ScrollView& v, int field) {
  const int before_x = v.scroll_x, before_y = v.scroll_y;
  // The floor at 0 covers a structogram smaller than the work area, such as 500 - 600 + 3 = -97.
  const int far_x = std::max(0, v.width - v.work_w + 3), far_y = std::max(0, v.height - v.work_h + 3);
  switch (field) {
    case 29: v.scroll_x = 0, v.scroll_y = 0; break;
    case 30: v.scroll_x = far_x, v.scroll_y = far_y; break;
    case 31: v.scroll_x = far_x, v.scroll_y = 0; break;
    case 32: v.scroll_x = 0, v.scroll_y = far_y; break;
    default: break;
  }
  return v.scroll_x != before_x || v.scroll_y != before_y;
}

namespace {

ScrollView view_of(const EditorApp& app) {
  // The values follow the member order of ScrollView; all are int, so a reordering there would mix
  // them up silently.
  return ScrollView{app.editor.scroll_x, app.editor.scroll_y, app.metrics.work_w, app.metrics.work_h,
                    active_width(app), active_height(app)};
}

void take_scroll(EditorApp& app, const ScrollView& v, int field, bool changed) {
  if (!changed) {
    // Only the refusal is written here; after a change the flag keeps the value it had before the
    // call.
    app.editor.redraw_work_area = false;
    return;
  }
  app.editor.scroll_x = v.scroll_x;
  app.editor.scroll_y = v.scroll_y;
  ButtonPlace place;
  if (button_of_field(app.metrics, field, place)) {
    HiddenCursor hidden(app.ui);
    WindowCanvas w = app.canvas();
    draw_button(w, place, true);
  }
}

}  // namespace

void scroll_step(EditorApp& app, int field, int kind) {
  ScrollView v = view_of(app);
  const bool changed = apply_scroll_step(v, field, kind);
  take_scroll(app, v, field, changed);
}

void scroll_jump(EditorApp& app, int field) {
  ScrollView v = view_of(app);
  const bool changed = apply_scroll_jump(v, field);
  take_scroll(app, v, field, changed);
}

}  // namespace tavo
