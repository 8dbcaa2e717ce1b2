/*
 * Works on byte strings in which one char is one CP437 character, so upper-casing and cutting need
 * no multi-byte handling; no state is kept between calls.
 */
#include "install_strings.h"

namespace tavo::installer {

char upper_char(char c) {
  // char may be signed, and byte 132 would then read as -124, so the umlauts are compared as
  // unsigned values.
  const auto code = static_cast<unsigned char>(c);
  if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
  switch (code) {
    case 132: return static_cast<char>(142);
    case 148: return static_cast<char>(153);
    case 129: return static_cast<char>(154);
    default: return c;
  }
}

std::string upper_case(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = upper_char(c);
  return out;
}

std::string trim(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

// An empty text gives one empty piece and a separator at the end adds one, so the result always
// has at least one entry: "A||B" cut at "|" gives "A", "" and "B".
std::vector<std::string> split(std::string_view text, std::string_view separators) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const auto end = text.find_first_of(separators, start);
    if (end == std::string_view::npos) {
      parts.emplace_back(text.substr(start));
      return parts;
    }
    parts.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
}

ProgramPath split_program_path(std::string_view path) {
  ProgramPath out;
  const auto dir_end = path.find_last_of("\\:");
  const std::size_t name_start = dir_end == std::string_view::npos ? 0 : dir_end + 1;
  out.dir = std::string(path.substr(0, name_start));
  const std::string_view rest = path.substr(name_start);
  // The dot is looked for behind the directory only, so a dot in a directory name starts no
  // extension: "C:\TAVO\INSTALL.EXE" gives "C:\TAVO\", "INSTALL" and ".EXE".
  const auto dot = rest.rfind('.');
  out.name = std::string(rest.substr(0, dot));
  if (dot != std::string_view::npos) out.ext = std::string(rest.substr(dot));
  return out;
}

std::string with_backslash(std::string_view path) {
  std::string out(path);
  if (out.empty() || out.back() != '\\') out += '\\';
  return out;
}

}  // namespace tavo::installer
