#pragma once
// The process's standard streams at its start.

namespace tavo {

// A standard stream that was closed when the program started is opened on
// /dev/null for reading, so that no file opened later takes its number:
// writes to a closed standard output then fail, as they did before, and
// never land in a file the program writes.
void keep_closed_standard_streams_closed();

}  // namespace tavo
