/*
 * Checks the input logic that needs no screen: telling clicks, holds and double clicks apart,
 * finding the field under a point and turning BIOS key words into key codes. The classifier is fed
 * button states over a made-up timeline, so its time limits can be tested to the exact tick.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "ui/events/fields.h"
#include "ui/events/press_classifier.h"

namespace tavo {
namespace {

// Buttons from tick t on: {t, buttons}; the press itself is at tick 0 with the
// first entry's buttons. Polled once a tick, as a wait on the tick counter does.
int classify(const std::vector<std::pair<int, int>>& timeline, int hold = 3, int dbl = 3) {
  // Entries must be in ascending order of ticks, and the last one holds for good. The buttons are
  // bits: 1 left, 2 right, 4 middle, so 3 is left and right together.
  PressClassifier c(timeline.front().second, 0, hold, dbl);
  std::size_t at = 0;
  for (int t = 0; t < 1000; ++t) {
    while (at + 1 < timeline.size() && timeline[at + 1].first <= t) ++at;
    if (c.feed(t, timeline[at].second)) return c.kind();
  }
  // Still undecided after 1000 ticks; no expected kind in these tests relies on it.
  return -1;
}

struct Case {
  const char* what;
  std::vector<std::pair<int, int>> timeline;
  int kind;
};

TEST(PressClassifier, KindsOfEachButton) {
  // With both limits at 3, a release at tick 3 is still a click. In "second press too late" the
  // gap is 6 - 1 = 5 ticks, so the first click is reported alone.
  const std::vector<Case> cases = {
      {"click left", {{0, 1}, {1, 0}}, kClickLeft},
      {"click right", {{0, 2}, {2, 0}}, kClickRight},
      {"click middle", {{0, 4}, {1, 0}}, kClickMiddle},
      {"released at the limit is still a click", {{0, 1}, {3, 0}}, kClickLeft},
      {"hold left", {{0, 1}, {10, 0}}, kHoldLeft},
      {"hold right", {{0, 2}}, kHoldRight},
      {"hold middle", {{0, 4}}, kHoldMiddle},
      {"double click left", {{0, 1}, {1, 0}, {2, 1}, {3, 0}}, kDoubleClickLeft},
      {"double click right", {{0, 2}, {1, 0}, {3, 2}, {4, 0}}, kDoubleClickRight},
      {"double click middle", {{0, 4}, {1, 0}, {2, 4}, {3, 0}}, kDoubleClickMiddle},
      {"double press left", {{0, 1}, {1, 0}, {2, 1}}, kDoublePressLeft},
      {"double press right", {{0, 2}, {1, 0}, {2, 2}, {9, 0}}, kDoublePressRight},
      {"second press too late", {{0, 1}, {1, 0}, {6, 1}, {7, 0}}, kClickLeft},
      {"right added while left held: hold middle", {{0, 1}, {1, 3}}, kHoldMiddle},
      {"right added, both released: click middle", {{0, 1}, {1, 3}, {2, 0}}, kClickMiddle},
      {"chord pressed at once: click middle", {{0, 3}, {1, 0}}, kClickMiddle},
      {"left and middle: nothing", {{0, 1}, {1, 5}, {2, 0}}, kKeyOrNothing},
      {"right lifted first counts the chord", {{0, 3}, {1, 1}, {2, 0}}, kClickMiddle},
  };
  for (const Case& c : cases) EXPECT_EQ(classify(c.timeline), c.kind) << c.what;
}

TEST(PressClassifier, LimitsComeFromTheSettings) {
  // A press of 5 ticks is a click with hold_ticks 7 and a hold with 3.
  EXPECT_EQ(classify({{0, 1}, {5, 0}}, 7, 3), kClickLeft);
  EXPECT_EQ(classify({{0, 1}, {5, 0}}, 3, 3), kHoldLeft);
  // A gap of 5 ticks joins two clicks only with double_click_ticks >= 5.
  EXPECT_EQ(classify({{0, 1}, {1, 0}, {6, 1}, {7, 0}}, 3, 7), kDoubleClickLeft);
  EXPECT_EQ(classify({{0, 1}, {1, 0}, {6, 1}, {7, 0}}, 3, 3), kClickLeft);
}

TEST(Fields, HitTestStopsAtTheEndMark) {
  FieldTable table;
  define_field(table, 1, 10, 10, 20, 20);
  define_field(table, 2, 0, 0, 100, 100);
  end_fields(table, 3);
  define_field(table, 4, 200, 200, 10, 10);
  // Both fields contain (10, 10) and the one defined first wins. Right and lower edges are
  // exclusive: 10 + 20 = 30 already belongs to field 2.
  EXPECT_EQ(hit_field(table, 10, 10), 1);
  EXPECT_EQ(hit_field(table, 29, 29), 1);
  EXPECT_EQ(hit_field(table, 30, 30), 2);
  EXPECT_EQ(hit_field(table, 100, 5), 0);
  EXPECT_EQ(hit_field(table, 205, 205), 0);  // beyond the end mark

  // An x of -1 works as an end mark itself, so field 2 is not reached although it contains the
  // point.
  FieldTable empty;
  define_field(empty, 1, -1, 0, 100, 100);
  define_field(empty, 2, 0, 0, 100, 100);
  EXPECT_EQ(hit_field(empty, 5, 5), 0);
}

TEST(KeyCodes, EnterCharactersAndExtendedKeys) {
  // Enter has its own code. Otherwise a character gives its negated low byte, 0x41 = 65 to -65.
  // With a low byte of 0 or 0xE0 the high byte counts, offset by 1000: 0x3B = 59 gives -1059.
  EXPECT_EQ(key_code_of_bios(0x1C0D), -1);
  EXPECT_EQ(key_code_of_bios(0x1E41), -65);
  EXPECT_EQ(key_code_of_bios(0x3B00), -1059);
  EXPECT_EQ(key_code_of_bios(0x4BE0), -1075);
  EXPECT_EQ(key_code_of_bios(0x0084), -132);
}

}  // namespace
}  // namespace tavo
