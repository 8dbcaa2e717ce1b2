#pragma once
// cairo's SVG knows nothing of symbols: it writes one <path> per stroke and
// a group of <use>s for the characters shown together. The canvas notes where each symbol begins
// and ends between its strokes, and
// this puts the paths of each symbol into a <g> whose <title> holds the
// symbol's text, nested as the symbols are.
#include <string>
#include <string_view>
#include <vector>

#include "platform/error_code.h"

namespace tavo {

struct SvgEvent {
  enum Kind { kBegin, kStroke, kEnd } kind = kStroke;  // kStroke: a <path> or a group of characters
  std::string title;  // kBegin: the symbol's text, UTF-8
};

// The SVG with the groups; false when cairo's paths do not match the strokes
// (the document is then left as it is).
bool group_svg_symbols(std::string& svg, const std::vector<SvgEvent>& events);

// The picture's size in points, in place of the size cairo wrote (its
// viewBox stays: the drawing's units); false when the header is not cairo's.
bool set_svg_size(std::string& svg, double width_pt, double height_pt);

// Text for XML character data: & < > escaped, control characters other than
// tab and line feed dropped (XML 1.0 does not allow them).
std::string xml_text(std::string_view utf8);

}  // namespace tavo
