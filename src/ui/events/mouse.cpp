/*
 * Wraps the mouse driver so that ui.mouse keeps a copy of the cursor's visibility, the position
 * and the buttons. Hide and show set cursor_visible together with the driver call, and toggle
 * decides by that flag alone, so the two must change together. Reading the buttons through
 * mouse_button_down is a full state query and refreshes the kept position as well.
 */
#include "ui/events/mouse.h"

namespace tavo {

bool mouse_driver_present(Ui& ui) { return mouse_driver_installed(ui.pc); }

bool mouse_init(Ui& ui) {
  ui.mouse.cursor_visible = false;
  if (!mouse_driver_present(ui)) return false;
  if (ui.mouse.mouse_video_mode != 0) bios_write_video_mode(ui.pc, ui.mouse.mouse_video_mode);
  int buttons = 0;
  return mouse_driver_reset(ui.pc, buttons) == 0xFFFF;
}

void mouse_hide(Ui& ui) {
  mouse_driver_hide(ui.pc);
  ui.mouse.cursor_visible = false;
}

void mouse_show(Ui& ui) {
  mouse_driver_show(ui.pc);
  ui.mouse.cursor_visible = true;
}

void mouse_toggle(Ui& ui) {
  if (ui.mouse.cursor_visible) {
    mouse_hide(ui);
  } else {
    mouse_show(ui);
  }
}

void mouse_state(Ui& ui, int& buttons, int& x, int& y) {
  const MouseStatus status = mouse_driver_state(ui.pc);
  // Only the three low bits count as buttons: a driver value of 0x0B is kept as 3.
  ui.mouse.buttons = static_cast<int>(status.buttons & 7u);
  ui.mouse.x = status.x;
  ui.mouse.y = status.y;
  buttons = ui.mouse.buttons;
  x = status.x;
  y = status.y;
}

bool mouse_button_down(Ui& ui, int mask) {
  int buttons = 0, x = 0, y = 0;
  mouse_state(ui, buttons, x, y);
  return (buttons & mask) != 0;
}

void set_mouse_position(Ui& ui, int x, int y) {
  mouse_driver_set_position(ui.pc, x, y);
  // Two toggles redraw the cursor and end with the visibility they found: a visible one is hidden
  // and shown, a hidden one shown and hidden.
  mouse_toggle(ui);
  mouse_toggle(ui);
  // The driver's own record: a state query would take in the host's input.
  ui.mouse.x = ui.pc.mouse.x;
  ui.mouse.y = ui.pc.mouse.y;
}

void set_mouse_cursor(Ui& ui, const CursorShape& shape) {
  MouseCursorShape driver_shape;
  driver_shape.hot_x = shape.hot_x;
  driver_shape.hot_y = shape.hot_y;
  driver_shape.screen_mask = shape.screen_mask;
  driver_shape.cursor_mask = shape.cursor_mask;
  mouse_driver_set_cursor(ui.pc, driver_shape);
}

void read_mouse_motion(Ui& ui, int& dx, int& dy) { mouse_driver_read_motion(ui.pc, dx, dy); }

void discard_mouse_motion(Ui& ui) { ui.pc.mouse.motion_x = ui.pc.mouse.motion_y = 0; }

void set_mouse_speed(Ui& ui, int x, int y) { mouse_driver_set_ratio(ui.pc, x, y); }

}  // namespace tavo
