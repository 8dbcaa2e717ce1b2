/*
 * Turns the program's boxes into lines on stderr and answers them without a user. message_box,
 * show_error and show_file_error count failures and hand their text to write_line, which settles
 * the file name in front; write_message then joins and escapes the text. The current file set by
 * about and the typed names recorded by know are shared by these paths, so both must be set before
 * a message that is to use them.
 */
#include "cli/cli_dialogs.h"

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "model/strings.h"
#include "platform/cp437.h"
#include "platform/dos/dos_file.h"
#include "platform/dos/host_file_name.h"
#include "ui/boxes/box_layout.h"

namespace tavo::cli {

namespace {

// A question waits for a choice between buttons; a box with one button
// only tells. An error with choices (to go on or stop, a DOS error's
// "Wiederhole") tells its error all the same.
bool is_question(int kind, std::string_view buttons) {
  // The button string is compared whole, blanks included. Boxes excluded here are shown even
  // without verbose, although they offer a choice.
  return buttons.find('|') != std::string_view::npos && kind != 5 && buttons != " Abbruch|Wiederhole|Ignorieren";
}

bool is_failure(int kind, std::string_view buttons) {
  // A box with several buttons does not count as a failure, whatever its kind.
  return buttons.find('|') == std::string_view::npos && (kind == 2 || kind == 5 || kind == 6);
}

std::string_view trimmed(std::string_view part, std::string_view away) {
  const std::size_t first = part.find_first_not_of(away);
  if (first == std::string_view::npos) return {};
  return part.substr(first, part.find_last_not_of(away) - first + 1);
}

// Letters of CP437 text, umlauts included.
bool is_letter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0x80; }
bool is_lower(unsigned char c) {
  // 0x8E, 0x99 and 0x9A are the capitals Ä, Ö and Ü; the other bytes from 0x80 up pass as lower
  // case.
  return (c >= 'a' && c <= 'z') || (c >= 0x80 && c != 0x8E && c != 0x99 && c != 0x9A);
}

// Control characters of UTF-8 text as C escapes.
std::string escaped(std::string_view utf8) {
  std::string out;
  for (const char ch : utf8) {
    // Where char is signed, UTF-8 bytes from 0x80 up would be negative and end in the hex branch;
    // the cast lets them through unchanged.
    const auto c = static_cast<unsigned char>(ch);
    if (c >= 32 && c != 127) {
      out += ch;
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\n') {
      out += "\\n";
    } else {
      static const char kHex[] = "0123456789abcdef";
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

// The absolute host path behind a DOS path (or an exact host name).
std::string host_path_of(std::string_view subject) {
  if (is_exact_host_path(subject)) return std::string(exact_host_target(subject));
  std::string host;
  (void)dos_host_path(subject, host);  // a file that does not exist has its host path too
  return host.empty() ? std::string(subject) : host;
}

std::string absolute(const std::string& path) {
  std::error_code error;
  const std::filesystem::path full = std::filesystem::absolute(path, error);
  // Normalising works on the text alone, so the file need not exist, and "dir/../a" gives the same
  // key as "a".
  return error ? path : full.lexically_normal().string();
}

}  // namespace

std::string message_line(std::string_view box_text) {
  std::string line;
  for (std::string_view raw : split(box_text, "|")) {
    std::string_view part = trimmed(raw, " ");
    // Banners: "*** FEHLER ***" keeps its word, a line of stars goes.
    part = trimmed(part, "* ");
    if (part.empty()) continue;
    const auto first = static_cast<unsigned char>(part.front());
    // A capital after the hyphen keeps it, still without a blank: "INI-|Datei" becomes
    // "INI-Datei". A dash that follows a blank is no hyphenation, so "A -|b" becomes "A - b".
    const bool hyphenated = line.size() >= 2 && line.back() == '-' &&
                            is_letter(static_cast<unsigned char>(line[line.size() - 2])) && is_letter(first);
    if (hyphenated) {
      if (is_lower(first)) line.pop_back();  // "Fenster-|rand": one word
    } else if (!line.empty()) {
      line += ' ';
    }
    line += part;
  }
  return escaped(cp437_to_utf8(line));
}

void write_message(std::string_view path, std::string_view box_text) {
  std::string out = "tavo-cli: ";
  if (!path.empty()) out += escaped(path) + ": ";
  out += message_line(box_text);
  out += '\n';
  std::fputs(out.c_str(), stderr);
}

int CliDialogs::message_box(int kind, std::string_view text, int default_button, std::string_view buttons) {
  if (is_failure(kind, buttons)) ++failures;
  std::optional<int> chosen;
  // Reset before the answer hook runs, because the hook may call show_note. The flag then keeps
  // the same box from being written a second time below.
  noted_ = false;
  if (answer) chosen = answer(text, buttons);
  if (!noted_ && (!is_question(kind, buttons) || verbose)) write_line(subject_, text);
  if (chosen) return *chosen;
  return default_button > 0 ? default_button : 1;
}

void CliDialogs::show_note(std::string_view text) {
  noted_ = true;
  write_line(subject_, text);
}

void CliDialogs::show_error(ErrorCode code, std::string_view description, std::string_view text) {
  (void)description;
  ++failures;
  write_line(subject_, "error " + std::to_string(code) + ": " + std::string(text));
}

void CliDialogs::show_file_error(ErrorCode code, std::string_view description, std::string_view text,
                                 std::string_view subject) {
  (void)description;
  ++failures;
  const std::string host = host_path_of(subject);
  // Both sides go through absolute(), so a file given as a relative path is found again from its
  // DOS name and shown as typed. A file not known from the command line appears under its host
  // path.
  const auto typed = typed_names_.find(absolute(host));
  write_line(typed != typed_names_.end() ? typed->second : host, "error " + std::to_string(code) + ": " + std::string(text));
}

ErrorCode CliDialogs::file_selector(FileSelection& selection) {
  // Cancelling is reported through aborted, not through the error code; without a choose_file hook
  // each selector counts as cancelled.
  selection.aborted = !choose_file || !choose_file(selection);
  return kOk;
}

std::string CliDialogs::about(const std::string& argument) {
  std::string before = std::move(subject_);
  subject_ = argument;
  // Standard input or output has no path a box could name, so the exact form stays empty and
  // write_line removes nothing from the text.
  subject_exact_ = argument.empty() || argument == "-" ? std::string() : exact_host_path(argument);
  know(argument);
  return before;
}

void CliDialogs::know(const std::string& argument) {
  // Two spellings of one path share a key, and the later one replaces the earlier.
  if (!argument.empty() && argument != "-") typed_names_[absolute(argument)] = argument;
}

void CliDialogs::write_line(std::string_view path, std::string_view box_text) {
  // The lines a box gives the name of its file: the message names it in front.
  std::string_view text = box_text;
  // How the name is broken depends on the number of lines allowed, so each layout is rebuilt, from
  // the most lines down to one, until one matches the end of the text. The leading "|" makes the
  // match begin at a line boundary.
  for (int lines = kBoxMaxLines; lines >= 1 && !subject_exact_.empty(); --lines) {
    const std::string name = "|" + box_path_lines(subject_exact_, lines);
    if (text.ends_with(name)) {
      text.remove_suffix(name.size());
      break;
    }
  }
  if (!path.empty()) {
    write_message(path, text);
    return;
  }
  // A message about one of several files names it as »NAME«.
  const std::size_t open = text.find('\xAF');
  const std::size_t close = text.find('\xAE', open);
  if (open != std::string_view::npos && close != std::string_view::npos) {
    const std::string name = cp437_to_utf8(text.substr(open + 1, close - open - 1));
    // The box gives only a bare name, so just the last path component is compared, exactly and in
    // UTF-8. If files in two directories share that name, the one whose absolute path sorts first
    // is taken.
    for (const auto& [full, typed] : typed_names_) {
      if (std::filesystem::path(full).filename() == name) {
        write_message(typed, text);
        return;
      }
    }
  }
  write_message(path, text);
}

std::string input_name(const std::string& argument) { return argument == "-" ? "Standardeingabe" : argument; }
std::string output_name(const std::string& argument) { return argument == "-" ? kStandardOutputName : argument; }

}  // namespace tavo::cli
