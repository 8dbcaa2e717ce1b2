#include "output/vector_output/svg_symbols.h"

#include <cstddef>

namespace tavo {

std::string xml_text(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (const char ch : utf8) {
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
      case SvgEvent::kEnd:
        if (open == 0) return false;
        out += "</g>\n";
        --open;
        break;
      case SvgEvent::kStroke: {
        // Only blanks between cairo's paths and uses of a character's
        // picture: anything else would be lost.
        const std::size_t path = svg.find_first_not_of(" \t\r\n", at);
        if (path == std::string::npos || path > body_end) return false;
        if (svg.compare(path, 6, "<path ") != 0 && svg.compare(path, 5, "<use ") != 0) return false;
        const std::size_t close = svg.find("/>", path);
        if (close == std::string::npos || close > body_end) return false;
        out.append(svg, path, close + 2 - path);
        out += '\n';
        at = close + 2;
        break;
      }
    }
  }
  // Every path and use must have had its stroke.
  if (open != 0 || svg.find("<path ", at) < body_end || svg.find("<use ", at) < body_end) return false;
  out.append(svg, body_end, std::string::npos);
  svg = std::move(out);
  return true;
}

}  // namespace tavo
