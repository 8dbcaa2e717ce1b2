/*
 * Splits a command line in one pass over its characters. A finished word becomes either the
 * redirection target or the next command word, depending on whether a ">" is still waiting for its
 * file.
 */
#include "platform/command/command_line.h"

namespace tavo {

CommandLine parse_command_line(std::string_view line) {
  CommandLine parsed;
  std::string word;
  bool in_word = false;
  bool quoted = false;
  bool awaiting_output = false;
  const auto finish = [&] {
    if (!in_word) return;
    if (awaiting_output) {
      parsed.output = word;
      awaiting_output = false;
    } else {
      parsed.words.push_back(word);
    }
    word.clear();
    in_word = false;
  };
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c == '"') {
        quoted = false;
      } else {
        word.push_back(c);
      }
      continue;
    }
    if (c == '"') {
      quoted = true;
      // Set at the quote itself, so that "" counts as an empty word.
      in_word = true;
      continue;
    }
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      finish();
      continue;
    }
    if (c == '>') {
      // A ">" also ends the word before it: DEL A>>B gives the words DEL and A, the output B and
      // append.
      finish();
      parsed.append = i + 1 < line.size() && line[i + 1] == '>';
      if (parsed.append) ++i;
      if (awaiting_output) parsed.malformed = true;
      awaiting_output = true;
      continue;
    }
    word.push_back(c);
    in_word = true;
  }
  if (quoted) parsed.malformed = true;
  finish();
  if (awaiting_output) parsed.malformed = true;
  return parsed;
}

bool is_switch(std::string_view word) { return word.size() >= 2 && word.front() == '/'; }

}  // namespace tavo
