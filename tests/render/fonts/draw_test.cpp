/*
 * Draws short strings with a tiny font built in memory and compares the recorded lines with
 * coordinates worked out by hand. Each test loads the font from bytes, prepares a TextSizeState
 * and passes both to draw_text with a recording sink. draw_text also writes to that state, for
 * instance the rotated flag and the glyph scale, so checks on the state belong after the call. The
 * sink collects lines over several calls, and a test that reuses one has to clear it.
 */
#include <gtest/gtest.h>

#include "font_fixture.h"
#include "render/fonts/draw_text.h"
#include "render/fonts/text_measure.h"

namespace tavo {
namespace {

using test::loaded;
using test::TestFont;
using test::TestGlyph;

// Code 32 blank (width 4); 'A' (33 in this font's order is '!', so the font
// starts at 'A'): a stroke (0,0)-(3,5); 'B' width 11: (1,-2)-(4,2).
TestFont drawing_font() {
  TestFont f;
  f.first = 'A';
  f.glyphs = {
      TestGlyph{10, {{2, 0, 0}, {3, 3, 5}}},
      TestGlyph{11, {{2, 1, -2}, {3, 4, 2}}},
      TestGlyph{1, {}},
      TestGlyph{1, {}},
  };
  for (int c = 'E'; c <= '_'; ++c) f.glyphs.push_back(TestGlyph{1, {}});
  // These two bring the font to 33 glyphs, codes 65 to 97. The last two codes of a font draw the
  // first glyph's strokes, so without them '^' and '_' would be the ones affected.
  f.glyphs.push_back(TestGlyph{1, {}});
  f.glyphs.push_back(TestGlyph{1, {}});
  return f;
}

// At scale 1.0 one font unit is one pixel, so expected coordinates can be read straight off the
// strokes.
TextSizeState unit_scale() {
  TextSizeState size;
  size.current_scale = 1.0;
  size.tab_width = 1;
  return size;
}

TEST(DrawText, HorizontalCharactersSitOnTheBaseline) {
  const VectorFont font = loaded(drawing_font());
  TextSizeState size = unit_scale();
  // Set to the wrong value beforehand, so the last check proves that draw_text itself resets it.
  size.rotated = true;
  RecordingLineSink out;
  draw_text(size, font, out, 100, 50, "AB", {});
  // Font y grows upwards and screen y downwards: the end of 'A' at (3, 5) lands on (103, 45). 'B'
  // starts 10 further right, so its (1, -2) becomes (111, 52).
  const std::vector<RecordedLine> expected = {{100, 50, 103, 45, 1}, {111, 52, 114, 48, 1}};
  EXPECT_EQ(out.lines, expected);
  EXPECT_FALSE(size.rotated);
}

TEST(DrawText, CentredTextOfOddWidthStartsHalfALeft) {
  const VectorFont font = loaded(drawing_font());
  TextSizeState size = unit_scale();
  RecordingLineSink out;
  ASSERT_EQ(text_width(size, font, "B"), 11);
  draw_text(size, font, out, 100, 50, "B", {false, true});
  ASSERT_EQ(out.lines.size(), 1u);
  EXPECT_EQ(out.lines[0].x1, 95 + 1);  // x - 11 div 2, then the stroke's own x of 1
}

TEST(DrawText, TurnedTextRunsUpwardsFromTheEnd) {
  const VectorFont font = loaded(drawing_font());
  TextSizeState size = unit_scale();
  RecordingLineSink out;
  draw_text(size, font, out, 100, 50, "AB", {true, false});
  // w = 21; 'A' at origin (100, 71), 'B' at (100, 61); (px, py) -> (-py - 1, px).
  const std::vector<RecordedLine> expected = {{99, 71, 94, 68, 1}, {101, 60, 97, 57, 1}};
  // The turned x is taken off the origin's y, as the text runs upwards: the end of 'B' at (4, 2)
  // gives 100 - 2 - 1 = 97 and 61 - 4 = 57.
  EXPECT_EQ(out.lines, expected);
  EXPECT_TRUE(size.rotated);
}

TEST(DrawText, TabsInHorizontalAndTurnedText) {
  const VectorFont font = loaded(drawing_font());
  ASSERT_EQ(font.tab_unit, 11);
  TextSizeState size = unit_scale();
  RecordingLineSink flat;
  draw_text(size, font, flat, 0, 0, "\tA", {});
  ASSERT_EQ(flat.lines.size(), 1u);
  // The stroke of 'A' begins at x 0, so x1 is the bare advance of one tab.
  EXPECT_EQ(flat.lines[0].x1, 11);
  RecordingLineSink turned;
  draw_text(size, font, turned, 0, 0, "\tA", {true, false});
  ASSERT_EQ(turned.lines.size(), 1u);
  // Width by the plain rule is 21; the turned rule puts 'A' at sum 12.
  EXPECT_EQ(turned.lines[0].y1, 21 - 12);
}

TEST(DrawText, ScaledStrokesAndLineWidth) {
  const VectorFont font = loaded(drawing_font());
  TextSizeState size = unit_scale();
  size.current_scale = 2.0;
  size.line_width = 0;  // below one pixel: drawn as one
  RecordingLineSink out;
  draw_text(size, font, out, 0, 0, "BA", {});
  // 'B' is 22 pixels wide at scale 2, so 'A' starts at 22 and its stroke end (3, 5) lands on (28,
  // -10).
  const std::vector<RecordedLine> expected = {{2, 4, 8, -4, 1}, {22, 0, 28, -10, 1}};
  EXPECT_EQ(out.lines, expected);
  EXPECT_EQ(size.glyph_scale, 256);
  size.line_width = 3;
  // Without this, at(0) would still be the first line of "BA" with width 1.
  out.lines.clear();
  draw_text(size, font, out, 0, 0, "A", {});
  EXPECT_EQ(out.lines.at(0).width, 3);
}

TEST(DrawText, NothingWithoutFontOrText) {
  const VectorFont none;
  const VectorFont font = loaded(drawing_font());
  TextSizeState size = unit_scale();
  RecordingLineSink out;
  draw_text(size, none, out, 0, 0, "AB", {});
  draw_text(size, font, out, 0, 0, "", {true, false});
  EXPECT_TRUE(out.lines.empty());
}

TEST(DrawText, LastTwoCharactersDrawTheFirstOnesStrokes) {
  TestFont f = drawing_font();
  // Gives the last glyph a stroke of its own that differs from that of 'A'; if it were drawn, the
  // comparison below would fail.
  f.glyphs[f.glyphs.size() - 1] = TestGlyph{1, {{2, 0, 0}, {3, 9, 9}}};
  const VectorFont font = loaded(f);
  TextSizeState size = unit_scale();
  RecordingLineSink last;
  const char code = static_cast<char>('A' + f.glyphs.size() - 1);
  draw_text(size, font, last, 0, 0, std::string(1, code), {});
  RecordingLineSink first;
  draw_text(size, font, first, 0, 0, "A", {});
  EXPECT_EQ(last.lines, first.lines);
}

}  // namespace
}  // namespace tavo
