#pragma once
// Builds CHR stroke font files in memory for the tests, with every header
// field under the test's control.
#include <cstdint>
#include <string>
#include <vector>

namespace tavo::test {

struct TestStroke {
  int op;  // 2 move, 3 draw (0 ends the glyph and is added by the builder)
  int x;
  int y;
};

struct TestGlyph {
  int width = 0;
  std::vector<TestStroke> strokes;
};

struct TestFont {
  std::size_t marker_at = 20;  // offset of the 0x1A byte
  int first = 32;
  std::vector<TestGlyph> glyphs;
  int top = 20;
  int bottom = -5;
  std::size_t pad_to = 0;  // bytes appended so the file reaches this size
};

inline std::vector<std::uint8_t> build_chr(const TestFont& f) {
  std::vector<std::uint8_t> out(f.marker_at + 1, 'x');
  out[f.marker_at] = 0x1A;
  const std::size_t p = out.size();
  out.resize(p + 12, 0);
  const std::size_t h = out.size();
  const std::size_t n = f.glyphs.size();
  out.resize(h + 16 + 3 * n, 0);
  out[h] = '+';
  out[h + 1] = static_cast<std::uint8_t>(n);
  out[h + 4] = static_cast<std::uint8_t>(f.first);
  const std::size_t tables = 16 + 3 * n;
  out[h + 5] = static_cast<std::uint8_t>(tables & 0xFF);
  out[h + 6] = static_cast<std::uint8_t>(tables >> 8);
  out[h + 8] = static_cast<std::uint8_t>(f.top);
  out[h + 10] = static_cast<std::uint8_t>(f.bottom);
  std::vector<std::uint8_t> strokes;
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t off = strokes.size();
    out[h + 16 + 2 * i] = static_cast<std::uint8_t>(off & 0xFF);
    out[h + 17 + 2 * i] = static_cast<std::uint8_t>(off >> 8);
    out[h + 16 + 2 * n + i] = static_cast<std::uint8_t>(f.glyphs[i].width);
    for (const TestStroke& s : f.glyphs[i].strokes) {
      strokes.push_back(static_cast<std::uint8_t>(((s.op & 2) ? 0x80 : 0) | (s.x & 0x7F)));
      strokes.push_back(static_cast<std::uint8_t>(((s.op & 1) ? 0x80 : 0) | (s.y & 0x7F)));
    }
    strokes.push_back(0);
    strokes.push_back(0);
  }
  out.insert(out.end(), strokes.begin(), strokes.end());
  if (out.size() < f.pad_to) out.resize(f.pad_to, 0);
  out[p] = static_cast<std::uint8_t>(h & 0xFF);
  out[p + 1] = static_cast<std::uint8_t>(h >> 8);
  out[p + 2] = 'T';
  out[p + 3] = 'E';
  out[p + 4] = 'S';
  out[p + 5] = 'T';
  const std::size_t data = out.size() - h;
  out[p + 6] = static_cast<std::uint8_t>(data & 0xFF);
  out[p + 7] = static_cast<std::uint8_t>(data >> 8);
  return out;
}

// A small font from code 32: the space (width 4), then 'A'.. with width
// 10 + (c - 'A') % 3, each glyph a single stroke from (0, 0) to (width, top).
inline TestFont simple_font(int count = 70) {
  TestFont f;
  f.glyphs.push_back(TestGlyph{4, {}});
  for (int i = 1; i < count; ++i) {
    const int c = 32 + i;
    const int w = c >= 'A' ? 10 + (c - 'A') % 3 : 6;
    f.glyphs.push_back(TestGlyph{w, {{2, 0, 0}, {3, w, f.top}}});
  }
  return f;
}

}  // namespace tavo::test
