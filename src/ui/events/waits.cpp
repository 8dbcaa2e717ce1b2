/*
 * Polls mouse, keyboard and tick counter until one of them ends the wait. wait_field does the work
 * for the fixed waits, which differ only in mask and state, and for wait_event, which goes on
 * sampling to classify the press. A positive result is taken there as a field; zero or less ends
 * the event without classification.
 */
#include "ui/events/waits.h"

#include "platform/input/bios.h"
#include "platform/sound/speaker.h"
#include "ui/events/mouse.h"
#include "ui/events/press_classifier.h"

namespace tavo {

namespace {

bool within(std::int32_t start, std::int32_t limit, std::int32_t now) {
  return static_cast<std::int64_t>(start) + limit >= static_cast<std::int64_t>(now);
}

bool buttons_match(int buttons, int mask, int state) {
  // With mask 3 and state 1, buttons 1 match and 3 do not, as the right button must be up. Buttons
  // 5 match too, since the middle one lies outside the mask.
  return state == kAnyOfMask ? (buttons & mask) != 0 : (buttons & mask) == state;
}

int bios_key_code(const BiosKey& key) {
  return key_code_of_bios(static_cast<std::uint16_t>((key.scan << 8) | key.ch));
}

}  // namespace

std::int32_t now_ticks(Ui& ui) { return static_cast<std::int32_t>(bios_ticks(ui.pc)); }

bool key_in_buffer(Ui& ui) { return ui.pc.bios.key_count > 0; }

int read_key_if_any(Ui& ui) { return key_in_buffer(ui) ? bios_key_code(bios_read_key(ui.pc)) : 0; }

int read_key_code(Ui& ui) { return bios_key_code(bios_read_key(ui.pc)); }

void flush_keys(Ui& ui) {
  ui.pc.bios.key_count = 0;
  ui.pc.bios.key_head = 0;
}

void swallow_second_click(Ui& ui) {
  const std::int32_t start = now_ticks(ui);
  int buttons = 0, x = 0, y = 0;
  // At least one poll is made whatever the limit. Once the left button is seen down, its release
  // is awaited without a time limit.
  do {
    mouse_state(ui, buttons, x, y);
    if ((buttons & 1) != 0) {
      while ((buttons & 1) != 0) mouse_state(ui, buttons, x, y);
      return;
    }
  } while (!key_in_buffer(ui) && within(start, ui.settings.double_click_ticks, now_ticks(ui)));
}

void click_beep(Ui& ui) { speaker_sound(ui.pc, 1000, 100); }

int wait_field(Ui& ui, const FieldTable& table, int mask, int state, std::int32_t timeout) {
  const std::int32_t start = now_ticks(ui);
  int buttons = 0, x = 0, y = 0;
  bool key_waiting = false;
  for (;;) {
    mouse_state(ui, buttons, x, y);
    key_waiting = key_in_buffer(ui);
    if (key_waiting || buttons_match(buttons, mask, state)) break;
    if (!within(start, timeout, now_ticks(ui))) break;
  }
  // Input on the very last tick counts as a time-out: with start 100 and timeout 10, a key seen at
  // 109 is returned, but at 110 the result is 0 and the key stays in the buffer.
  if (!within(start, timeout - 1, now_ticks(ui))) return 0;
  // A key found in the same poll as a press goes first, and the press record stays as it was.
  if (key_waiting) return read_key_code(ui);
  ui.mouse.press_x = x;
  ui.mouse.press_y = y;
  ui.mouse.press_buttons = buttons;
  const int field = hit_field(table, x, y);
  // The release waits come this way too, so a release outside every field is recorded and can
  // beep.
  if (field == 0 && ui.settings.click_beep) click_beep(ui);
  return field;
}

FieldEvent wait_event(Ui& ui, const FieldTable& table, std::int32_t timeout) {
  FieldEvent event;
  event.code = wait_field(ui, table, 7, kAnyOfMask, timeout);
  if (event.code <= 0) return event;
  // press_buttons was set by the wait_field call above; the hold time starts at the tick read
  // here.
  PressClassifier classifier(ui.mouse.press_buttons, now_ticks(ui), ui.settings.hold_ticks,
                             ui.settings.double_click_ticks);
  int buttons = 0, x = 0, y = 0;
  while (!classifier.done()) {
    mouse_state(ui, buttons, x, y);
    classifier.feed(now_ticks(ui), buttons);
  }
  event.kind = classifier.kind();
  return event;
}

int wait_left_press(Ui& ui, const FieldTable& table, std::int32_t timeout) {
  return wait_field(ui, table, 3, 1, timeout);
}
int wait_any_press(Ui& ui, const FieldTable& table, std::int32_t timeout) {
  return wait_field(ui, table, 7, kAnyOfMask, timeout);
}
int wait_left_released(Ui& ui, const FieldTable& table, std::int32_t timeout) {
  return wait_field(ui, table, 1, 0, timeout);
}
int wait_right_released(Ui& ui, const FieldTable& table, std::int32_t timeout) {
  return wait_field(ui, table, 2, 0, timeout);
}
int wait_all_released(Ui& ui, const FieldTable& table, std::int32_t timeout) {
  return wait_field(ui, table, 7, 0, timeout);
}

}  // namespace tavo
