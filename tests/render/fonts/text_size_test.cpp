/*
 * Checks how a size factor, the settings and a font become the scale, line height, line width and
 * default boxes that drawing and layout read from the size state. The helpers build a font of a
 * given height and settings for the print image, and the tests compare the resulting state with
 * worked values. The last test covers the integer scaling and rounding used underneath.
 */
#include <gtest/gtest.h>

#include "font_fixture.h"
#include "render/fonts/text_size.h"

namespace tavo {
namespace {

using test::loaded;
using test::simple_font;

// The bottom is negative below the base line, and both edges count: 40 and -8 give 40 + 8 + 1 = 49
// pixels.
VectorFont font_of_height(int top, int bottom) {
  test::TestFont f = simple_font();
  f.top = top;
  f.bottom = bottom;
  return loaded(f);
}

TextSizeSettings print_image(double text_factor = 1.0, double thickness = 1.0) {
  TextSizeSettings s;
  s.print_image = true;
  s.text_factor = text_factor;
  s.line_thickness_factor = thickness;
  // Two characters, so that the default case label box comes out twice as wide as one '?'.
  s.case_label_text = "??";
  return s;
}

TEST(TextSize, PrintImageOffTakesTheScreenShortCut) {
  const VectorFont font = font_of_height(40, -8);
  TextSizeState size;
  // A value the short cut would not produce, so a write to the scale would show.
  size.current_scale = 3.0;
  TextSizeSettings settings = print_image();
  settings.print_image = false;
  set_text_size(size, font, settings, 2.0);
  EXPECT_EQ(size.line_height, 10);
  EXPECT_EQ(size.default_text_box.width, 8);
  EXPECT_EQ(size.default_text_box.height, 10);
  EXPECT_EQ(size.default_case_label_box.width, 16);
  EXPECT_DOUBLE_EQ(size.current_scale, 3.0);  // nothing else changes
}

// The scale is the size of the factor, at most 10, times the text factor, again at most 10. The
// line height is the whole part of the scaled pixel height plus one: 49 x 0.3 = 14.7 gives 15, and
// 49 x 2.5 = 122.5 gives 123. The line width is the scale times the thickness, rounded to nearest
// and at least 1: 5 x 0.5 = 2.5 gives 2.
TEST(TextSize, ScaleLineHeightAndLineWidth) {
  struct Case {
    double factor, text_factor, thickness;
    int top, bottom;
    double scale;
    int line_height, line_width;
  };
  const Case cases[] = {
      {1.0, 1.0, 1.0, 40, -8, 1.0, 50, 1},       // height 49 -> 50
      {2.0, 0.5, 1.0, 40, -8, 1.0, 50, 1},
      {-2.0, 0.5, 1.0, 40, -8, 1.0, 50, 1},      // the sign does not count
      {50.0, 1.0, 1.0, 40, -8, 10.0, 491, 10},   // factor at most 10
      {4.0, 5.0, 1.0, 40, -8, 10.0, 491, 10},    // scale at most 10
      {0.3, 1.0, 1.0, 40, -8, 0.3, 15, 1},       // line width 0.3 -> 1
      {1.0, 0.3, 0.4, 40, -8, 0.3, 15, 1},
      {2.5, 1.0, 1.0, 40, -8, 2.5, 123, 2},      // nearest(2.5) is 2
      {3.5, 1.0, 1.0, 40, -8, 3.5, 172, 4},      // nearest(3.5) is 4
      {10.0, 1.0, 1.0, 63, -64, 10.0, 1001, 10}, // pixel height at most 1000
      {10.0, 1.0, 1.0, 40, -8, 10.0, 491, 10},   // from here one value changes at a time:
      {10.0, 1.0, 0.5, 40, -8, 10.0, 491, 5},    // the line thickness,
      {10.0, 0.5, 0.5, 40, -8, 5.0, 246, 2},     // the text factor
  };
  TextSizeState reused;  // one state through every case: nothing stale may stay
  for (const Case& c : cases) {
    const VectorFont font = font_of_height(c.top, c.bottom);
    TextSizeState size;
    set_text_size(size, font, print_image(c.text_factor, c.thickness), c.factor);
    set_text_size(reused, font, print_image(c.text_factor, c.thickness), c.factor);
    EXPECT_DOUBLE_EQ(reused.current_scale, c.scale) << c.factor << " x " << c.text_factor;
    EXPECT_EQ(reused.line_height, c.line_height) << c.factor << " x " << c.text_factor;
    EXPECT_EQ(reused.line_width, c.line_width) << c.factor << " x " << c.text_factor;
    EXPECT_DOUBLE_EQ(size.current_scale, c.scale) << c.factor << " x " << c.text_factor;
    EXPECT_EQ(size.line_height, c.line_height) << c.factor << " x " << c.text_factor;
    EXPECT_EQ(size.line_width, c.line_width) << c.factor << " x " << c.text_factor;
    // The scale alone is the same state, less the default boxes.
    TextSizeState scale_only;
    // No measurement gives negative sizes, so the -1 is still there afterwards if set_text_scale
    // leaves the box alone.
    scale_only.default_text_box = TextBox{-1, -2};
    set_text_scale(scale_only, font, print_image(c.text_factor, c.thickness), c.factor);
    EXPECT_DOUBLE_EQ(scale_only.current_scale, size.current_scale) << c.factor << " x " << c.text_factor;
    EXPECT_EQ(scale_only.glyph_scale, size.glyph_scale) << c.factor << " x " << c.text_factor;
    EXPECT_EQ(scale_only.line_height, size.line_height) << c.factor << " x " << c.text_factor;
    EXPECT_EQ(scale_only.line_width, size.line_width) << c.factor << " x " << c.text_factor;
    EXPECT_EQ(scale_only.default_text_box.width, -1);
  }
}

TEST(TextSize, DefaultBoxesAreMeasuredWithTheFont) {
  const VectorFont font = font_of_height(20, -5);  // '*' is 6 wide, '?' 6
  TextSizeState size;
  set_text_size(size, font, print_image(1.0), 2.0);
  EXPECT_EQ(size.line_height, 53);
  EXPECT_EQ(size.default_text_box.width, 12);
  EXPECT_EQ(size.default_text_box.height, 53);
  EXPECT_EQ(size.default_case_label_box.width, 24);
  // The glyph scale is the scale in 128ths, so 2.0 becomes 256.
  EXPECT_EQ(size.glyph_scale, 256);
}

TEST(TextSize, WithoutAFontTextsMeasureNothing) {
  VectorFont none;
  TextSizeState size;
  set_text_size(size, none, print_image(1.0), 1.0);
  EXPECT_EQ(size.default_text_box.width, 0);
  // Even without a font a line keeps some height, so lines placed one under the other still
  // advance.
  EXPECT_GE(size.line_height, 1);
}

// Lengths are multiplied, 64 is added and the result is divided by 128 rounding down: -5 x 100 +
// 64 = -436 gives -4, where plain integer division would give -3. round_nearest differs from this
// by taking halves to the even neighbour.
TEST(TextSize, ScalingRoundsHalvesUpAndFloorsNegatives) {
  EXPECT_EQ(scale_length(7, 128), 7);
  EXPECT_EQ(scale_length(1, 64), 1);    // 0.5 -> 1
  EXPECT_EQ(scale_length(3, 64), 2);    // 1.5 -> 2
  EXPECT_EQ(scale_length(-1, 64), 0);   // -0.5 -> 0
  EXPECT_EQ(scale_length(-3, 64), -1);  // -1.5 -> -1
  EXPECT_EQ(scale_length(-5, 100), -4); // -3.906 -> -4
  EXPECT_EQ(round_nearest(2.5), 2);
  EXPECT_EQ(round_nearest(3.5), 4);
}

}  // namespace
}  // namespace tavo
