/*
 * Checks how text is measured into a box with a screen and a print metric, and what state
 * measuring leaves behind. Screen sizes come from character columns and tab stops, print sizes
 * from the font's widths, and with the print image on the screen metric takes the print values.
 * The tests cover plain and rotated boxes, a missing font, agreement with the real screen line,
 * sizes beyond 16 bits, and the text size that remains after a layout.
 */
#include <gtest/gtest.h>

#include "layout_fixture.h"
#include "render/fonts/screen_line.h"
#include "render/layout/layout_errors.h"
#include "render/layout/text_box.h"

namespace tavo {
namespace {

using test::LayoutTest;

// EXPECT_TRUE is used because the ASSERT macros of gtest need a function that returns void.
TextLineList lines(std::initializer_list<std::string_view> texts) {
  TextLineList list;
  for (std::string_view t : texts) EXPECT_TRUE(append_line(list, t));
  return list;
}

struct BoxCase {
  const char* what;
  // This member only refers to its strings. The arrays behind it live as long as the cases because
  // those are initialised directly from braces; a list assigned later would dangle.
  std::initializer_list<std::string_view> text;
  bool rotated;
  double factor;
  bool print_image;
  BoxSize expected;  // w_s, h_s, w_p, h_p
};

TEST_F(LayoutTest, TextBoxesInBothMetrics) {
  // Worked example for "A", "ABC", "AB": the widest line gives 3 x 8 = 24 on screen and 10 + 11 +
  // 12 = 33 in print; three lines are 3 x 10 - 2 = 28 high on screen, as the gap of 2 follows all
  // but the last, and 3 x 27 = 81 in print.
  const BoxCase cases[] = {
      {"one character", {"*"}, false, 1.0, false, {8, 8, 6, 27}},
      {"widest line counts", {"A", "ABC", "AB"}, false, 1.0, false, {24, 28, 33, 81}},
      {"tab to the screen tab stop", {"A\tB"}, false, 1.0, false, {72, 8, 0, 27}},
      {"control characters take a column", {"A\x01"}, false, 1.0, false, {16, 8, 14, 27}},
      {"rotated swaps both metrics", {"AB"}, true, 1.0, false, {8, 16, 27, 21}},
      {"size factor scales the print metric only", {"AB"}, false, 2.0, false, {16, 8, 42, 53}},
      {"print image on: screen equals print", {"AB"}, false, 1.0, true, {21, 27, 21, 27}},
      {"print image on, rotated", {"AB", "A"}, true, 1.0, true, {54, 21, 54, 21}},
      {"no lines: one empty line", {}, false, 1.0, false, {0, 8, 0, 27}},
      {"no lines, rotated", {}, true, 1.0, false, {8, 0, 27, 0}},
  };
  // The tab width of vector text is 8 characters of the tab unit (12):
  // "A\tB" is 96 + 11 wide in print; code 1 is outside the font and takes
  // the first character's width (4).
  for (const BoxCase& c : cases) {
    print_image(c.print_image);
    TextLineList text = lines(c.text);
    BoxSize box;
    LayoutContext ctx = context();
    EXPECT_EQ(measure_text_box(ctx, c.rotated, text, c.factor, box), kOk) << c.what;
    BoxSize want = c.expected;
    // The print width of a case whose name starts with "tab" is set here and not in its row, so a
    // new case named that way would also be held to 107.
    if (std::string_view(c.what).starts_with("tab")) want.w_p = 107;
    EXPECT_EQ(box.w_s, want.w_s) << c.what;
    EXPECT_EQ(box.h_s, want.h_s) << c.what;
    EXPECT_EQ(box.w_p, want.w_p) << c.what;
    EXPECT_EQ(box.h_p, want.h_p) << c.what;
  }
}

// The screen metric counts characters and tab stops with or without a font.
TEST_F(LayoutTest, ScreenTextBoxWithoutAFont) {
  print_image(false);
  const VectorFont none;
  LayoutContext ctx{none, size, settings, printer};
  // In "A\tB" the tab runs up to column 8 and B is the ninth column, hence 9 x 8 = 72. Without a
  // font the print width is 0 and the code is still kOk.
  for (const auto& [text, w_s] : {std::pair{"A\tB", 72}, std::pair{"ABC", 24}, std::pair{"\t", 64}}) {
    TextLineList lines_of = lines({text});
    BoxSize box;
    EXPECT_EQ(measure_text_box(ctx, false, lines_of, 1.0, box), kOk) << text;
    EXPECT_EQ(box.w_s, w_s) << text;
    EXPECT_EQ(box.w_p, 0) << text;
  }
}

TEST_F(LayoutTest, ScreenLineLengthIsThatOfTheScreenLine) {
  const char* samples[] = {"", "a", "\t", "a\tb", "abcdefgh\t", "\t\t\tx", "a\x02\tb\x1f"};
  for (int tab : {1, 3, 8, 0}) {
    set_screen_tab_width(size, tab);
    for (const char* s : samples) {
      // The tab width is read back from size instead of using tab, so both functions count with
      // the stored value, also when 0 was asked for.
      EXPECT_EQ(screen_line_length(s, size.screen_tab_width), screen_line(size, s).size()) << s << " tab " << tab;
    }
  }
  const std::string tabs(200, '\t');
  set_screen_tab_width(size, 8);
  // Uncut, the 200 tabs would reach column 1600.
  EXPECT_EQ(screen_line_length(tabs, 8), 255u);  // cut where the screen line is cut
}

TEST_F(LayoutTest, TextBoxBeyondSixteenBitsIsCutWithItsCode) {
  print_image(true);
  settings.text_factor = 10.0;  // 'A' 100 pixels wide
  TextLineList text = lines({std::string(254, 'A')});
  BoxSize box;
  LayoutContext ctx = context();
  EXPECT_EQ(measure_text_box(ctx, false, text, 10.0, box), kOk);
  // 254 x 100 = 25400 stays below 65535. The text factor and the size factor are both 10.0, yet
  // their product does not widen the text further, because the scale stops at 10.0.
  EXPECT_EQ(box.w_p, 25400);  // 10.0 is the largest scale: the widest line fits
  print_image(false);
  TextLineList many;
  for (int i = 0; i < 7000; ++i) ASSERT_TRUE(append_line(many, "A"));
  LayoutContext ctx2 = context();
  // The code comes with a filled box: a dimension that is too large is cut to 65535 and one that
  // fits, like the width of 8, stays exact. Wrapping would have turned the screen height of 69998
  // into 4462.
  EXPECT_EQ(measure_text_box(ctx2, false, many, 1.0, box), kLayoutSizeOverflow);
  EXPECT_EQ(box.h_s, 65535);  // 10 x 7000 - 2, cut, not wrapped
  EXPECT_EQ(box.h_p, 65535);
  EXPECT_EQ(box.w_s, 8);
}

// Measuring sets only the scales; the layout leaves behind the state of
// set_text_size at 1.0, default boxes included, in either print image.
TEST_F(LayoutTest, LayoutLeavesTheTextSizeOfFactorOne) {
  settings.symbol_defaults.texts.case_default_text = "??";
  for (const bool on : {true, false}) {
    print_image(on);
    TreeNode* root = make(ObjectKind::Root);
    // The call's name and the root's name are measured at factors 1.5 and 2.0, so the layout has
    // to come back to 1.0 by itself.
    TreeNode* call = inside(root, ObjectKind::ProcedureCall);
    set_text(call, "AB");
    // Start each round from a fresh state, so that values left by the previous round cannot
    // satisfy the checks.
    size = TextSizeState{};
    ASSERT_EQ(layout(root), kOk);
    TextSizeState want = size;  // set_text_size(1.0) again changes nothing
    // The impossible -1 boxes force the reference call to fill in both defaults itself instead of
    // passing on what the layout left in the copy.
    want.default_text_box = want.default_case_label_box = TextBox{-1, -1};
    TextSizeSettings s;
    s.print_image = on;
    s.text_factor = settings.text_factor;
    s.line_thickness_factor = printer.line_thickness_factor;
    // Must match the case default text set at the top of the test, or the label boxes would be
    // measured from different texts.
    s.case_label_text = "??";
    set_text_size(want, font, s, 1.0);
    EXPECT_DOUBLE_EQ(size.current_scale, want.current_scale) << on;
    EXPECT_EQ(size.glyph_scale, want.glyph_scale) << on;
    EXPECT_EQ(size.line_height, want.line_height) << on;
    EXPECT_EQ(size.line_width, want.line_width) << on;
    EXPECT_EQ(size.default_text_box.width, want.default_text_box.width) << on;
    EXPECT_EQ(size.default_text_box.height, want.default_text_box.height) << on;
    EXPECT_EQ(size.default_case_label_box.width, want.default_case_label_box.width) << on;
  }
}

}  // namespace
}  // namespace tavo
