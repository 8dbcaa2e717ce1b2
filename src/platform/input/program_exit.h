#pragma once

// Ending the process as the PC program would, and the termination signals.

namespace tavo {

// The process exit status for a program exit code: codes above 255 leave as
// code mod 256 with "exit code NNN" on stderr.
int exit_status_for(int code);
// Flushes the standard streams and ends with exit_status_for(code).
[[noreturn]] void program_exit(int code);

// Catches SIGINT, SIGTERM and SIGHUP; a poll of the PC then reports them.
void install_termination_handlers();
// The signal caught and not yet taken (0: none); taking clears it.
int take_termination_signal();

}  // namespace tavo
