#include "ui/dialogs.h"

#include <cstdio>
#include <fstream>

#include "platform/cp437.h"

namespace tavo {

namespace {

Dialogs* current_dialogs = nullptr;
std::string message_dir;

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
  return after >= line.size() || line[after] < '0' || line[after] > '9';
}

}  // namespace

void Dialogs::show_error(ErrorCode code, std::string_view description, std::string_view text) {
  (void)code;
  std::string box = "*********** FEHLER ***********||";
  box += description;
  box += '|';
  box += text;
  message_box(5, box, 1, "    OK");
}

int StderrDialogs::message_box(int kind, std::string_view text, int default_button,
                               std::string_view buttons) {
  bool one_button = buttons.find('|') == std::string_view::npos;
  if (one_button && (kind == 2 || kind == 5 || kind == 6)) failure_seen = true;
  std::fprintf(stderr, "%s\n", one_line(text).c_str());
  return default_button > 0 ? default_button : 1;
}

void StderrDialogs::show_error(ErrorCode code, std::string_view description, std::string_view text) {
  (void)description;
  failure_seen = true;
  std::fprintf(stderr, "error %d: %s\n", static_cast<int>(code), cp437_to_utf8(text).c_str());
}

Dialogs& dialogs() {
  static StderrDialogs fallback;
  return current_dialogs != nullptr ? *current_dialogs : fallback;
}

Dialogs* set_dialogs(Dialogs* d) {
  Dialogs* previous = current_dialogs;
  current_dialogs = d;
  return previous;
}

void set_error_message_dir(std::string host_dir) { message_dir = std::move(host_dir); }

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
    case 16: return "Work_U   - Formatierungsarbeiten:|";
    case 20: return "OutText  - Vektorzeichen:|";
    case 67: return "XPrinter - Druckfeldausgabe:|";
    default: return "Ort nicht gefunden:" + std::to_string(code);
  }
}

std::string error_text(ErrorCode code) {
  std::ifstream in(message_dir + "ERROR.MSG", std::ios::binary);
  if (!in) return "Datei ERROR.MSG nicht gefunden!";
  const std::string key = std::to_string(code);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > 255) line.resize(255);
    if (!line_matches(line, key)) continue;
    std::size_t colon = line.find(':');
    std::string text = colon == std::string::npos ? line : line.substr(colon + 1);
    std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
  }
  return "Unbekannter Fehler! Nr:>" + key + "<";
}

void report_error(ErrorCode code) {
  std::string description = error_unit_description(code);
  if (description.size() > 80) description.resize(80);
  std::string text = error_text(code);
  if (text.size() > 80) text.resize(80);
  dialogs().show_error(code, description, text);
}

}  // namespace tavo
