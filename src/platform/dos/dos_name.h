#pragma once
// File names as DOS sees them: upper case, 8.3, FCB-style wildcards, and the
// aliases under which host names that do not fit 8.3 appear.
#include <string>
#include <string_view>
#include <vector>

namespace tavo {

// Upper case as DOS's code page 437 table has it: ASCII letters and the
// accented lower-case letters that have an upper-case form (ä ö ü é å ç æ ñ).
char dos_upper_char(char c);
std::string dos_upper(std::string_view text);

// True for a character DOS refuses in a name it creates.
bool is_invalid_name_char(char c);

// True when the (CP437) name is a plain 8.3 name: 1-8 characters, at most one
// dot followed by 0-3 characters, no blank and no character DOS refuses.
bool fits_8_3(std::string_view name);

// The name without the extension, and the extension without its dot.
std::string name_part(std::string_view name);
std::string extension_part(std::string_view name);

// Whether an 8.3 name matches a DOS mask: the mask is split into 8 + 3 fields,
// "*" fills its field with "?", and "?" also matches the end of a field
// ("*.*" matches everything, "*" only names without extension).
bool matches_dos_mask(std::string_view name, std::string_view mask);
bool has_wildcards(std::string_view name);

// The DOS names of one host directory, in host order: each host name (given
// as CP437; `representable` false where the host name has no CP437 form)
// keeps its upper-case form when it fits 8.3, otherwise gets the alias of its
// first six characters, "~", a digit (fewer characters for two digits) and
// its extension cut to three, unique within the directory.
std::vector<std::string> dos_names_for_directory(const std::vector<std::string>& cp437_names,
                                                 const std::vector<bool>& representable);

}  // namespace tavo
