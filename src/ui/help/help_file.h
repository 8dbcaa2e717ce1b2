#pragma once
// Reading TAVO.HLP: the topic list between "TOPIC_START" and "TOPIC_END",
// and topics ("TOPIC", the title line, text lines, "TOPIC_END") read one page
// at a time. A line beginning with "MD" or "TOPIC_END" ends a page.
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/dos_text_file.h"
#include "platform/error_code.h"

namespace tavo {

inline constexpr int kHelpPageLines = 24;
inline constexpr const char* kHelpFileName = "TAVO.HLP";

// The DOS path of the help file in `program_dir`.
std::string help_file_path(std::string_view program_dir);

// Reads up to the first line "TOPIC_START"; false at the end of the file.
bool skip_to_topic_list(DosTextReader& file);

// The titles after "TOPIC_START" up to "TOPIC_END" or the end of the file.
std::vector<std::string> read_topic_titles(DosTextReader& file);

// Reads until a line "TOPIC" is followed by a line equal to `title`; false at
// the end of the file.
bool find_help_topic(DosTextReader& file, std::string_view title);

struct HelpPage {
  std::vector<std::string> lines;  // the lines to show, at most 24
  std::string last_read;           // the last line read ("" when none was)
  bool read_any = false;
  bool end_of_file = false;        // nothing more to read after this page
  // The topic is over: the last line read is exactly "TOPIC_END".
  bool topic_ended() const { return read_any && last_read == "TOPIC_END"; }
};

// The next page of the topic being read.
HelpPage read_help_page(DosTextReader& file);

// The extra character that joins a table's vertical line across the 10-pixel
// rows below `c`: 179 (single) for 179, 197, 216; 186 (double) for 215, 186,
// 206; else 0.
unsigned char help_line_joint(unsigned char c);

}  // namespace tavo
