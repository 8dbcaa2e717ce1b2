#pragma once
// The rescue of the program when it ends otherwise than by its exit path.
#include <string>

#include "platform/error_code.h"

namespace tavo {

struct EditorApp;

inline constexpr const char* kRescueFileName = "TAVOTEMP.$$$";

// Writes the whole program to start_dir + TAVOTEMP.$$$ without a question;
// an existing rescue file becomes TAVOTEMP.BAK first. 0 or the DOS error.
ErrorCode write_rescue_file(EditorApp& app);

// Installs the rescue for crashes (the fatal-error handler: saved first, then
// the red bars with the error icon and the box, then the fatal error) and for
// termination signals (saved, nothing shown, the process ends with
// 128 + signal).
void install_emergency_save(EditorApp& app);
// Back to the handlers without rescue (the exit path).
void remove_emergency_save(EditorApp& app);

}  // namespace tavo
