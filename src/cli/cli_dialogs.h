#pragma once
// The boxes of a tavo-cli run: each shown one as one line on stderr, the
// questions answered by the command's flags (or the default button) and
// shown only with --verbose, the file selectors answered with the files
// of the command line.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "ui/dialogs.h"

namespace tavo::cli {

class CliDialogs : public Dialogs {
 public:
  int message_box(int kind, std::string_view text, int default_button, std::string_view buttons) override;
  void show_error(ErrorCode code, std::string_view description, std::string_view text) override;
  ErrorCode file_selector(FileSelection& selection) override;

  // A box shown whatever it asks (the note of a question that tells
  // something about the result).
  void show_note(std::string_view text);

  // The command's answer to a question its flags decide; none: the default
  // button (or the first).
  std::function<std::optional<int>(std::string_view text, std::string_view buttons)> answer;
  // Chooses the file a selector asks for; false: the selector is cancelled.
  std::function<bool(FileSelection& selection)> choose_file;
  // --verbose: the questions a run answers itself are shown too.
  bool verbose = false;

  // Errors reported and failure boxes (one button, kind 2, 5 or 6) shown:
  // any of them makes the exit status 1.
  int failures = 0;
  bool failure_seen() const { return failures > 0; }

 private:
  void write_line(std::string_view text);
  bool noted_ = false;  // the box being answered was shown as a note
};

}  // namespace tavo::cli
