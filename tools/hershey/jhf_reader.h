#pragma once
#include <string>
#include <vector>

#include "glyph.h"

namespace hershey {

// Reads a Hershey font in the JHF text form: one glyph a line (number, vertex
// count, the left and right edges, then coordinate pairs offset by 'R', " R"
// lifting the pen). The lines stand for ASCII 32 to 126, then extras.
// Returns false with `error` set when the file cannot be read or is broken.
bool read_jhf(const std::string& path, std::vector<Glyph>& glyphs, std::string& error);

}  // namespace hershey
