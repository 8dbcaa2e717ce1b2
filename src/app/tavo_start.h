#pragma once

namespace tavo {

// The program until the main screen exists: starts the PC stand-in and the
// graphics from the display options, draws the first screen and waits for
// Alt+E or Alt+X (the window's close button). Returns the exit status.
int run_tavo(int argc, char** argv);

}  // namespace tavo
