#include "cli/cli_dialogs.h"

#include <cstdio>

#include "platform/cp437.h"

namespace tavo::cli {

namespace {

// A question waits for a choice between buttons; a box with one button
// only tells. An error box with choices (a DOS error's "Wiederhole") tells
// its error all the same.
bool is_question(int kind, std::string_view buttons) {
  return buttons.find('|') != std::string_view::npos && kind != 5 && buttons != " Abbruch|Wiederhole|Ignorieren";
}

bool is_failure(int kind, std::string_view buttons) {
  return buttons.find('|') == std::string_view::npos && (kind == 2 || kind == 5 || kind == 6);
}

std::string one_line(std::string_view text) {
  std::string line;
  for (char c : text) {
    if (c == '|') {
      line += " / ";
    } else {
      line += c;
    }
  }
  return cp437_to_utf8(line);
}

}  // namespace

int CliDialogs::message_box(int kind, std::string_view text, int default_button, std::string_view buttons) {
  if (is_failure(kind, buttons)) ++failures;
  std::optional<int> chosen;
  noted_ = false;
  if (answer) chosen = answer(text, buttons);
  if (!noted_ && (!is_question(kind, buttons) || verbose)) write_line(text);
  if (chosen) return *chosen;
  return default_button > 0 ? default_button : 1;
}

void CliDialogs::show_note(std::string_view text) {
  noted_ = true;
  write_line(text);
}

void CliDialogs::show_error(ErrorCode code, std::string_view description, std::string_view text) {
  (void)description;
  ++failures;
  write_line("error " + std::to_string(code) + ": " + std::string(text));
}

ErrorCode CliDialogs::file_selector(FileSelection& selection) {
  selection.aborted = !choose_file || !choose_file(selection);
  return kOk;
}

void CliDialogs::write_line(std::string_view text) { std::fprintf(stderr, "%s\n", one_line(text).c_str()); }

}  // namespace tavo::cli
