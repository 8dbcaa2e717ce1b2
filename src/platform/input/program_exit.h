#pragma once

// Ending the process as the PC program would, and the termination signals.
#include "platform/termination_signal.h"

namespace tavo {

// The process exit status for a program exit code: codes above 255 leave as
// code mod 256 with "exit code NNN" on stderr.
int exit_status_for(int code);
// Flushes the standard streams and ends with exit_status_for(code).
[[noreturn]] void program_exit(int code);

}  // namespace tavo
