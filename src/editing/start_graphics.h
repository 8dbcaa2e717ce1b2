#pragma once

namespace tavo {

struct EditorApp;

// Evaluates the start options, starts the graphics driver, checks the mouse
// and the umlaut table, loads the font and shows the version screen. Either
// it succeeds or it ends the program with its exit code.
void start_graphics(EditorApp& app);

}  // namespace tavo
