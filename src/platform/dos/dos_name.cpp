/*
 * Turns host file names into the 8.3 names a DOS program expects and tests such names against
 * wildcard masks. Names come in as CP437 bytes; dos_names_for_directory keeps the ones fits_8_3
 * accepts, in upper case, and builds numbered aliases for the rest. Matching pads name and mask to
 * fields of 8 and 3 characters and compares them position by position. Kept names, aliases and
 * masks all go through dos_upper_char, so they agree on case. Nothing is remembered between calls.
 */
#include "platform/dos/dos_name.h"

#include <algorithm>
#include <map>
#include <set>

namespace tavo {

char dos_upper_char(char c) {
  // Where char is signed, codes from 0x80 up are negative and would match none of the cases below
  // without this cast.
  const auto code = static_cast<unsigned char>(c);
  if (code >= 'a' && code <= 'z') return static_cast<char>(code - 'a' + 'A');
  switch (code) {
    case 0x81: return '\x9A';  // ü
    case 0x82: return '\x90';  // é
    case 0x84: return '\x8E';  // ä
    case 0x86: return '\x8F';  // å
    case 0x87: return '\x80';  // ç
    case 0x91: return '\x92';  // æ
    case 0x94: return '\x99';  // ö
    case 0xA4: return '\xA5';  // ñ
    default: return c;
  }
}

std::string dos_upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = dos_upper_char(c);
  return out;
}

bool is_invalid_name_char(char c) {
  const auto code = static_cast<unsigned char>(c);
  if (code < 0x20) return true;
  // Blank and dot are not in this list: fits_8_3 refuses the blank itself and allows one dot, and
  // alias_characters drops both.
  return std::string_view("\"*+,/:;<=>?\\[]|").find(c) != std::string_view::npos;
}

bool fits_8_3(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  const std::size_t dot = name.find('.');
  const std::string_view base = name.substr(0, dot);
  const std::string_view ext = dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
  // An empty base turns away ".profile", while "README." passes with an empty extension.
  if (base.empty() || base.size() > 8 || ext.size() > 3) return false;
  // The length test alone is not enough: "A.B.C" splits into "A" and "B.C", which is just three
  // characters long.
  if (ext.find('.') != std::string_view::npos) return false;
  for (char c : name) {
    if (c == '.') continue;
    if (c == ' ' || is_invalid_name_char(c)) return false;
  }
  return true;
}

std::string name_part(std::string_view name) {
  if (name == "." || name == "..") return std::string(name);
  const std::size_t dot = name.rfind('.');
  return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
}

std::string extension_part(std::string_view name) {
  if (name == "." || name == "..") return {};
  const std::size_t dot = name.rfind('.');
  return dot == std::string_view::npos ? std::string() : std::string(name.substr(dot + 1));
}

bool has_wildcards(std::string_view name) {
  return name.find_first_of("*?") != std::string_view::npos;
}

namespace {

// One FCB field of `width` characters, blank-padded, "*" expanded to "?".
std::string fcb_field(std::string_view text, std::size_t width) {
  std::string field;
  for (char c : text) {
    if (field.size() == width) break;
    if (c == '*') {
      field.append(width - field.size(), '?');
      break;
    }
    field.push_back(dos_upper_char(c));
  }
  field.resize(width, ' ');
  return field;
}

bool fcb_fields_match(const std::string& name, const std::string& mask) {
  // Both strings must come from fcb_field with the same width, since the mask is indexed by the
  // name's length. A "?" also accepts the padding blank.
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (mask[i] != '?' && mask[i] != name[i]) return false;
  }
  return true;
}

}  // namespace

bool matches_dos_mask(std::string_view name, std::string_view mask) {
  if (name == "." || name == "..") {
    // The directory entries match masks that accept any name and extension.
    return fcb_fields_match(fcb_field(name, 8), fcb_field(name_part(mask), 8)) &&
           fcb_fields_match(fcb_field("", 3), fcb_field(extension_part(mask), 3));
  }
  const std::size_t dot = mask.find('.');
  const std::string_view mask_base = mask.substr(0, dot);
  const std::string_view mask_ext = dot == std::string_view::npos ? std::string_view() : mask.substr(dot + 1);
  return fcb_fields_match(fcb_field(name_part(name), 8), fcb_field(mask_base, 8)) &&
         fcb_fields_match(fcb_field(extension_part(name), 3), fcb_field(mask_ext, 3));
}

namespace {

// The characters an alias is built from: upper case, no blanks or dots,
// refused characters as "_".
std::string alias_characters(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == ' ' || c == '.') continue;
    out.push_back(is_invalid_name_char(c) ? '_' : dos_upper_char(c));
  }
  return out;
}

}  // namespace

std::vector<std::string> dos_names_for_directory(const std::vector<std::string>& cp437_names,
                                                 const std::vector<bool>& representable) {
  std::vector<std::string> names(cp437_names.size());
  std::set<std::string> taken;
  std::vector<std::size_t> need_alias;
  std::map<std::string, int> next_number;
  // Names that fit are reserved before any alias is made, so a host file really called
  // LETTER~1.TXT keeps its name and the alias moves on to the next number. Both vectors are read
  // by the same index, so `representable` needs an entry for each name.
  for (std::size_t i = 0; i < cp437_names.size(); ++i) {
    if (representable[i] && fits_8_3(cp437_names[i])) {
      names[i] = dos_upper(cp437_names[i]);
      taken.insert(names[i]);
    } else {
      need_alias.push_back(i);
    }
  }
  // Aliases are numbered in name order, so a listing gives the same alias
  // for the same directory contents every time.
  std::sort(need_alias.begin(), need_alias.end(),
            [&](std::size_t a, std::size_t b) { return cp437_names[a] < cp437_names[b]; });
  for (std::size_t i : need_alias) {
    std::string_view full = cp437_names[i];
    while (!full.empty() && full.front() == '.') full.remove_prefix(1);
    // With leading dots gone, ".bashrc" has no extension left and becomes BASHRC~1 rather than an
    // alias with an empty base.
    const std::size_t dot = full.rfind('.');
    std::string base = alias_characters(dot == std::string_view::npos ? full : full.substr(0, dot));
    std::string ext =
        dot == std::string_view::npos ? std::string() : alias_characters(full.substr(dot + 1)).substr(0, 3);
    // Reached for names made only of dots and blanks; "..." becomes "_~1".
    if (base.empty()) base = "_";
    // Names sharing a base continue its numbering, so a directory of many
    // long names with one prefix costs no more than one pass.
    int& next = next_number[base + "." + ext];
    for (int number = next + 1; number < 1000000; ++number) {
      const std::string tail = "~" + std::to_string(number);
      // The tail eats into the base so that both fit in 8 characters: LETTER~9 is followed by
      // LETTE~10. The loop's limit keeps the tail to 7 characters, leaving at least one for the
      // base.
      std::string alias = base.substr(0, std::min<std::size_t>(6, 8 - tail.size()));
      alias += tail;
      if (!ext.empty()) alias += "." + ext;
      // The counter belongs to the whole base, but the alias shows at most six characters of it,
      // so different bases can collide. "Letter one.txt" takes LETTER~1.TXT; "Letter two.txt" also
      // starts at 1, fails to insert, and gets LETTER~2.TXT.
      if (taken.insert(alias).second) {
        names[i] = alias;
        next = number;
        break;
      }
    }
  }
  return names;
}

}  // namespace tavo
