/*
 * Works out positions for the contents of a message box without touching the screen: text is split
 * at "|" into placed lines, and labels into placed buttons. A long path is first broken into
 * pieces joined by "|", so the result can be passed on as box text.
 */
#include "ui/boxes/box_layout.h"

#include <algorithm>

#include "model/strings.h"
#include "platform/cp437.h"

namespace tavo {

using namespace literals;

std::vector<BoxLine> layout_box_lines(std::string_view text, bool centre_lines) {
  std::vector<BoxLine> lines;
  int i = 0;
  for (std::string_view part : split(text, "|")) {
    if (++i > kBoxMaxLines) break;
    BoxLine line;
    line.text = std::string(part);
    if (line.text.size() > static_cast<std::size_t>(kBoxLineChars)) {
      line.text.resize(kBoxLineChars - 1);
      line.text += "»"_cp437;
    }
    // Cutting before centring keeps d from going negative; a line of 16 characters gets d = 8 and
    // x = 120.
    const int d = centre_lines ? (kBoxLineChars - static_cast<int>(line.text.size())) / 2 : 0;
    line.x = 56 + 8 * d;
    line.y = 12 * i - 4;
    lines.push_back(std::move(line));
  }
  return lines;
}

namespace {

std::vector<std::string> path_lines(std::string_view path) {
  std::vector<std::string> lines;
  const std::size_t width = kBoxLineChars;
  while (path.size() > width) {
    std::size_t cut = path.substr(0, width).find_last_of("\\/");
    // A separator at index 20 ends the line after 21 characters; one at index 10 would leave the
    // line too short, so it is cut at 32 instead. Each pass removes at least 17 characters.
    cut = cut == std::string_view::npos || cut < width / 2 ? width : cut + 1;
    lines.emplace_back(path.substr(0, cut));
    path.remove_prefix(cut);
  }
  lines.emplace_back(path);
  return lines;
}

}  // namespace

std::string box_path_lines(std::string_view path, int max_lines) {
  if (max_lines < 1) return {};
  std::vector<std::string> lines = path_lines(path);
  const std::size_t room = static_cast<std::size_t>(max_lines);
  if (lines.size() > room) {
    // The end names the file: keep as much of it as fits behind "...".
    const std::size_t keep = room * kBoxLineChars - 3;
    std::string_view tail = path.substr(path.size() - std::min(path.size(), keep));
    lines = path_lines("..." + std::string(tail));
    // Breaking at separators leaves lines short, so even the kept end can need too many; it loses
    // characters from the front until it fits.
    while (lines.size() > room) {
      tail.remove_prefix(1);
      lines = path_lines("..." + std::string(tail));
    }
    // Start at a directory boundary when one is near.
    const std::size_t slash = tail.find_first_of("\\/");
    if (slash != std::string_view::npos && slash > 0 && slash < kBoxLineChars / 2) {
      // A tail of "ments\a.txt" has its separator at 5 and becomes "...\a.txt".
      lines = path_lines("..." + std::string(tail.substr(slash)));
    }
  }
  std::string text;
  for (const std::string& line : lines) {
    if (!text.empty()) text += '|';
    text += line;
  }
  return text;
}

std::vector<BoxButton> layout_box_buttons(std::string_view buttons) {
  std::vector<std::string_view> labels = split(buttons, "|");
  if (labels.size() > 3) labels.resize(3);
  const int n = static_cast<int>(labels.size());
  const int left = n <= 2 ? 16 + 8 * (12 / n) : 16;
  std::vector<BoxButton> result;
  for (int i = 0; i < n; ++i) {
    BoxButton button;
    button.label = std::string(labels[static_cast<std::size_t>(i)]);
    button.label.resize(10, ' ');
    button.x = left + 96 * i;
    result.push_back(std::move(button));
  }
  return result;
}

}  // namespace tavo
