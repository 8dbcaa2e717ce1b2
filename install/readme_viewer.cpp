/*
 * Turns the bytes of READ.ME into lines ready for the screen and lets the user page through them.
 * The file is read and parsed once; after that only the number of the top line changes with each
 * key, and the page is drawn anew from it.
 */
#include "readme_viewer.h"

#include <algorithm>

#include "platform/cp437.h"

namespace tavo::installer {

using namespace tavo::literals;

ReadmeText parse_readme(std::string_view bytes) {
  ReadmeText out;
  const auto end = bytes.find('\x1A');
  if (end != std::string_view::npos) bytes = bytes.substr(0, end);
  std::size_t start = 0;
  while (start < bytes.size()) {
    auto stop = bytes.find('\n', start);
    const bool last = stop == std::string_view::npos;
    if (last) stop = bytes.size();
    std::string_view raw = bytes.substr(start, stop - start);
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    // Tested only when another line is there, so a file of exactly 700 lines is not reported as
    // truncated. The end marker comes on top and makes 701 entries at most.
    if (out.lines.size() == kReadmeMaxLines) {
      out.truncated = true;
      break;
    }
    std::string line;
    for (const char c : raw) {
      if (c == '\t') {
        // At least one blank is added, then up to the next multiple of 8: after "abc" the line
        // grows to 8 characters, after 8 characters to 16. The cut to 80 therefore has to come
        // after this.
        do line += ' '; while (line.size() % 8 != 0);
      } else {
        line += c;
      }
    }
    if (line.size() > kReadmeLineWidth) line.resize(kReadmeLineWidth);
    out.lines.push_back(std::move(line));
    start = stop + 1;
  }
  out.lines.emplace_back("<<<<<< Datei-Ende >>>>>>");
  return out;
}

int scroll_readme(int top, int line_count, Key key) {
  if (is_extended(key, kScanUp)) top -= 1;
  if (is_extended(key, kScanDown)) top += 1;
  if (is_extended(key, kScanPageUp)) top -= kViewerPage;
  if (is_extended(key, kScanPageDown)) top += kViewerPage;
  const int last_top = std::max(1, line_count - kViewerTextRows + 1);
  return std::clamp(top, 1, last_top);
}

void show_readme(Ui& ui, InstallerHost& host) {
  std::string bytes;
  if (host.read_file("READ.ME", bytes) != kOk) {
    installer_box(ui, 2, "|Die Datei READ.ME ist nicht|auffindbar!?!?!", 1, "    OK");
    return;
  }
  const ReadmeText text = parse_readme(bytes);
  if (text.truncated) {
    installer_box(ui, 2,
                  "Die Anzahl der Zeilen in der|READ.ME-Datei ist größer als der|interne Puffer! Es können nicht|"
                  "alle Zeilen angezeigt werden!"_cp437,
                  1, "    OK");
  }
  std::string status = "   \x18/\x19-Zeile hoch/tief  Bild\x18/Bild\x19-Seite hoch/tief  ESC-Ende";
  status.resize(kColumns, ' ');
  const int count = static_cast<int>(text.lines.size());
  int top = 1;
  while (true) {
    clear_screen(ui.screen, ui.attr(Role::kScreen));
    // `top` and `row` both count from 1, hence the index top + row - 2.
    for (int row = 1; row <= kViewerTextRows && top + row - 1 <= count; ++row) {
      write_text(ui.screen, 1, row, text.lines[static_cast<std::size_t>(top + row - 2)], ui.attr(Role::kScreen));
    }
    write_text(ui.screen, 1, kRows, status, ui.attr(Role::kHighlight));
    const Key key = ui.key();
    // The viewer's page is still in ui.screen on return; the caller has to draw its own screen
    // again.
    if (key.ch == kEscape) return;
    top = scroll_readme(top, count, key);
  }
}

}  // namespace tavo::installer
