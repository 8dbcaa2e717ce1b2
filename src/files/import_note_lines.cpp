/*
 * Gathers line numbers for a message about a file and builds the heading that names them.
 */
#include "files/import_note_lines.h"

namespace tavo {

namespace {

// Lines named in one message; the rest are counted.
constexpr std::size_t kLinesNamed = 3;

}  // namespace

void note_line(std::vector<long>& lines, long line) {
  // Compares with the last entry alone, so repeats merge when they come in succession.
  if (lines.empty() || lines.back() != line) lines.push_back(line);
}

std::string note_heading(const std::string& file_name, const std::vector<long>& lines) {
  std::string text = file_name + (lines.size() == 1 ? "|Zeile " : "|Zeilen ");
  for (std::size_t n = 0; n < lines.size() && n < kLinesNamed; ++n) {
    if (n > 0) text += ", ";
    text += std::to_string(lines[n]);
  }
  if (lines.size() > kLinesNamed) text += " +" + std::to_string(lines.size() - kLinesNamed);
  text += ":|";
  return text;
}

}  // namespace tavo
