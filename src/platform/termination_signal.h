#pragma once
// The termination signals (SIGINT, SIGTERM, SIGHUP): caught and noted, so
// that the program takes them where it polls the PC instead of dying in
// the middle of an operation.

namespace tavo {

// Catches SIGINT, SIGTERM and SIGHUP; a poll of the PC then reports them.
void install_termination_handlers();
// The signal caught and not yet taken (0: none); taking clears it.
int take_termination_signal();
// Whether a signal waits to be taken: a wait for a device gives up then.
bool termination_pending();

}  // namespace tavo
