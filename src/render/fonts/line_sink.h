#pragma once
#include <vector>

// Where the strokes of vector text go: the current output (the screen now,
// the print field when printing). The print field's own arguments live in the
// sink that the print output hands in.

namespace tavo {

// A character of a vector text: `code` (CP437) with its origin at (x, y);
// the next character's origin lies `advance` further along the text, which
// runs rightwards, or upwards when `turns` is 1 (quarter turns to the left).
// `em`: the font's height at this size.
struct GlyphStart {
  unsigned char code = 0;
  int x = 0, y = 0;
  int advance = 0;
  int em = 0;
  int turns = 0;
};

class LineSink {
 public:
  virtual ~LineSink() = default;
  // A line between two screen points, `width` pixels wide (the text size
  // state's line width, at least 1).
  virtual void line(int x1, int y1, int x2, int y2, int width) = 0;
  // The lines between these two calls are one character, which a sink may
  // draw once and repeat wherever the same lines come again.
  virtual void glyph_started(const GlyphStart& /*glyph*/) {}
  virtual void glyph_finished() {}
};

struct RecordedLine {
  int x1, y1, x2, y2, width;
  bool operator==(const RecordedLine&) const = default;
};

// Keeps every line, for tests and for measuring what a text covers.
class RecordingLineSink : public LineSink {
 public:
  void line(int x1, int y1, int x2, int y2, int width) override {
    lines.push_back(RecordedLine{x1, y1, x2, y2, width});
  }
  std::vector<RecordedLine> lines;
};

}  // namespace tavo
