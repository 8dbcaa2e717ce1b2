#pragma once

// The settings the toolkit reads (they live in the system settings file).

namespace tavo {

struct UiSettings {
  int hold_ticks = 3;
  int double_click_ticks = 3;
  bool click_beep = true;
  bool show_hints = true;
  bool hint_sound = true;
  bool error_sound = true;
  int mouse_speed_x = 8;
  int mouse_speed_y = 6;
};

}  // namespace tavo
