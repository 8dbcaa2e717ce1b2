#pragma once
#include <string>

#include "platform/video/window_backend.h"

// The SDL2 window: the framebuffer scaled crisply (integer steps, nearest
// neighbour, letterboxed; 4:3 for the 350- and 348-line modes), the host's
// mouse and keyboard as the PC's, the close button as Alt+X.

namespace tavo {

// Opens the window (shown at the first present). Fails with `message` when no
// display is there, also when SDL fell back to its offscreen or dummy driver.
bool make_sdl_host(const std::string& cp437_title, WindowHost& out, std::string& message);

}  // namespace tavo
