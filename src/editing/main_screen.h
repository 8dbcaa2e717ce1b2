#pragma once
// The main screen without a user: what tavo shows after its start with one
// file, for tavo-cli screen.
#include <string>

#include "platform/error_code.h"

namespace tavo {

struct EditorApp;

// Starts the editor's state (`ini_file` empty: TAVO.INI of the start or
// program directory), the VGA screen, the settings, the font and the file,
// and draws the main screen as the first redraw of the main loop leaves it,
// without the mouse cursor. 0, or the graphics error 800 + |r|;
// `load_error` (when given) receives the error of loading the file.
[[nodiscard]] ErrorCode render_main_screen(EditorApp& app, const std::string& ini_file, const std::string& smd_file,
                             ErrorCode* load_error = nullptr);

}  // namespace tavo
