#pragma once
// The boxes of a tavo-cli run, as a shell user reads them: each shown box
// one line on stderr, "tavo-cli: PATH: text" (the box's lines joined with
// blanks, words the box hyphenated joined again, the host path of the file
// the message is about, control characters escaped); the questions answered
// by the command's flags (or the default button) and shown only with
// --verbose; the file selectors answered with the files of the command line.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "ui/dialogs.h"

namespace tavo::cli {

class CliDialogs : public Dialogs {
 public:
  int message_box(int kind, std::string_view text, int default_button, std::string_view buttons) override;
  void show_error(ErrorCode code, std::string_view description, std::string_view text) override;
  void show_file_error(ErrorCode code, std::string_view description, std::string_view text,
                       std::string_view subject) override;
  [[nodiscard]] ErrorCode file_selector(FileSelection& selection) override;

  // A box shown whatever it asks (the note of a question that tells
  // something about the result).
  void show_note(std::string_view text);

  // The file the messages are about from now on, as the command line names
  // it (empty: none); returns the one before.
  std::string about(const std::string& argument);
  // A file of the command line: messages that name it by its host path
  // show it as typed.
  void know(const std::string& argument);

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
  void write_line(std::string_view path, std::string_view text);
  std::string subject_;                            // as typed
  std::string subject_exact_;                      // its exact form, as boxes name it
  std::map<std::string, std::string> typed_names_;  // absolute host path -> as typed
  bool noted_ = false;  // the box being answered was shown as a note
};

// Switches the messages to another file for a scope.
class AboutFile {
 public:
  AboutFile(CliDialogs& dialogs, const std::string& argument) : dialogs_(dialogs), before_(dialogs.about(argument)) {}
  ~AboutFile() { dialogs_.about(before_); }
  AboutFile(const AboutFile&) = delete;
  AboutFile& operator=(const AboutFile&) = delete;

 private:
  CliDialogs& dialogs_;
  std::string before_;
};

// A box's text (CP437, "|" between its lines) as one line of UTF-8: the
// lines joined with blanks, empty lines and banner lines of stars left
// out, a word hyphenated at a line's end joined again, control characters
// escaped.
std::string message_line(std::string_view box_text);

// "tavo-cli: PATH: TEXT" (without PATH when it is empty) on stderr; PATH is
// UTF-8, TEXT a box's text.
void write_message(std::string_view path, std::string_view box_text);

// A file of the command line as messages name it: "-" is standard input
// or standard output.
std::string input_name(const std::string& argument);
std::string output_name(const std::string& argument);
inline constexpr const char* kStandardOutputName = "Standardausgabe";

}  // namespace tavo::cli
