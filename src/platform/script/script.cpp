/*
 * Reads a script text into a list of checked commands, so that mistakes show up before anything is
 * played. The text is cut into lines, blank and comment lines are dropped, and each other line is
 * split into words and matched against the known commands. Parsing stops at the first bad line and
 * reports its number. Loading from a file adds the path to that message and fixes screenshot paths
 * to the current directory.
 */
#include "platform/script/script.h"

#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/cp437.h"

namespace tavo {

namespace {

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The words are views into the caller's text and are valid only as long as it lives. Runs of
// blanks and tabs give no empty words.
std::vector<std::string_view> words(std::string_view s) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < s.size() && s[i] != ' ' && s[i] != '\t') ++i;
    if (i > start) out.push_back(s.substr(start, i - start));
  }
  return out;
}

// The whole word must be a number that fits an int: "-3" passes, while "12x", "+5" and an
// overflowing value are refused.
bool to_int(std::string_view s, int& out) {
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

bool to_button(std::string_view s, unsigned& out) {
  const std::string name = lower(s);
  if (name == "left") out = 1;
  else if (name == "right") out = 2;
  else if (name == "middle") out = 4;
  else return false;
  return true;
}

bool to_on_off(std::string_view s, bool& out) {
  const std::string v = lower(s);
  if (v == "on") out = true;
  else if (v == "off") out = false;
  else return false;
  return true;
}

// Everything after the command word and the one blank behind it.
std::string_view rest_after_command(std::string_view line) {
  // Only one blank is dropped behind the command, so leading blanks of a typed text survive:
  // "type", two blanks and "a" give " a".
  std::size_t i = 0;
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
  if (i < line.size()) ++i;
  return line.substr(i);
}

// Parses one command line; an empty string means success.
std::string parse_line(std::string_view line, ScriptCommand& c) {
  // The line must hold at least one word, since w[0] is read unchecked; parse_script skips empty
  // lines before it calls this.
  const std::vector<std::string_view> w = words(line);
  const std::string op = lower(w[0]);
  const std::size_t args = w.size() - 1;
  const auto usage = [&](const char* form) { return "\"" + op + "\" expects " + form; };
  // Reads words by index without a bounds check, so each caller tests the argument count first and
  // relies on the short circuit.
  const auto ints = [&](std::size_t first, std::initializer_list<int*> outs) {
    std::size_t i = first;
    for (int* o : outs)
      if (!to_int(w[i++], *o)) return false;
    return true;
  };
  if (op == "move") {
    c.op = ScriptOp::kMove;
    if (args != 2 || !ints(1, {&c.x1, &c.y1})) return usage("X Y");
  } else if (op == "press" || op == "release") {
    c.op = op == "press" ? ScriptOp::kPress : ScriptOp::kRelease;
    if (args != 1 || !to_button(w[1], c.button)) return usage("left, right or middle");
  } else if (op == "click" || op == "dblclick" || op == "hold") {
    c.op = op == "click" ? ScriptOp::kClick : op == "dblclick" ? ScriptOp::kDblClick : ScriptOp::kHold;
    if ((args != 1 && args != 3) || !to_button(w[1], c.button)) return usage("a button and optionally X Y");
    // With three arguments the last two are the position; with one the click happens wherever the
    // mouse is.
    c.has_position = args == 3;
    if (c.has_position && !ints(2, {&c.x1, &c.y1})) return usage("a button and optionally X Y");
  } else if (op == "drag") {
    c.op = ScriptOp::kDrag;
    if (args != 5 || !to_button(w[1], c.button) || !ints(2, {&c.x1, &c.y1, &c.x2, &c.y2}))
      return usage("B X1 Y1 X2 Y2");
  } else if (op == "key") {
    c.op = ScriptOp::kKey;
    if (args != 1) return usage("one key");
    const auto key = parse_key_name(w[1], c.modifiers);
    if (!key) return "unknown key \"" + std::string(w[1]) + "\"";
    c.key = *key;
  } else if (op == "type") {
    c.op = ScriptOp::kType;
    const std::string_view text = rest_after_command(line);
    // NUL stands in for characters without a CP437 code, so finding one afterwards means the text
    // cannot be typed. An empty text is accepted and yields no keys.
    c.text = utf8_to_cp437(text, '\0');
    if (c.text.find('\0') != std::string::npos) return "text holds a character outside code page 437";
  } else if (op == "shift" || op == "ctrl") {
    c.op = op == "shift" ? ScriptOp::kShift : ScriptOp::kCtrl;
    if (args != 1 || !to_on_off(w[1], c.on)) return usage("on or off");
  } else if (op == "wait") {
    c.op = ScriptOp::kWait;
    int n = 0;
    if (args != 1 || !to_int(w[1], n) || n < 0) return usage("a number of ticks");
    c.ticks = n;
  } else if (op == "shot") {
    c.op = ScriptOp::kShot;
    // Takes the rest of the line rather than one word, so a file name may contain blanks; trailing
    // ones are cut.
    std::string_view path = rest_after_command(line);
    while (!path.empty() && (path.back() == ' ' || path.back() == '\t')) path.remove_suffix(1);
    if (path.empty()) return usage("a file name");
    c.text = std::string(path);
  } else {
    return "unknown command \"" + std::string(w[0]) + "\"";
  }
  return {};
}

}  // namespace

bool parse_script(std::string_view text, Script& out, std::string& error) {
  out.commands.clear();
  int number = 0;
  std::size_t pos = 0;
  // The comparison includes the end, so a text that ends in a newline gives one more empty line,
  // which is skipped. Without a final newline, pos becomes size + 1 and the loop ends.
  while (pos <= text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++number;
    // words() does not split at a carriage return, so with CRLF line ends "press left" would
    // otherwise fail on "left\r".
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::vector<std::string_view> w = words(line);
    // Only a first word that begins with # makes a comment; in "type #1" it is text. Skipped lines
    // have already been counted, so numbers match the file.
    if (w.empty() || w[0][0] == '#') continue;
    ScriptCommand c;
    c.line = number;
    const std::string problem = parse_line(line, c);
    if (!problem.empty()) {
      // The commands before the bad line stay in `out`, so its content is of use only after
      // success.
      error = "line " + std::to_string(number) + ": " + problem;
      return false;
    }
    out.commands.push_back(std::move(c));
  }
  return true;
}

bool load_script(const std::string& path, Script& out, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read the script " + path;
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (!parse_script(text.str(), out, error)) {
    error = path + ": " + error;
    return false;
  }
  // Shots are relative to the start directory, whatever the program changes later.
  for (ScriptCommand& c : out.commands) {
    std::error_code ec;
    if (c.op == ScriptOp::kShot) {
      const std::filesystem::path absolute = std::filesystem::absolute(c.text, ec);
      // If the path cannot be made absolute, it stays as written.
      if (!ec) c.text = absolute.string();
    }
  }
  return true;
}

}  // namespace tavo
