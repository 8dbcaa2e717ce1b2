#pragma once
// Script pieces for the editing runs on the VGA main screen.
#include <string>

#include "editor_run.h"

namespace tavo::e2e {

// The symbol icons (fields 1..9) and the bottom row.
inline std::string symbol_icon(int n) { return "19 " + std::to_string(3 + 37 * (n - 1) + 16); }
inline std::string row_icon(int k) { return std::to_string(command_icon_x(k)) + " " + std::to_string(kRowY); }
// A point of the work area, relative to its top left corner.
inline std::string work(int x, int y) { return std::to_string(55 + x) + " " + std::to_string(16 + y); }
inline std::string drag(const std::string& button, const std::string& from, const std::string& to) {
  return "drag " + button + " " + from + " " + to + "\n";
}
// A click on an object opens its text in the editor: the text is replaced.
inline std::string edit_text(const std::string& at, const std::string& text) {
  return "click left " + at + "\nkey Ctrl+Y\ntype " + text + "\nkey Alt+F4\n";
}
// Saves everything ("Alles", OK in the selector into OHNENAME.SMD), no end.
inline const std::string kSaveAll =
    "click left " + row_icon(6) + "\nclick left " + box_button(0, 3, 160, 304) + "\nkey Enter\nwait 2\n";
// Saves everything and ends.
inline const std::string kSaveAndEnd = kSaveAll + "key Alt+E\n";

}  // namespace tavo::e2e
