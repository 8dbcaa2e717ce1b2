#include <gtest/gtest.h>

#include "font_fixture.h"
#include "render/fonts/text_measure.h"

namespace tavo {
namespace {

using test::loaded;
using test::simple_font;
using test::TestFont;

// Widths: space 4, '!'..'@' 6, 'A' 10, 'B' 11, 'C' 12, 'D' 10, ... (see the builder).
TextSizeState at_scale(double scale, int tab_width = 8) {
  TextSizeState size;
  size.current_scale = scale;
  size.tab_width = tab_width;
  return size;
}

TEST(Measure, WidthIsTheScaledRunningSum) {
  const VectorFont font = loaded(simple_font());
  struct Case {
    const char* text;
    double scale;
    int width;
  };
  const Case cases[] = {
      {"", 1.0, 0},
      {"A", 1.0, 10},
      {"ABC", 1.0, 33},
      {"A A", 1.0, 24},
      {"A", 0.05, 0},    // glyph scale 6: (60 + 64) div 128 = 0
      {"AAA", 0.05, 1},  // (180 + 64) div 128: the sum is scaled, not each width
      {"ABC", 2.0, 66},
  };
  for (const Case& c : cases) {
    TextSizeState size = at_scale(c.scale);
    EXPECT_EQ(text_width(size, font, c.text), c.width) << c.text << " at " << c.scale;
  }
}

TEST(Measure, TabsAdvanceToTheNextMultipleOfTheStep) {
  const VectorFont font = loaded(simple_font());
  ASSERT_EQ(font.tab_unit, 12);  // widest of 'A'..'_'
  TextSizeState size = at_scale(1.0, 2);  // step 24
  EXPECT_EQ(text_width(size, font, "\t"), 24);
  EXPECT_EQ(text_width(size, font, "A\t"), 24);
  EXPECT_EQ(text_width(size, font, "AAA\t"), 48);
  EXPECT_EQ(text_width(size, font, "AAA\tA"), 58);
  EXPECT_EQ(tab_stop(24, 24), 48);  // a tab on a stop goes a whole step
  EXPECT_EQ(turned_tab_stop(0, 24), 25);
  EXPECT_EQ(turned_tab_stop(24, 24), 24 + 24 - 23);
  EXPECT_EQ(turned_tab_stop(25, 24), 49);  // turned stops lie one past the multiples
  size.tab_width = 0;  // counts as 1
  EXPECT_EQ(text_width(size, font, "\t"), 12);
}

TEST(Measure, CodesOutsideTheFontAndTheLastTwoCharacters) {
  TestFont f = simple_font(40);  // codes 32..71
  f.glyphs[0] = test::TestGlyph{5, {{2, 1, 1}, {3, 2, 2}}};
  const VectorFont font = loaded(f);
  EXPECT_EQ(advance_width(font, 31), 5);   // below F: the first character's width
  EXPECT_EQ(advance_width(font, 200), 5);  // above: likewise
  EXPECT_EQ(stroke_index(font, 69), 37);   // c - F + 2 = 39 < 40
  EXPECT_EQ(stroke_index(font, 70), 0);    // the last two draw as the first
  EXPECT_EQ(stroke_index(font, 71), 0);
  EXPECT_EQ(advance_width(font, 71), 10);  // but keep their own width
  EXPECT_EQ(stroke_index(font, 10), 0);
}

TEST(Measure, FitTextCountsTheCharacterThatReachesTheWidth) {
  const VectorFont font = loaded(simple_font());
  TextSizeState size = at_scale(1.0);
  text_width(size, font, "x");  // leaves the glyph scale
  struct Case {
    const char* text;
    int width;
    int count;
    int reached;
  };
  const Case cases[] = {
      {"ABC", 0, 0, 0},   {"ABC", -5, 0, 0},  {"", 10, 0, 0},     {"ABC", 1, 1, 10},
      {"ABC", 10, 1, 10}, {"ABC", 11, 2, 21}, {"ABC", 33, 3, 33}, {"ABC", 500, 3, 33},
  };
  for (const Case& c : cases) {
    const FitResult fit = fit_text(size, font, c.text, c.width);
    EXPECT_EQ(fit.count, c.count) << c.text << " in " << c.width;
    EXPECT_EQ(fit.width, c.reached) << c.text << " in " << c.width;
  }
  size.current_scale = 2.0;
  text_width(size, font, "x");
  const FitResult fit = fit_text(size, font, "ABC", 21);  // 20 after 'A', 42 after 'B'
  EXPECT_EQ(fit.count, 2);
  EXPECT_EQ(fit.width, 42);
}

TEST(Measure, WithoutAFontNothingHasWidth) {
  const VectorFont none;
  TextSizeState size = at_scale(1.0);
  EXPECT_EQ(text_width(size, none, "ABC"), 0);
  EXPECT_EQ(advance_width(none, 'A'), 0);
}

}  // namespace
}  // namespace tavo
