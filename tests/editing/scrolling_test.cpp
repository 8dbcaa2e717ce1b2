/*
 * Drives the scroll rules on a plain ScrollView, without a screen or an editor. A step or jump
 * changes the view in place and returns whether it moved, so the tests look at both the result and
 * the new position. The limits come from the sizes of the work area and the structogram.
 */
#include "editing/scrolling.h"

#include <gtest/gtest.h>

#include "ui/events/event_kind.h"

namespace tavo {
namespace {

// The VGA work area over a structogram much larger than it.
ScrollView big() { return ScrollView{0, 0, 579, 408, 2000, 1500}; }

TEST(ScrollRules, StepsAreLargeForTheLeftButtonAndSmallOtherwise) {
  struct Case {
    int field, kind, x, y;
  };
  // Left clicks and holds move 200 down or 400 right, other buttons a quarter of that. Fields 21
  // and 25 lead back up and left, so from 0 they change nothing.
  for (const Case& c : {Case{23, kClickLeft, 0, 200}, Case{24, kHoldLeft, 0, 200}, Case{23, kClickRight, 0, 50},
                        Case{23, kHoldMiddle, 0, 50}, Case{27, kClickLeft, 400, 0}, Case{28, kClickRight, 100, 0},
                        Case{21, kClickLeft, 0, 0}, Case{25, kClickLeft, 0, 0}}) {
    ScrollView v = big();
    const bool changed = apply_scroll_step(v, c.field, c.kind);
    EXPECT_EQ(changed, c.x != 0 || c.y != 0) << c.field;
    EXPECT_EQ(v.scroll_x, c.x) << c.field;
    EXPECT_EQ(v.scroll_y, c.y) << c.field;
  }
}

TEST(ScrollRules, ScrollingStopsAtTheEndOfTheStructogram) {
  ScrollView v = big();
  // 20 steps of 200 would reach 4000; the limit is 1500 - 102 + 3 = 1401.
  for (int i = 0; i < 20; ++i) apply_scroll_step(v, 23, kClickLeft);
  EXPECT_EQ(v.scroll_y, 1500 - 408 / 4 + 3);  // the end stands in the upper quarter
  EXPECT_FALSE(apply_scroll_step(v, 23, kClickLeft));
  for (int i = 0; i < 20; ++i) apply_scroll_step(v, 27, kClickLeft);
  EXPECT_EQ(v.scroll_x, 2000 - 579 + 3);
  apply_scroll_step(v, 21, kClickLeft);
  EXPECT_EQ(v.scroll_y, 1500 - 102 + 3 - 200);
  // 40 small steps of 50 make 2000, more than the 1201 left, so the position is held at 0.
  for (int i = 0; i < 40; ++i) apply_scroll_step(v, 22, kClickRight);
  EXPECT_EQ(v.scroll_y, 0);
}

TEST(ScrollRules, AStructogramThatFitsDoesNotScroll) {
  for (int field = 21; field <= 32; ++field) {
    ScrollView v{0, 0, 579, 408, 300, 200};
    EXPECT_FALSE(field <= 28 ? apply_scroll_step(v, field, kClickLeft) : apply_scroll_jump(v, field)) << field;
  }
}

TEST(ScrollRules, CornerJumps) {
  struct Case {
    int field, x, y;
  };
  // The bottom jump stops at 1500 - 408 + 3 = 1095, short of the 1401 that single steps may reach.
  for (const Case& c : {Case{30, 1424, 1095}, Case{31, 1424, 0}, Case{32, 0, 1095}, Case{29, 0, 0}}) {
    ScrollView v = big();
    // Starting away from 0, 0 makes the jump of field 29 a change as well.
    v.scroll_x = 7;
    v.scroll_y = 9;
    EXPECT_TRUE(apply_scroll_jump(v, c.field));
    EXPECT_EQ(v.scroll_x, c.x) << c.field;
    EXPECT_EQ(v.scroll_y, c.y) << c.field;  // the bottom corners: the end at the bottom of the work area
  }
}

}  // namespace
}  // namespace tavo
