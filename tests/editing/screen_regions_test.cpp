/*
 * Checks the geometry that turns a mouse position into a field number. For three screen sizes the
 * field table is built from the metrics, probed at points in the symbol column, the command row
 * and the work area, and compared with the places where buttons are drawn. A second test pins the
 * exact work area of the largest height.
 */
#include "editing/screen_regions.h"

#include <gtest/gtest.h>

#include "render/window/editor_window.h"

namespace tavo {
namespace {

TEST(ScreenRegions, TheFieldTableOfTheMainScreen) {
  // The pairs are the largest coordinates, not the sizes: 639, 479 means 640 by 480 pixels.
  for (const auto& [mx, my] : {std::pair{639, 479}, std::pair{639, 349}, std::pair{719, 347}}) {
    const ScreenMetrics m = screen_metrics(mx, my);
    const FieldTable t = main_screen_fields(m);
    // The symbol column, the command row with its empty place at k = 1.
    EXPECT_EQ(hit_field(t, 3, 3), 1);
    // Symbol buttons follow every 37 pixels from 3, so the ninth begins at 3 + 296 = 299 and y =
    // 330 is 31 pixels into it.
    EXPECT_EQ(hit_field(t, 34, 3 + 37 * 8 + 31), 9);
    EXPECT_EQ(hit_field(t, 41, my - 36), 10);
    EXPECT_EQ(hit_field(t, 40 + 43 + 5, my - 30), 0);
    EXPECT_EQ(hit_field(t, 40 + 43 * 9 + 31, my - 5), 18);
    EXPECT_EQ(hit_field(t, m.work_x + 100, m.work_y + 100), 19);
    EXPECT_EQ(hit_field(t, 60, 3), 20);
    EXPECT_EQ(t.entries[33].x, -99);
    EXPECT_EQ(t.entries[33].y, -99);
    // Every scroll and corner button is drawn where its field is.
    for (int field = 21; field <= 32; ++field) {
      ButtonPlace place;
      // Fatal, so that a place left unfilled is not compared.
      ASSERT_TRUE(button_of_field(m, field, place));
      EXPECT_EQ(t.entries[static_cast<std::size_t>(field)].x, place.x) << field;
      EXPECT_EQ(t.entries[static_cast<std::size_t>(field)].y, place.y) << field;
      EXPECT_EQ(hit_field(t, place.x + 7, place.y + 7), field) << field;
    }
  }
}

TEST(ScreenRegions, TheWorkAreaInsideTheFrame) {
  const ScreenMetrics m = screen_metrics(639, 479);
  EXPECT_EQ(m.work_x, 55);
  EXPECT_EQ(m.work_y, 16);
  EXPECT_EQ(m.work_w, 579);
  EXPECT_EQ(m.work_h, 408);
  EXPECT_EQ(m.frame_w, 595);
  EXPECT_EQ(m.frame_h, 438);
  EXPECT_EQ(m.row_y, 443);
}

}  // namespace
}  // namespace tavo
