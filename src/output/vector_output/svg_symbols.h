#pragma once
// cairo's SVG knows nothing of symbols: it writes one <path> per stroke and
// a group of <use>s for the characters shown together. The canvas notes
// where each symbol begins and ends between its strokes, and this puts the
// paths of each symbol into a <g> whose <title> holds the symbol's text,
// nested as the symbols are. Each text line drawn is also there as text, in
// a transparent <text> over its strokes: a browser finds, selects and
// copies it.
#include <string>
#include <string_view>
#include <vector>

#include "platform/error_code.h"

namespace tavo {

// A text line as drawn: its characters from the origin (x, y) on, `length`
// dots along the text, which is `size` dots high and turned `turns` quarter
// turns to the left (1: it runs upwards).
struct SvgTextLine {
  double x = 0, y = 0;
  double length = 0;
  double size = 0;
  int turns = 0;
};

struct SvgEvent {
  enum Kind { kBegin, kStroke, kEnd, kText } kind = kStroke;  // kStroke: a <path> or a group of characters
  std::string title;  // kBegin: the symbol's text; kText: the line's; UTF-8
  SvgTextLine line;   // kText
};

// The <text> element of a text line.
std::string svg_text_element(const std::string& utf8, const SvgTextLine& line);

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
