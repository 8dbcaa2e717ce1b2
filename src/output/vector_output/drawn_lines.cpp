/*
 * Keeps a set of lines keyed by sorted ends and pen, hashed over all five values, to tell new
 * lines from repeats.
 */
#include "output/vector_output/drawn_lines.h"

#include <cstdint>

namespace tavo {

std::size_t DrawnLines::Hash::operator()(const Key& k) const {
  std::uint64_t h = 1469598103934665603ull;
  for (const std::int64_t v : {k.x1, k.y1, k.x2, k.y2, k.pen}) {
    h ^= static_cast<std::uint64_t>(v);
    h *= 1099511628211ull;
  }
  return static_cast<std::size_t>(h);
}

bool DrawnLines::insert(const GlyphLine& line) {
  // A line covers the same dots from either end.
  const bool swap = line.x2 < line.x1 || (line.x2 == line.x1 && line.y2 < line.y1);
  // (9,4)-(2,4) and (2,4)-(9,4) both get the key (2,4)-(9,4).
  const Key key = swap ? Key{line.x2, line.y2, line.x1, line.y1, line.pen}
                       : Key{line.x1, line.y1, line.x2, line.y2, line.pen};
  return lines_.insert(key).second;
}

}  // namespace tavo
