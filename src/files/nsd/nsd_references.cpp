/*
 * Scans the raw XML once from front to back and stops at the first "&" that starts no valid
 * reference, returning its offset and a finished message. Comments, CDATA sections, processing
 * instructions and the document type are jumped over as a whole, while tags are not, so attribute
 * values are checked too.
 */
#include "files/nsd/nsd_references.h"

#include "platform/cp437.h"

namespace tavo::nsd {

namespace {

using namespace tavo::literals;

// References longer than this are told cut.
constexpr std::size_t kShownLength = 16;

bool is_digit(char c, bool hex) {
  return (c >= '0' && c <= '9') || (hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')));
}

// Whether `name` ("#65", "#x41") is a reference to a character XML allows.
bool is_character_reference(std::string_view name) {
  // Only a small "x" marks hexadecimal, as XML demands; in "#X41" the "X" fails as a decimal
  // digit. The name must begin with "#".
  const bool hex = name.size() > 1 && name[1] == 'x';
  std::string_view digits = name.substr(hex ? 2 : 1);
  // Eight digits fit into 32 bits even in hexadecimal, so the sum below cannot overflow.
  if (digits.empty() || digits.size() > 8) return false;
  char32_t value = 0;
  for (char c : digits) {
    if (!is_digit(c, hex)) return false;
    // Setting bit 0x20 makes a capital letter small, so "F" and "f" both give 15. "#x41" adds up
    // to 4 * 16 + 1 = 65.
    const char32_t digit = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
    value = value * (hex ? 16 : 10) + digit;
  }
  if (value == 0x9 || value == 0xA || value == 0xD) return true;
  return (value >= 0x20 && value <= 0xD7FF) || (value >= 0xE000 && value <= 0xFFFD) ||
         (value >= 0x10000 && value <= 0x10FFFF);
}

std::string shown(std::string_view reference) {
  std::string text = utf8_to_cp437(reference.substr(0, kShownLength));
  if (reference.size() > kShownLength) text += "...";
  return text;
}

}  // namespace

BadReference find_bad_reference(std::string_view xml) {
  static constexpr std::string_view kKnown[] = {"lt", "gt", "amp", "quot", "apos"};
  std::size_t pos = 0;
  const auto skip_to = [&](std::string_view end) {
    const std::size_t found = xml.find(end, pos);
    // A missing end mark moves to the end of the input, which ends the scan.
    pos = found == std::string_view::npos ? xml.size() : found + end.size();
  };
  while (pos < xml.size()) {
    const std::size_t next = xml.find_first_of("<&", pos);
    if (next == std::string_view::npos) break;
    pos = next;
    const std::string_view rest = xml.substr(pos);
    // Comments and CDATA also begin with "<!" and must be tested before the document type.
    if (rest.starts_with("<!--")) {
      skip_to("-->");
    } else if (rest.starts_with("<![CDATA[")) {
      skip_to("]]>");
    } else if (rest.starts_with("<?")) {
      skip_to("?>");
    } else if (rest.starts_with("<!")) {
      // A document type, with its internal subset in brackets.
      const std::size_t bracket = xml.find_first_of("[>", pos);
      // A "[" before the first ">" opens the internal subset, whose declarations contain ">"
      // themselves, so its "]" is sought first.
      pos = bracket;
      if (bracket != std::string_view::npos && xml[bracket] == '[') skip_to("]");
      skip_to(">");
    } else if (rest.front() == '<') {
      ++pos;
    } else {
      // The name ends at the first of these characters, and only ";" makes it a reference. "a & b"
      // stops at the blank and "&;" has no name, so both are reported; past this check the name
      // has at least one character.
      const std::size_t semicolon = rest.find_first_of(";<&\"' \t\r\n", 1);
      if (semicolon == std::string_view::npos || rest[semicolon] != ';' || semicolon == 1) {
        return {pos, "»&« ohne den Namen eines|Zeichens: »"_cp437 + shown(rest.substr(0, semicolon)) + "«"_cp437};
      }
      const std::string_view name = rest.substr(1, semicolon - 1);
      bool known = false;
      for (std::string_view k : kKnown) known = known || name == k;
      if (name.front() == '#') {
        if (!is_character_reference(name)) {
          return {pos, "Verweis auf kein Zeichen:|»"_cp437 + shown(rest.substr(0, semicolon + 1)) + "«"_cp437};
        }
      } else if (!known) {
        return {pos, "unbekanntes Entity|»"_cp437 + shown(rest.substr(0, semicolon + 1)) + "«"_cp437};
      }
      pos += semicolon + 1;
    }
  }
  return {};
}

}  // namespace tavo::nsd
