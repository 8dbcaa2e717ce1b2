/*
 * Parses the help file as one forward stream of lines. The functions that take a reader continue
 * from its current position and never go back, so the caller keeps the order: skip_to_topic_list
 * before read_topic_titles, find_help_topic before read_help_page. A failed read ends their loops
 * just as the end of the file does.
 */
#include "ui/help/help_file.h"

namespace tavo {

std::string help_file_path(std::string_view program_dir) {
  std::string path(program_dir);
  // Adds a separator only where one is missing: "C:\TAVO" gives "C:\TAVO\TAVO.HLP", while "C:"
  // gives "C:TAVO.HLP".
  if (!path.empty() && path.back() != '\\' && path.back() != '/' && path.back() != ':') path += '\\';
  return path + kHelpFileName;
}

namespace {

bool next_line(DosTextReader& file, std::string& line) {
  if (file.at_end()) return false;
  return file.read_line(line) == kOk;
}

bool starts_with(std::string_view line, std::string_view head) { return line.substr(0, head.size()) == head; }

}  // namespace

bool skip_to_topic_list(DosTextReader& file) {
  std::string line;
  while (next_line(file, line)) {
    if (line == "TOPIC_START") return true;
  }
  return false;
}

std::vector<std::string> read_topic_titles(DosTextReader& file) {
  std::vector<std::string> titles;
  std::string line;
  while (next_line(file, line) && line != "TOPIC_END") titles.push_back(line);
  return titles;
}

bool find_help_topic(DosTextReader& file, std::string_view title) {
  std::string line;
  bool after_topic = false;
  while (next_line(file, line)) {
    if (after_topic && line == title) return true;
    after_topic = line == "TOPIC";
  }
  return false;
}

HelpPage read_help_page(DosTextReader& file) {
  HelpPage page;
  std::string line;
  while (static_cast<int>(page.lines.size()) < kHelpPageLines) {
    if (!next_line(file, line)) break;
    page.read_any = true;
    page.last_read = line;
    // The ending line stays in last_read but out of lines, which lets topic_ended() tell the two
    // endings apart. A topic of exactly 24 lines gets one more, empty page, since its "TOPIC_END"
    // is read only then.
    if (starts_with(line, "MD") || starts_with(line, "TOPIC_END")) break;
    page.lines.push_back(line);
  }
  page.end_of_file = file.at_end();
  return page;
}

unsigned char help_line_joint(unsigned char c) {
  switch (c) {
    case 179:
    case 197:
    case 216:
      return 179;
    case 215:
    case 186:
    case 206:
      return 186;
    default:
      return 0;
  }
}

}  // namespace tavo
