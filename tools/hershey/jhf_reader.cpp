/*
 * Loads a stroke font from text, one glyph per non-blank line. read_jhf strips the line ending and
 * hands each line to parse_line, which decodes fixed columns into edges and polylines. The first
 * bad line stops the reading, with its number in the error text.
 */
#include "jhf_reader.h"

#include <fstream>

namespace hershey {

namespace {

bool parse_line(const std::string& line, Glyph& g) {
  if (line.size() < 10) return false;
  int count = 0;
  try {
    count = std::stoi(line.substr(5, 3));
  } catch (...) {
    return false;
  }
  const std::string body = line.substr(8);
  // The count includes the pair of edges, so a count of 3 means two more pairs and at least six
  // characters; a count of 1 is a glyph without strokes, such as a space.
  if (count < 1 || body.size() < static_cast<std::size_t>(2 * count)) return false;
  g.present = true;
  g.number = std::stoi(line.substr(0, 5));
  // R stands for zero, so M is -5 and W is 5.
  g.left = body[0] - 'R';
  g.right = body[1] - 'R';
  Polyline current;
  for (int i = 1; i < count; ++i) {
    const char a = body[2 * i];
    const char b = body[2 * i + 1];
    if (a == ' ' && b == 'R') {
      if (!current.empty()) g.strokes.push_back(current);
      current.clear();
      continue;
    }
    current.push_back(Point{a - 'R', b - 'R'});
  }
  if (!current.empty()) g.strokes.push_back(current);
  return true;
}

}  // namespace

bool read_jhf(const std::string& path, std::vector<Glyph>& glyphs, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot open " + path;
    return false;
  }
  glyphs.clear();
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(' ') == std::string::npos) continue;
    Glyph g;
    if (!parse_line(line, g)) {
      error = path + ":" + std::to_string(number) + ": not a glyph line";
      return false;
    }
    glyphs.push_back(std::move(g));
  }
  // ASCII 32 to 126 makes 95 glyphs, and ascii() indexes the set without checking its size.
  if (glyphs.size() < 95) {
    error = path + ": fewer than 95 glyphs";
    return false;
  }
  return true;
}

}  // namespace hershey
