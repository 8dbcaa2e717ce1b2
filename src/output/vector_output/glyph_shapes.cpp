/*
 * Gives each distinct set of lines one number: the lines are shifted to their origin and packed
 * into a byte string that is looked up. The order of the lines counts, so the same lines in
 * another order make another shape.
 */
#include "output/vector_output/glyph_shapes.h"

namespace tavo {

PlacedGlyph GlyphShapes::place(const std::vector<GlyphLine>& lines, GlyphPoint origin, std::int32_t x_advance,
                               std::uint32_t tag) {
  PlacedGlyph placed;
  placed.x = origin.x;
  placed.y = origin.y;
  relative_.clear();
  key_.assign(reinterpret_cast<const char*>(&x_advance), sizeof x_advance);
  key_.append(reinterpret_cast<const char*>(&tag), sizeof tag);
  for (const GlyphLine& l : lines) {
    const GlyphLine r{l.x1 - placed.x, l.y1 - placed.y, l.x2 - placed.x, l.y2 - placed.y, l.pen};
    relative_.push_back(r);
    const std::int32_t fields[] = {r.x1, r.y1, r.x2, r.y2, r.pen};
    key_.append(reinterpret_cast<const char*>(fields), sizeof fields);
  }
  // try_emplace keeps the old number of a known key; a new key gets the next index, so shapes_ and
  // advances_ must grow together.
  const auto [at, added] = numbers_.try_emplace(key_, static_cast<std::uint32_t>(shapes_.size()));
  if (added) {
    shapes_.push_back(relative_);
    advances_.push_back(x_advance);
  }
  placed.shape = at->second;
  return placed;
}

}  // namespace tavo
