#include "ui/boxes/box_layout.h"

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
    const int d = centre_lines ? (kBoxLineChars - static_cast<int>(line.text.size())) / 2 : 0;
    line.x = 56 + 8 * d;
    line.y = 12 * i - 4;
    lines.push_back(std::move(line));
  }
  return lines;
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
