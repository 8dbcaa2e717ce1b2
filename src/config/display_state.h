#pragma once
// The display as the start decides it: colour or monochrome, the graphics
// driver and mode, and the screen's largest coordinates.
#include <cstdint>

namespace tavo {

// The graphics driver number that marks the additional (EXTBGI) driver.
inline constexpr int kExtraDriver = 99;

struct DisplayState {
  bool colour_display = true;  // also chooses the colour or monochrome settings files
  bool mono_palette = false;   // from the system settings: monochrome colour sets on colour screens
  int graphics_driver = 0;     // 3 EGA, 7 Hercules, 9 VGA, 99 the EXTBGI driver
  int graphics_mode = 0;
  std::uint8_t mouse_video_mode = 0;  // 6 on Hercules
  int screen_max_x = 639;
  int screen_max_y = 479;
};

// The BIOS equipment word: an initial 80x25 monochrome mode (bits 4 and 5
// both set) means a monochrome display.
inline bool colour_display_from_equipment(std::uint16_t equipment) { return (equipment & 0x30) != 0x30; }

// Whether the dialogs take their monochrome colour sets.
inline bool monochrome_colour_sets(const DisplayState& display) {
  return display.mono_palette || !display.colour_display;
}

}  // namespace tavo
