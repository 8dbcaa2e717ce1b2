#pragma once
#include <string>
#include <string_view>

#include "platform/error_code.h"

namespace tavo {

// The seam between logic and the screen: every question, message and error
// box goes through the current Dialogs. The editor installs the graphical
// boxes; tavo-cli and the tests install their own answering delegates.
class Dialogs {
 public:
  virtual ~Dialogs() = default;

  // kind 0..12 selects the picture; text and buttons are CP437 with "|"
  // between lines and labels; returns the chosen button (1 = first label).
  virtual int message_box(int kind, std::string_view text, int default_button,
                          std::string_view buttons) = 0;

  // An error code with its unit description and ERROR.MSG text. The default
  // shows the standard error box through message_box.
  virtual void show_error(ErrorCode code, std::string_view description, std::string_view text);
};

// Writes each box as one line on stderr (parts joined by " / ", UTF-8) and
// answers with the default button, or the first; errors as "error NNNN: text".
class StderrDialogs : public Dialogs {
 public:
  int message_box(int kind, std::string_view text, int default_button,
                  std::string_view buttons) override;
  void show_error(ErrorCode code, std::string_view description, std::string_view text) override;

  // Set once an error was reported or a one-button box of kind 2, 5 or 6
  // (a failure) was shown: tavo-cli then exits with status 1.
  bool failure_seen = false;
};

// The current dialogs; a StderrDialogs until someone installs others.
Dialogs& dialogs();
// Installs `d` (nullptr puts the stderr dialogs back); returns the previous one.
Dialogs* set_dialogs(Dialogs* d);

inline int message_box(int kind, std::string_view text, int default_button, std::string_view buttons) {
  return dialogs().message_box(kind, text, default_button, buttons);
}

// The one way errors are reported: unit description and ERROR.MSG text to the
// current dialogs. Always returns to the caller.
void report_error(ErrorCode code);

// The text of `code` from ERROR.MSG in the message directory (host path).
std::string error_text(ErrorCode code);
// The unit line of the error box ("Struk_U  - Datenbaum:|" ...).
std::string error_unit_description(ErrorCode code);
// Where ERROR.MSG is read from: the program directory, as a host path ending in '/'.
void set_error_message_dir(std::string host_dir);

}  // namespace tavo
