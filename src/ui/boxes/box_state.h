#pragma once
#include <cstdint>
#include <vector>

#include "platform/heap_budget.h"
#include "ui/boxes/box_colours.h"

namespace tavo {

// How dialogs keep the screen beneath them: 0 one buffer for the whole run,
// 1 a buffer for each dialog, 2 never.
enum SaveMode : int { kSaveKeepBuffer = 0, kSaveEachTime = 1, kSaveNever = 2 };

// A saved screen area (a get_image buffer) with its share of the heap budget.
struct ScreenSave {
  std::vector<std::uint8_t> image;
  HeapReservation reservation;
  bool allocated() const { return !image.empty(); }
  // Takes `bytes` from the heap budget; false when they do not fit.
  bool allocate(std::size_t bytes);
  void free();
};

struct BoxState {
  int box_x = 160;
  int box_y = 120;
  int saved_x = 160;
  int saved_y = 120;
  bool box_centre_lines = true;
  int box_save_mode = kSaveEachTime;
  bool box_not_restored = false;
  // Sound requests: set by the caller before a box, cleared by the box.
  bool beep_request = false;
  bool attention_request = false;
  bool melody_request = false;
  // Set by the hint wrappers that draw nothing the main loop must redraw.
  bool no_redraw_request = false;
  BoxColours colours = kColourBoxColours;
  bool monochrome = false;
  ScreenSave permanent;  // the buffer of save mode 0
};

// Saves the current position in the one save slot and sets a new one.
void set_box_position(BoxState& box, int x, int y);
void restore_box_position(BoxState& box);

}  // namespace tavo
