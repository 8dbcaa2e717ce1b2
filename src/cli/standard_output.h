#pragma once
// tavo-cli's own output (JSON, reports, lines, the help) on standard
// output, every write checked: a full disk, a closed standard output or a
// pipe whose reader is gone is told, once, and the run fails.
#include <string_view>

namespace tavo::cli {

// Writes `text`; false (told) when it failed, now or before.
bool write_standard_output(std::string_view text);

// A write of another part (a PNG through libpng) failed and was told.
void standard_output_failed();

// Writes out what is buffered and closes standard output at the end of the
// run; false (told, unless a write was told before) when that failed.
bool close_standard_output();

}  // namespace tavo::cli
