#pragma once
#include "config/settings.h"
#include "platform/pc.h"
#include "render/primitives/fast_graphics.h"
#include "ui/boxes/box_state.h"
#include "ui/errors/fatal_state.h"
#include "ui/events/mouse_state.h"
#include "ui/file_selector/selector_state.h"

// Everything the toolkit works on: the PC stand-in, the output layer over
// its screen, the settings it reads, and its own state. The application owns
// one; tests make a fresh one.

namespace tavo {

struct Ui {
  Ui(Pc& pc_, GraphicsOutput& out_, const Settings& settings_) : pc(pc_), out(out_), settings(settings_) {}

  Pc& pc;
  GraphicsOutput& out;
  const Settings& settings;
  MouseState mouse;
  BoxState box;
  SelectorState selector;
  FatalState fatal;
};

// Chooses the colour sets of the boxes and the file selector (monochrome
// when `monochrome`) and centres both on the screen: what the graphics start
// does once the screen size is known.
void place_dialogs_on_screen(Ui& ui, int screen_max_x, int screen_max_y, bool monochrome);

}  // namespace tavo
