#include "editing/keyboard_command.h"

#include "editing/editor_app.h"
#include "editing/history/history_commands.h"
#include "editing/program_commands.h"
#include "editing/screen_update.h"
#include "editing/scrolling.h"
#include "editing/menu_operations.h"
#include "ui/events/event_kind.h"
#include "ui/events/mouse.h"
#include "ui/events/waits.h"

namespace tavo {

void reset_mouse(EditorApp& app) {
  int buttons = 0, x = 0, y = 0;
  // The position is read before mouse_init so that it can be set again afterwards; the speed is
  // likewise set again, from the settings.
  mouse_state(app.ui, buttons, x, y);
  const bool was_visible = app.ui.mouse.cursor_visible;
  if (was_visible) mouse_hide(app.ui);
  mouse_init(app.ui);
  set_mouse_position(app.ui, x, y);
  mouse_show(app.ui);
  set_mouse_speed(app.ui, app.settings.mouse_speed_x, app.settings.mouse_speed_y);
}

bool take_close_request(EditorApp& app) {
  Pc& pc = app.ui.pc;
  if (!pc.close_requested) return false;
  pc.close_requested = false;
  // The Escape that was sent along for a dialog.
  flush_keys(app.ui);
  program_end(app);
  return true;
}

void keyboard_command(EditorApp& app, int code) {
  EditorState& e = app.editor;
  const auto step = [&](int field) {
    scroll_step(app, field, kHoldLeft);
    e.last_field = field;
  };
  const auto wheel = [&](int field) {
    scroll_step(app, field, kClickRight);
    e.last_field = field;  // its roll button is drawn raised again
  };
  switch (code) {
    case 27:
      reset_mouse(app);
      e.redraw_work_area = false;
      break;
    case kCommandAltE:
      e.end_requested = true;
      e.redraw_work_area = false;
      break;
    case kCommandAltX: program_end(app); break;
    case kCommandF1: help_command(app); break;
    case kCommandCtrlZ: undo_command(app); break;
    case kCommandCtrlY: redo_command(app); break;
    case kCommandF4:
      // The vector font on screen is the print image; without it the 8x8 set.
      // The print image is one of the settings the file keeps.
      app.settings.print_image_off = !app.settings.print_image_off;
      mark_modified(app.program);
      lay_out_all(app);
      break;
    case kCommandF9: page_preview(app); break;
    case kCommandHome:
      e.scroll_x = 0;
      e.scroll_y = 0;
      break;
    case kCommandUp: step(21); break;
    case kCommandLeft: step(25); break;
    case kCommandRight: step(27); break;
    case kCommandDown: step(23); break;
    // The wheel rolls in the small steps of a right click on a roll button.
    case kCommandWheelUp: wheel(21); break;
    case kCommandWheelDown: wheel(23); break;
    case kCommandWheelLeft: wheel(25); break;
    case kCommandWheelRight: wheel(27); break;
    default: e.redraw_work_area = false; break;
  }
}

}  // namespace tavo
