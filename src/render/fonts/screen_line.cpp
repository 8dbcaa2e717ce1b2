/*
 * Turns a text line into what the fixed-width screen font can show, with tabs and control
 * characters as blanks.
 */
#include "render/fonts/screen_line.h"

#include <algorithm>

namespace tavo {

std::string screen_line(const TextSizeState& size, std::string_view line) {
  const std::size_t tab = static_cast<std::size_t>(std::max(size.screen_tab_width, 1));
  std::string out;
  out.reserve(std::min(line.size(), kMaxScreenLine));
  for (const char ch : line) {
    if (out.size() >= kMaxScreenLine) break;
    const auto c = static_cast<unsigned char>(ch);
    out.push_back(c < 32 ? ' ' : ch);
    // The tab has already added one blank: with width 8, three characters before it give 8
    // columns, eight give 16.
    if (c == '\t') {
      while (out.size() % tab != 0 && out.size() < kMaxScreenLine) out.push_back(' ');
    }
  }
  return out;
}

void set_screen_tab_width(TextSizeState& size, int width) { size.screen_tab_width = std::max(width, 1); }

}  // namespace tavo
