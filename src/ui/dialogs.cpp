/*
 * Turns error codes and hints into box texts and hands them to the installed Dialogs object, or to
 * one that prints on stderr when none is installed. In these texts "|" is the line break, and the
 * composing functions drop empty lines or shorten names to keep within the six lines of a box. For
 * a code, error_unit_description names the unit and error_text looks up the message in ERROR.MSG.
 * The installed object and the message directory are shared by all functions here, so both must be
 * set before the first report that is to use them.
 */
#include "ui/dialogs.h"

#include <cstdio>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "config/settings.h"
#include "platform/cp437.h"
#include "platform/dos/dos_text_file.h"
#include "ui/boxes/box_layout.h"

namespace tavo {

using namespace literals;

namespace {

constexpr const char* kUnreadableMessages = "Datei ERROR.MSG nicht lesbar!";

Dialogs* current_dialogs = nullptr;
std::string message_dir;

// The conversion to UTF-8 comes last, on the whole line, because box texts are held in code page
// 437.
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

// A line matches when the key occurs in it and the first occurrence is not
// followed by a digit.
bool line_matches(std::string_view line, std::string_view key) {
  std::size_t at = line.find(key);
  if (at == std::string_view::npos) return false;
  std::size_t after = at + key.size();
  // For key "12" a line starting "12:" matches, but one starting "120:" does not. The length is
  // tested first, so a key at the very end of the line is not read past.
  return after >= line.size() || line[after] < '0' || line[after] > '9';
}

// Separators plus one, so an empty text counts as one line and a trailing "|" adds an empty one.
int line_count(std::string_view text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '|')) + 1;
}

// The banner, an empty line, the unit, an empty line and the text. The empty
// lines go, the one before the text first, when the text needs their room.
std::string standard_error_text(std::string_view description, std::string_view text) {
  std::string_view banner = "*********** FEHLER ***********||";
  std::string_view separator = "|";
  // The lambda refers to banner and separator themselves, so each call composes with their current
  // values.
  const auto compose = [&] {
    std::string box(banner);
    box += description;
    box += separator;
    box += text;
    return box;
  };
  std::string box = compose();
  // A description ending in "|" already breaks the line, so the separator only adds the empty line
  // and can go. Without that ending the separator is the only break before the text and has to
  // stay. Example: "Laufzeitbibliothek:|" with a text of three lines makes seven lines, and six
  // without the separator.
  if (line_count(box) > kBoxMaxLines && description.ends_with('|')) {
    separator = "";
    box = compose();
  }
  if (line_count(box) > kBoxMaxLines) {
    // Takes one of the banner's two "|", which removes the empty line below it.
    banner.remove_suffix(1);
    box = compose();
  }
  return box;
}

const Settings& current_settings() {
  static const Settings defaults;
  const Settings* s = dialogs().settings;
  return s != nullptr ? *s : defaults;
}

void show_hint(int kind, std::string_view text) {
  Dialogs& d = dialogs();
  const Settings& s = current_settings();
  if (!s.show_hints) {
    // With hints switched off no box follows that could play a request, so the sound is played at
    // once.
    if (s.hint_sound) d.play_sound(BoxSound::kDoubleBeep);
    return;
  }
  if (s.hint_sound) d.request_sound(BoxSound::kDoubleBeep);
  d.message_box(kind, text, 1, "    OK");
}

}  // namespace

void Dialogs::show_error(ErrorCode code, std::string_view description, std::string_view text) {
  (void)code;
  show_error_box(standard_error_text(description, text));
}

// The base answer is an aborted input that still carries the initial text.
InputLineResult Dialogs::input_line(const InputLineRequest& request) {
  InputLineResult result;
  result.text = request.initial;
  result.aborted = true;
  return result;
}

// Returns kOk because giving up a selection is no error; callers have to look at `aborted`.
ErrorCode Dialogs::file_selector(FileSelection& selection) {
  selection.aborted = true;
  return kOk;
}

int StderrDialogs::message_box(int kind, std::string_view text, int default_button,
                               std::string_view buttons) {
  bool one_button = buttons.find('|') == std::string_view::npos;
  // Only boxes with a single button count as failures, since several buttons ask a question; the
  // text is printed in both cases.
  if (one_button && (kind == 2 || kind == 5 || kind == 6)) failure_seen = true;
  std::fprintf(stderr, "%s\n", one_line(text).c_str());
  // Answers at once as if the default button had been pressed, or the first one when there is no
  // default.
  return default_button > 0 ? default_button : 1;
}

void StderrDialogs::show_error(ErrorCode code, std::string_view description, std::string_view text) {
  (void)description;
  failure_seen = true;
  std::fprintf(stderr, "error %d: %s\n", static_cast<int>(code), one_line(text).c_str());
}

Dialogs& dialogs() {
  static StderrDialogs fallback;
  return current_dialogs != nullptr ? *current_dialogs : fallback;
}

// Only the pointer is stored, so the object must live as long as it is installed. The previous one
// is returned so that a caller can put it back; null brings back the stderr fallback.
Dialogs* set_dialogs(Dialogs* d) {
  Dialogs* previous = current_dialogs;
  current_dialogs = d;
  return previous;
}

// The file name is appended to this string as it is, so the directory has to come with its
// trailing separator.
void set_error_message_dir(std::string host_dir) { message_dir = std::move(host_dir); }
const std::string& error_message_dir() { return message_dir; }

// The hundreds of the code select the unit: 1203 / 100 is 12, the disk I/O. Each known unit ends
// in "|", the default text does not, and standard_error_text treats the two differently.
std::string error_unit_description(ErrorCode code) {
  switch (code / 100) {
    case 0:
    case 2: return "Laufzeitbibliothek:|";
    case 1: return "Diskettenzugriff:|";
    case 8: return "Grafiktreiber:|";
    case 9: return "TAVO-Installation:|";
    case 10: return "S_OutPRT - Druckerausgabe:|";
    case 11: return "S_OutPut - Obere Ausgabeeinheit:|";
    case 12: return "STR_DSK  - Disketten-I/O:|";
    case 13: return "STR_IO_U - Orbel-Bibliothek:|";
    case 14: return "Struk_U  - Datenbaum:|";
    case 15: return "Tree_3D  - Zeigerbaum:|";
    case 16: return "Work_U   -|Formatierungsarbeiten:|";
    case 20: return "OutText  - Vektorzeichen:|";
    case 67: return "XPrinter - Druckfeldausgabe:|";
    default: return "Ort nicht gefunden:" + std::to_string(code);
  }
}

namespace {

// The next line of the message file without its CR LF, cut to 255
// characters; `bytes` counts what was read. False at the end of the file.
bool next_message_line(std::istream& in, std::string& line, std::uint64_t& bytes) {
  line.clear();
  std::streambuf* buffer = in.rdbuf();
  int c = buffer->sbumpc();
  if (c == std::char_traits<char>::eof()) return false;
  for (; c != std::char_traits<char>::eof() && c != '\n'; c = buffer->sbumpc()) {
    // Past the limit the line is incomplete although the result is true, so the caller must check
    // `bytes` before using it.
    if (++bytes > kTextFileByteLimit) return true;
    // One character more than the 255 is kept, so that a line of exactly 255 characters still has
    // its CR here to be removed below.
    if (line.size() < 256) line.push_back(static_cast<char>(c));
  }
  ++bytes;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.size() > 255) line.resize(255);
  return true;
}

}  // namespace

std::string error_text(ErrorCode code) {
  const std::string path = message_dir + "ERROR.MSG";
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return "Datei ERROR.MSG nicht gefunden!";
  // A directory of that name, a device or FIFO (never waited for), or a
  // file the user may not read.
  if (!std::filesystem::is_regular_file(path, ec)) return kUnreadableMessages;
  std::ifstream in(path, std::ios::binary);
  if (!in) return kUnreadableMessages;
  const std::string key = std::to_string(code);
  std::string line;
  std::uint64_t bytes = 0;
  // Lines are read at most 255 characters long, the rest skipped; a file
  // past the text file limit (one that grows while read) counts as unreadable.
  while (next_message_line(in, line, bytes)) {
    if (bytes > kTextFileByteLimit) return kUnreadableMessages;
    if (!line_matches(line, key)) continue;
    std::size_t colon = line.find(':');
    // The message is what follows the first colon, without leading blanks; a line without a colon
    // is taken whole. The first matching line wins.
    std::string text = colon == std::string::npos ? line : line.substr(colon + 1);
    std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
  }
  if (in.bad()) return kUnreadableMessages;
  return "Unbekannter Fehler! Nr:>" + key + "<";
}

std::string error_box_text(ErrorCode code) {
  std::string description = error_unit_description(code);
  // Both parts are cut to 80 characters on their own, so a long unit name takes no room from the
  // message.
  if (description.size() > 80) description.resize(80);
  std::string text = error_text(code);
  if (text.size() > 80) text.resize(80);
  return standard_error_text(description, text);
}

void show_error_box(std::string_view text) {
  Dialogs& d = dialogs();
  // The request must come before the box, which plays it once it is drawn.
  if (current_settings().error_sound) d.request_sound(BoxSound::kDoubleBeep);
  d.message_box(5, text, 1, "    OK");
}

void show_hint_box(std::string_view text) { show_hint(6, text); }

void show_operator_error(std::string_view line1, std::string_view line2, std::string_view line3) {
  std::string text(line1);
  text += '|';
  text += line2;
  text += '|';
  text += line3;
  show_hint(8, text);
}

// `what` shares its line with "Durch " and " ist", ten characters in all, so 22 remain before the
// box cuts the line at 32.
void no_operation_hint(std::string_view what) {
  std::string text = "|Durch ";
  text += what;
  text += " ist|keine Operation mit diesem|Objekt möglich!"_cp437;
  show_hint(6, text);
  dialogs().skip_redraw = true;
}

void unsupported_hint(std::string_view text) {
  std::string box = "||";
  box += text;
  box += "|von TAVO nicht unterstützt!"_cp437;
  show_hint(6, box);
  // Set even when hints are off and no box appeared.
  dialogs().skip_redraw = true;
}

std::string dos_error_text(ErrorCode code, std::string_view subject) {
  std::string text = "  *********************|       DOS-Fehler|  *********************||";
  text += error_text(code);
  text += " !";
  // The cut comes before the subject is added, so this limit never shortens the file name.
  if (text.size() > 120) text.resize(120);
  if (subject.empty()) return text;
  // The empty line under the banner makes room for the name.
  text.erase(text.find("||"), 1);
  // With a message of one line, three banner lines and the message leave 6 - 4 = 2 lines for the
  // name.
  const std::string lines = box_path_lines(subject, kBoxMaxLines - line_count(text));
  if (!lines.empty()) text += "|" + lines;
  return text;
}

// With choices the result is the button number: 1 Abbruch, 2 Wiederhole, 3 Ignorieren. Without
// them it is 0, whatever the box answers.
int dos_error_box(ErrorCode code, bool with_choices, std::string_view subject) {
  const std::string text = dos_error_text(code, subject);
  if (with_choices) return dialogs().message_box(2, text, 2, " Abbruch|Wiederhole|Ignorieren");
  dialogs().message_box(2, text, 1, "    OK");
  return 0;
}

void Dialogs::show_file_error(ErrorCode code, std::string_view description, std::string_view text,
                              std::string_view subject) {
  // The lines left once the box has dropped its empty lines.
  const int used = 1 + line_count(description) - (description.ends_with('|') ? 1 : 0) + line_count(text);
  // A description of one line and a text of one line use three lines with the banner, which leaves
  // three for the name. standard_error_text then drops both empty lines and arrives at exactly
  // six.
  const std::string lines = box_path_lines(subject, kBoxMaxLines - used);
  show_error(code, description, lines.empty() ? std::string(text) : std::string(text) + "|" + lines);
}

// Unit and message are cut to 80 characters each, but the subject is passed on whole, because
// show_file_error fits it to the lines that are left.
void report_error(ErrorCode code, std::string_view subject) {
  std::string description = error_unit_description(code);
  if (description.size() > 80) description.resize(80);
  std::string text = error_text(code);
  if (text.size() > 80) text.resize(80);
  if (subject.empty()) {
    dialogs().show_error(code, description, text);
  } else {
    dialogs().show_file_error(code, description, text, subject);
  }
}

}  // namespace tavo
