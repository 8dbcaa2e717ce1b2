#pragma once
// The lines already on the way to the page, so that a line drawn again (the
// frame two neighbouring symbols share) is drawn once: the same dots.
#include <cstddef>
#include <unordered_set>

#include "output/vector_output/glyph_shapes.h"

namespace tavo {

class DrawnLines {
 public:
  // False when the line, either way round and with the same pen, is in.
  bool insert(const GlyphLine& line);
  void clear() { lines_.clear(); }

 private:
  struct Key {
    std::int32_t x1, y1, x2, y2;
    int pen;
    bool operator==(const Key&) const = default;
  };
  struct Hash {
    std::size_t operator()(const Key& k) const;
  };
  std::unordered_set<Key, Hash> lines_;
};

}  // namespace tavo
