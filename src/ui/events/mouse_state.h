#pragma once
#include <cstdint>

namespace tavo {

struct MouseState {
  bool mouse_present = false;
  bool cursor_visible = false;
  std::uint8_t mouse_video_mode = 0;  // 6 on Hercules: written to the BIOS before a reset
  // The last known state, updated by every state query.
  int x = 0;
  int y = 0;
  int buttons = 0;
  // Where and with what the last press seen by a wait was made.
  int press_x = 0;
  int press_y = 0;
  int press_buttons = 0;
};

}  // namespace tavo
