#pragma once
// The texts of NSD diagrams: text-list attributes ("a := ""x""","b") and the
// mapping between the program's CP437 lines and the file's UTF-8.
#include <string>
#include <string_view>
#include <vector>

namespace tavo::nsd {

// The items of a text-list attribute, as UTF-8: an empty value is the empty
// list, `""` one empty line, a doubled quote inside an item one quote. A
// value that does not start with a quote is one line as it stands.
std::vector<std::string> split_text_list(std::string_view value);
// The attribute value of a list of UTF-8 lines.
std::string join_text_list(const std::vector<std::string>& items);

// A CP437 line as UTF-8 for a standard attribute. Control characters that
// XML cannot hold become their CP437 glyph; `exact` turns false then (the
// TAVO attribute must carry the line).
std::string to_xml_text(std::string_view cp437, bool& exact);

// A CP437 text for a TAVO attribute: UTF-8, with the backslash and every
// control character that XML cannot hold written as "\" and two hex digits.
std::string to_tavo_text(std::string_view cp437);
// The CP437 text of a TAVO attribute value (the inverse of to_tavo_text).
std::string from_tavo_text(std::string_view value);

// A real as the shortest text that reads back as the same value.
std::string real_text(double value);

}  // namespace tavo::nsd
