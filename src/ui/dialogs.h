#pragma once
#include <string>
#include <string_view>

#include "platform/error_code.h"
#include "ui/input_line/line_editor.h"

namespace tavo {

struct Settings;

// The sound a box plays once it is drawn.
enum class BoxSound { kNone, kDoubleBeep, kAttention, kMelody };

// What an input line is asked: position of the prompt, maximum length,
// colours (foreground low nibble, background high nibble), prompt, initial
// text and the allowed characters.
struct InputLineRequest {
  int x = 0;
  int y = 0;
  int max = 0;
  int colours = 0x70;
  std::string prompt;
  std::string initial;
  CharSet allowed;
  bool initial_selected = false;  // typing replaces the initial text
};

struct InputLineResult {
  std::string text;
  bool screen_error = false;  // the screen could not be saved: nothing was shown
  bool aborted = false;       // Escape
};

// What a file selector is asked and answers: directory, mask and file name
// are updated as the user leaves them; `file_name` is the chosen full path.
struct FileSelection {
  std::string directory;
  std::string mask;
  std::string file_name;
  std::string title;
  int attributes = 63;
  bool saving_mode = false;
  bool aborted = false;
};

// The seam between logic and the screen: every question, message and error
// box, input line and file selector goes through the current Dialogs. The
// editor installs the graphical ones (ScreenDialogs); tavo-cli and the tests
// install their own answering delegates.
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
  // An error about a file or directory (`subject`, a DOS path). The default
  // shows the standard error box with the subject's lines after the text.
  virtual void show_file_error(ErrorCode code, std::string_view description, std::string_view text,
                               std::string_view subject);

  // The sound the next box plays once it is drawn (the graphical boxes play
  // it; others ignore it), and a sound on its own.
  virtual void request_sound(BoxSound sound) { (void)sound; }
  virtual void play_sound(BoxSound sound) { (void)sound; }

  // A face without buttons that stays until the screen is redrawn
  // ("Bitte warten..."); others show nothing.
  virtual void draw_box_face(int kind, std::string_view text) {
    (void)kind;
    (void)text;
  }

  // The input line; the default answers as if Escape was pressed.
  virtual InputLineResult input_line(const InputLineRequest& request);
  // The file selector: 0, a DOS error code or 999; the default aborts.
  [[nodiscard]] virtual ErrorCode file_selector(FileSelection& selection);

  // The settings the wrappers read (show_hints, hint_sound, error_sound);
  // null: the editor's defaults.
  const Settings* settings = nullptr;
  // Set by the hints that drew over nothing the main loop must redraw; the
  // main loop clears it.
  bool skip_redraw = false;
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

// Installs dialogs for the lifetime of a scope and puts the previous ones back.
class ScopedDialogs {
 public:
  explicit ScopedDialogs(Dialogs& d) : previous_(set_dialogs(&d)) {}
  ~ScopedDialogs() { set_dialogs(previous_); }
  ScopedDialogs(const ScopedDialogs&) = delete;
  ScopedDialogs& operator=(const ScopedDialogs&) = delete;

 private:
  Dialogs* previous_;
};

inline int message_box(int kind, std::string_view text, int default_button, std::string_view buttons) {
  return dialogs().message_box(kind, text, default_button, buttons);
}
inline InputLineResult input_line(const InputLineRequest& request) { return dialogs().input_line(request); }
[[nodiscard]] inline ErrorCode file_selector(FileSelection& selection) { return dialogs().file_selector(selection); }

// The standard boxes, each with the single button "    OK":
// an error (kind 5, double beep when error_sound), always shown;
void show_error_box(std::string_view text);
// hints (kind 6, or 8 for operator errors, double beep when hint_sound),
// shown only while show_hints is on, else only the double beep when
// hint_sound is on.
void show_hint_box(std::string_view text);
void show_operator_error(std::string_view line1, std::string_view line2, std::string_view line3);
// "|Durch " + what + " ist|keine Operation mit diesem|Objekt möglich!"; the
// main loop then does not redraw.
void no_operation_hint(std::string_view what);
// "||" + text + "|von TAVO nicht unterstützt!"; no redraw either.
void unsupported_hint(std::string_view text);

// The one way errors are reported: unit description and ERROR.MSG text to the
// current dialogs. Always returns to the caller. An error about a file or a
// directory names it (`subject`, a DOS path) in the lines after the text.
void report_error(ErrorCode code, std::string_view subject = {});

// The DOS error box (kind 2): with choices " Abbruch|Wiederhole|Ignorieren"
// (default 2) and its answer 1, 2 or 3; without, "    OK".
// `subject` as in report_error.
int dos_error_box(ErrorCode code, bool with_choices, std::string_view subject = {});
// Its text: the DOS-Fehler banner, the ERROR.MSG text and " !", cut to 120,
// then the subject's lines.
std::string dos_error_text(ErrorCode code, std::string_view subject = {});

// The text of `code` from ERROR.MSG in the message directory (host path).
std::string error_text(ErrorCode code);
// The unit line of the error box ("Struk_U  - Datenbaum:|" ...).
std::string error_unit_description(ErrorCode code);
// The lines of the error box of `code`, "|" between them.
std::string error_box_text(ErrorCode code);
// Where ERROR.MSG is read from: the program directory, as a host path ending in '/'.
void set_error_message_dir(std::string host_dir);
const std::string& error_message_dir();

}  // namespace tavo
