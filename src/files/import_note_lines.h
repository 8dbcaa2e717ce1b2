#pragma once
// The lines an import note concerns: gathered once each and named at the
// head of its message box.
#include <string>
#include <vector>

namespace tavo {

// Adds `line` unless it is the last one noted already.
void note_line(std::vector<long>& lines, long line);

// "FILE|Zeile 3:|" or "FILE|Zeilen 3, 7, 9 +2:|" (CP437): the first three
// lines named, the rest counted.
std::string note_heading(const std::string& file_name, const std::vector<long>& lines);

}  // namespace tavo
