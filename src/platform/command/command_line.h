#pragma once
// A command line as the command processor reads it: words split at blanks,
// "..." keeping blanks inside one word, and the output redirection ">FILE" /
// ">>FILE" taken out. No other character has a meaning, so ";", "|", "&" and
// "$" stay parts of their word.
#include <string>
#include <string_view>
#include <vector>

namespace tavo {

struct CommandLine {
  std::vector<std::string> words;  // command first
  std::string output;              // redirection target, empty for none
  bool append = false;
  bool malformed = false;          // a ">" without a target, an open quote
};

CommandLine parse_command_line(std::string_view line);

// True for a word that is a switch ("/S"); the letter is upper-cased.
bool is_switch(std::string_view word);

}  // namespace tavo
