#pragma once
// The characters of the print image come again and again in the same
// shapes: the same lines at another place. The vector canvas keeps each
// shape once, numbered, and places it wherever its lines come again; a
// shape is exactly its lines, relative to its origin, so a repeat draws the
// very dots the lines would.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace tavo {

struct GlyphLine {
  std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int pen = 1;
};

struct GlyphPoint {
  std::int32_t x = 0, y = 0;
};

struct PlacedGlyph {
  std::uint32_t shape = 0;    // the number of the shape, from 0
  std::int32_t x = 0, y = 0;  // where its origin lies
};

class GlyphShapes {
 public:
  // The shape of `lines` about `origin`, with the next character's origin
  // `x_advance` to the right (as text finders read it), and where they put it.
  // Shapes of different `tag`s stay apart even when their lines agree: a
  // character's shape is that character's alone ("I" and "l" may look alike).
  PlacedGlyph place(const std::vector<GlyphLine>& lines, GlyphPoint origin, std::int32_t x_advance = 0,
                    std::uint32_t tag = 0);
  // The lines of shape `shape`, about its origin.
  const std::vector<GlyphLine>& lines(std::uint32_t shape) const { return shapes_[shape]; }
  std::int32_t x_advance(std::uint32_t shape) const { return advances_[shape]; }
  std::size_t size() const { return shapes_.size(); }

 private:
  std::unordered_map<std::string, std::uint32_t> numbers_;  // the shape's lines as bytes
  std::vector<std::vector<GlyphLine>> shapes_;
  std::vector<std::int32_t> advances_;
  std::vector<GlyphLine> relative_;
  std::string key_;
};

}  // namespace tavo
