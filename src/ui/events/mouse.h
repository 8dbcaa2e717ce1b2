#pragma once
#include "ui/events/cursor_shapes.h"
#include "ui/ui_context.h"

// The mouse as the program uses it: the driver calls with the cursor's
// visibility kept, and the last known position and buttons.

namespace tavo {

// A driver is hooked into interrupt 33h.
bool mouse_driver_present(Ui& ui);
// Hides nothing, resets the driver; false without one (the cursor then
// counts as hidden). Writes the mouse video mode byte first when it is set.
bool mouse_init(Ui& ui);
void mouse_hide(Ui& ui);
void mouse_show(Ui& ui);
void mouse_toggle(Ui& ui);
// Driver function 3; updates the last known state.
void mouse_state(Ui& ui, int& buttons, int& x, int& y);
bool mouse_button_down(Ui& ui, int mask);
// Puts the pointer at (x, y) and redraws the cursor there.
void set_mouse_position(Ui& ui, int x, int y);
void set_mouse_cursor(Ui& ui, const CursorShape& shape);
void read_mouse_motion(Ui& ui, int& dx, int& dy);
// Drops the motion counted so far: a dialog consumes the motion made in it,
// so that nothing after it (the text editor's cursor) takes it for its own.
void discard_mouse_motion(Ui& ui);
void set_mouse_speed(Ui& ui, int x, int y);

// Hides the cursor for a drawing when it is visible and shows it again at the
// end of the scope.
class HiddenCursor {
 public:
  explicit HiddenCursor(Ui& ui) : ui_(ui), was_visible_(ui.mouse.cursor_visible) {
    if (was_visible_) mouse_hide(ui_);
  }
  ~HiddenCursor() {
    if (was_visible_) mouse_show(ui_);
  }
  HiddenCursor(const HiddenCursor&) = delete;
  HiddenCursor& operator=(const HiddenCursor&) = delete;

 private:
  Ui& ui_;
  bool was_visible_;
};

}  // namespace tavo
