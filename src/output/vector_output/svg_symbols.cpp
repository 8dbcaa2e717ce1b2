/*
 * Reworks the SVG text that cairo has written. group_svg_symbols walks the noted events in order,
 * uses up one path or character group for each stroke event, and writes titles and text elements
 * between them; set_svg_size replaces the width and height in the header. Both search the text as
 * a plain string instead of parsing XML, so they rely on the form of cairo's output and return
 * false where they do not find it.
 */
#include "output/vector_output/svg_symbols.h"

#include <cstddef>
#include <algorithm>
#include <cstdio>

namespace tavo {

std::string xml_text(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (const char ch : utf8) {
    // Unsigned, so that the bytes of a multi-byte UTF-8 character (0x80 and up) pass the test
    // against 0x20; as negative chars they would be dropped.
    const auto c = static_cast<unsigned char>(ch);
    if (c == '&') {
      out += "&amp;";
    } else if (c == '<') {
      out += "&lt;";
    } else if (c == '>') {
      out += "&gt;";
    } else if (c >= 0x20 || c == '\t' || c == '\n') {
      out += ch;
    }
  }
  return out;
}

bool group_svg_symbols(std::string& svg, const std::vector<SvgEvent>& events) {
  // The drawing is the body of the page group, after the definitions.
  const std::size_t defs_end = svg.find("</defs>");
  const std::size_t body = svg.find("<g id=\"surface", defs_end == std::string::npos ? 0 : defs_end);
  if (body == std::string::npos) return false;
  const std::size_t body_start = svg.find('>', body);
  const std::size_t body_end = svg.rfind("</g>");
  if (body_start == std::string::npos || body_end == std::string::npos || body_end < body_start) return false;

  // The result is built in a copy and moved into svg only at the end, so that every early return
  // leaves the document untouched.
  std::string out(svg, 0, body_start + 1);
  out += '\n';
  std::size_t at = body_start + 1;
  int open = 0;
  for (const SvgEvent& e : events) {
    switch (e.kind) {
      case SvgEvent::kBegin:
        out += "<g><title>" + xml_text(e.title) + "</title>\n";
        ++open;
        break;
      case SvgEvent::kText:
        out += svg_text_element(e.title, e.line);
        break;
      case SvgEvent::kEnd:
        // An end without a begin would close the page group itself.
        if (open == 0) return false;
        out += "</g>\n";
        --open;
        break;
      case SvgEvent::kStroke: {
        // Only blanks between cairo's paths and groups of characters:
        // anything else would be lost. A group holds only its <use>s.
        const std::size_t path = svg.find_first_not_of(" \t\r\n", at);
        if (path == std::string::npos || path > body_end) return false;
        std::size_t close = std::string::npos;
        std::size_t end = 0;
        if (svg.compare(path, 6, "<path ") == 0) {
          close = svg.find("/>", path);
          // If the search failed, close is npos and this sum wraps round to 1; the check below
          // returns before end is used.
          end = close + 2;
        } else if (svg.compare(path, 10, "<g style=\"") == 0) {
          close = svg.find("</g>", path);
          end = close + 4;
          // With a group inside, the first </g> would be the inner one's and the copy would stop
          // short. When there is no further "<g", find gives npos, which is never less than close.
          if (close != std::string::npos && svg.find("<g", path + 1) < close) return false;
        }
        if (close == std::string::npos || close > body_end) return false;
        out.append(svg, path, end - path);
        out += '\n';
        at = end;
        break;
      }
    }
  }
  // Every path and group must have had its stroke.
  if (open != 0 || svg.find("<path ", at) < body_end || svg.find("<g style=", at) < body_end) return false;
  out.append(svg, body_end, std::string::npos);
  svg = std::move(out);
  return true;
}

std::string svg_text_element(const std::string& utf8, const SvgTextLine& line) {
  char head[320];
  // SVG turns clockwise for positive angles, so turns to the left are negative: 1 gives -90, and 5
  // is masked to 1 and gives the same.
  const int rotation = (line.turns & 3) * -90;
  std::snprintf(head, sizeof head,
                "<text x=\"%.2f\" y=\"%.2f\" font-size=\"%.2f\" textLength=\"%.2f\" lengthAdjust=\"spacingAndGlyphs\" "
                "fill=\"black\" fill-opacity=\"0\" style=\"white-space:pre\"",
                line.x, line.y, line.size, std::max(line.length, 1.0));
  std::string element = head;
  if (rotation != 0) {
    std::snprintf(head, sizeof head, " transform=\"rotate(%d %.2f %.2f)\"", rotation, line.x, line.y);
    element += head;
  }
  return element + ">" + xml_text(utf8) + "</text>\n";
}

bool set_svg_size(std::string& svg, double width_pt, double height_pt) {
  const std::size_t root = svg.find("<svg ");
  const std::size_t root_end = svg.find('>', root);
  if (root == std::string::npos || root_end == std::string::npos) return false;
  const auto replace_value = [&](const std::string& attribute, double value) {
    // The leading blank keeps "width" from matching the end of a longer name such as stroke-width.
    const std::size_t at = svg.find(" " + attribute + "=\"", root);
    if (at == std::string::npos || at > root_end) return false;
    // The 3 skips the blank, the equals sign and the opening quote around the name.
    const std::size_t from = at + attribute.size() + 3;
    const std::size_t to = svg.find('"', from);
    if (to == std::string::npos || to > root_end) return false;
    char text[40];
    std::snprintf(text, sizeof text, "%.4f", value);
    std::string number = text;
    // Four decimals are always printed, so the trimming stops at the point at the latest: 595.2000
    // becomes 595.2, and 100.0000 becomes "100." and then 100.
    number.erase(number.find_last_not_of('0') + 1);
    if (number.back() == '.') number.pop_back();
    svg.replace(from, to - from, number + "pt");
    return true;
  };
  return replace_value("width", width_pt) && replace_value("height", height_pt);
}

}  // namespace tavo
