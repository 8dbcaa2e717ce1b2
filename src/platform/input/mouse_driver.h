#pragma once
#include <array>
#include <cstdint>

#include "platform/graphics/framebuffer.h"

// The mouse driver in the interrupt 33h model. The cursor is drawn into the
// framebuffer with save-under, as a real driver does: a pixel read sees it,
// and hiding it puts back exactly what was beneath. Drawing while the cursor
// is shown must be bracketed by hide and show, as on the PC.

namespace tavo {

struct Pc;

enum MouseButton : unsigned { kMouseLeft = 1, kMouseRight = 2, kMouseMiddle = 4 };

// A graphics cursor (function 9): hot spot, then the screen mask (ANDed with
// the screen) and the cursor mask (XORed onto it), one word a row, bit 15 the
// leftmost pixel.
struct MouseCursorShape {
  int hot_x = 0;
  int hot_y = 0;
  std::array<std::uint16_t, 16> screen_mask{};
  std::array<std::uint16_t, 16> cursor_mask{};
};

// The arrow the driver shows after a reset (hot spot 0, 0).
const MouseCursorShape& default_mouse_cursor();

struct MouseDriver {
  // What is installed (TAVO_MOUSE=absent|nocursor).
  bool installed = true;
  bool graphics_cursor = true;
  int button_count = 3;

  // Driver state.
  int x = 0, y = 0;             // position in screen pixels
  unsigned buttons = 0;         // raw bits 1 left, 2 right, 4 middle
  int show_count = -1;          // the cursor is visible at 0
  int min_x = 0, max_x = 639, min_y = 0, max_y = 199;
  MouseCursorShape shape = default_mouse_cursor();
  int mickeys_per_8_x = 8, mickeys_per_8_y = 16;
  int motion_x = 0, motion_y = 0;      // mickeys since the last read
  int remainder_x = 0, remainder_y = 0;  // eighths of a mickey not yet counted
  bool graphics_mode = false;          // the mode at reset allows a graphics cursor

  // Save-under of the drawn cursor.
  bool drawn = false;
  int drawn_x = 0, drawn_y = 0;        // top left of the 16x16 block
  int drawn_width = 0, drawn_height = 0;  // framebuffer size when drawn
  std::array<std::uint8_t, 256> under{};

  // The host pointer (where the driver's position follows).
  int host_x = 0, host_y = 0;
};

struct MouseStatus {
  unsigned buttons = 0;
  int x = 0;
  int y = 0;
};

// --- the program's side (driver functions) -------------------------------------

// True when a driver is hooked into interrupt 33h.
bool mouse_driver_installed(const Pc& pc);
// Function 0: 0xFFFF and the number of buttons, or 0 without a driver.
// Hides the cursor, centres it, sets the ranges to the screen, the default
// arrow and the ratio 8:16, and clears the motion counters.
std::uint16_t mouse_driver_reset(Pc& pc, int& buttons);
// Functions 1 and 2: the cursor shows while the count of shows reaches 0.
void mouse_driver_show(Pc& pc);
void mouse_driver_hide(Pc& pc);
// Function 3, after taking in what the host has.
MouseStatus mouse_driver_state(Pc& pc);
// Function 4: clamped to the ranges.
void mouse_driver_set_position(Pc& pc, int x, int y);
// Functions 7 and 8 (the bounds in either order); the position is clamped.
void mouse_driver_set_x_range(Pc& pc, int a, int b);
void mouse_driver_set_y_range(Pc& pc, int a, int b);
// Function 9.
void mouse_driver_set_cursor(Pc& pc, const MouseCursorShape& shape);
// Function 11: the motion counters since the last call, then cleared.
void mouse_driver_read_motion(Pc& pc, int& dx, int& dy);
// Function 15: mickeys per 8 pixels (values below 1 count as 1).
void mouse_driver_set_ratio(Pc& pc, int x_mickeys, int y_mickeys);
// True while the cursor is shown (count 0).
bool mouse_cursor_shown(const Pc& pc);

// --- the host's side ------------------------------------------------------------

// The host pointer moved to (x, y) in framebuffer pixels: the counters count
// the motion in mickeys, the position follows within the ranges, the cursor
// is redrawn.
void mouse_host_move(Pc& pc, int x, int y);
void mouse_host_buttons(Pc& pc, unsigned buttons);

// Takes the cursor out of the framebuffer (restoring what it covered) and puts
// it back: for readers of the whole picture that want it without the cursor.
void mouse_cursor_remove(MouseDriver& mouse, Framebuffer& screen);
void mouse_cursor_redraw(MouseDriver& mouse, Framebuffer& screen);

}  // namespace tavo
