#pragma once
#include <cstdint>

#include "ui/events/event_kind.h"
#include "ui/events/fields.h"
#include "ui/ui_context.h"

// The waits on the mouse and keyboard, timed by the BIOS tick counter.

namespace tavo {

inline constexpr std::int32_t kNoTimeLimit = 999999999;
// The button state of wait_field meaning "any button of the mask".
inline constexpr int kAnyOfMask = 255;

// The tick counter as the waits compare it.
std::int32_t now_ticks(Ui& ui);

// Waits until a key is waiting, the buttons match (state 255: any button of
// mask down; otherwise buttons & mask == state) or `timeout` ticks have
// passed. Returns 0 on time-out, a key code for a key, or the field under the
// pointer (0 outside every field: then a click beep when it is on); a press
// is recorded in press_x, press_y, press_buttons.
int wait_field(Ui& ui, const FieldTable& table, int mask, int state, std::int32_t timeout);

struct FieldEvent {
  int code = 0;  // field number, key code or 0
  int kind = kKeyOrNothing;
};
// A press classified as hold, click, double press or double click of its
// button; the field is that of the first press.
FieldEvent wait_event(Ui& ui, const FieldTable& table, std::int32_t timeout);

// The fixed waits: the left button alone (the right one up), any button, and
// the releases.
int wait_left_press(Ui& ui, const FieldTable& table, std::int32_t timeout = kNoTimeLimit);
int wait_any_press(Ui& ui, const FieldTable& table, std::int32_t timeout = kNoTimeLimit);
int wait_left_released(Ui& ui, const FieldTable& table, std::int32_t timeout = kNoTimeLimit);
int wait_right_released(Ui& ui, const FieldTable& table, std::int32_t timeout = kNoTimeLimit);
int wait_all_released(Ui& ui, const FieldTable& table, std::int32_t timeout = kNoTimeLimit);

// Whether the keyboard buffer holds a key. It looks at the buffer only: the
// host's input comes in with every mouse state query, so a poll loop reads
// the mouse and then the buffer, and takes one input step a round.
bool key_in_buffer(Ui& ui);
// A key code when the buffer holds a key (it is read), else 0.
int read_key_if_any(Ui& ui);
// Waits for a key and returns its code.
int read_key_code(Ui& ui);
// Empties the keyboard buffer.
void flush_keys(Ui& ui);

// After a click that closed a dialog: a left press that follows within the
// double-click time (the rest of a double click) is waited out to its
// release, so that it does not reach what lies beneath. Keys stay waiting.
void swallow_second_click(Ui& ui);

// 1000 Hz for 100 ms.
void click_beep(Ui& ui);

}  // namespace tavo
