#pragma once
// The READ.ME viewer: the file read into at most 700 lines of at most 80
// characters, an end marker, and scrolling by line and by page.
#include <string>
#include <string_view>
#include <vector>

#include "installer_host.h"
#include "installer_ui.h"

namespace tavo::installer {

inline constexpr std::size_t kReadmeMaxLines = 700;
inline constexpr std::size_t kReadmeLineWidth = 80;
inline constexpr int kViewerTextRows = 24;
inline constexpr int kViewerPage = 23;

struct ReadmeText {
  std::vector<std::string> lines;  // the end marker included
  bool truncated = false;          // the file had more lines than the buffer
};

// The lines of a DOS text file (CR LF or LF, ended at the first character 26),
// tabs expanded to columns of 8, each cut to 80 characters; then the end marker.
ReadmeText parse_readme(std::string_view bytes);

// The top line after a key (1-based), kept between 1 and the last top line
// that still shows the last line.
int scroll_readme(int top, int line_count, Key key);

// Shows READ.ME of the current directory until ESC.
void show_readme(Ui& ui, InstallerHost& host);

}  // namespace tavo::installer
