/*
 * Checks the emulated mouse driver, which draws its cursor into the framebuffer and has to put the
 * covered pixels back when it hides. Program calls (mouse_driver_...) and host input
 * (mouse_host_...) act on the same mouse state in the Pc. The fixture paints a pattern, copies it
 * and then resets the driver, which leaves the cursor hidden; comparing the screen with the copy
 * reveals drawn or wrongly restored pixels.
 */
#include <gtest/gtest.h>

#include "io_fixture.h"

namespace tavo {
namespace {

using testing::ScreenPc;

class MouseDriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    s.fill_pattern();
    // Copied before the reset, so that anything the reset itself drew would show up as a
    // difference.
    original = s.graphics.screen.pixels;
    int buttons = 0;
    ASSERT_EQ(mouse_driver_reset(s.pc, buttons), 0xFFFF);
    EXPECT_EQ(buttons, 3);
  }
  bool screen_is_original() const { return s.graphics.screen.pixels == original; }
  int pixels_changed() const {
    int n = 0;
    for (std::size_t i = 0; i < original.size(); ++i) n += s.graphics.screen.pixels[i] != original[i];
    return n;
  }

  ScreenPc s;
  std::vector<std::uint8_t> original;
};

TEST_F(MouseDriverTest, ResetCentresHidesAndSpansTheScreen) {
  const MouseStatus st = mouse_driver_state(s.pc);
  EXPECT_EQ(st.x, 320);
  EXPECT_EQ(st.y, 240);
  EXPECT_EQ(st.buttons, 0u);
  EXPECT_FALSE(mouse_cursor_shown(s.pc));
  // Positions outside the screen are clamped to its edges, not refused: 5000 becomes 639 and -20
  // becomes 0.
  mouse_driver_set_position(s.pc, 5000, -20);
  EXPECT_EQ(mouse_driver_state(s.pc).x, 639);
  EXPECT_EQ(mouse_driver_state(s.pc).y, 0);
  EXPECT_TRUE(screen_is_original());
}

TEST_F(MouseDriverTest, ShowAndHideAreCountedAndHidingRestoresExactly) {
  mouse_driver_show(s.pc);
  EXPECT_TRUE(mouse_cursor_shown(s.pc));
  // Just a lower limit, since an arrow pixel may happen to have the colour of the pattern beneath
  // it.
  EXPECT_GT(pixels_changed(), 20);
  mouse_driver_hide(s.pc);
  // The count goes from 0 to -2, so two shows are needed before the cursor returns. The cursor is
  // visible only at 0.
  mouse_driver_hide(s.pc);
  EXPECT_TRUE(screen_is_original());
  mouse_driver_show(s.pc);  // count -1: still hidden
  EXPECT_FALSE(mouse_cursor_shown(s.pc));
  EXPECT_TRUE(screen_is_original());
  mouse_driver_show(s.pc);
  EXPECT_TRUE(mouse_cursor_shown(s.pc));
  mouse_driver_show(s.pc);  // shows never go above 0: one hide suffices
  mouse_driver_hide(s.pc);
  EXPECT_FALSE(mouse_cursor_shown(s.pc));
  EXPECT_TRUE(screen_is_original());
}

TEST_F(MouseDriverTest, PixelReadsSeeTheArrowWithOutlineAndWhiteInterior) {
  // A plain 7 differs from both the black outline and the white interior, which makes all three
  // distinguishable.
  s.fill(7);
  mouse_driver_set_position(s.pc, 100, 50);
  mouse_driver_show(s.pc);
  EXPECT_EQ(s.at(100, 50), 0);   // hot spot 0,0: the outline tip
  EXPECT_EQ(s.at(101, 53), 15);  // interior
  EXPECT_EQ(s.at(110, 50), 7);   // beside the arrow the screen shows through
  EXPECT_EQ(s.at(99, 50), 7);
}

TEST_F(MouseDriverTest, MasksAndHotSpotPlaceTheShape) {
  MouseCursorShape shape;
  shape.hot_x = 5;
  shape.hot_y = 3;
  // The screen mask is ANDed first and the cursor mask XORed after it, so all ones with all zeros
  // leaves the picture unchanged. Bit 15 is the leftmost pixel of a row.
  shape.screen_mask.fill(0xFFFF);
  shape.cursor_mask.fill(0);
  shape.cursor_mask[0] = 0x8000;  // XOR the top left pixel only
  shape.screen_mask[1] = 0x7FFF;  // AND the pixel below it to black
  mouse_driver_set_cursor(s.pc, shape);
  mouse_driver_set_position(s.pc, 200, 100);
  mouse_driver_show(s.pc);
  // The hot spot is subtracted from the position: 200 - 5 = 195 and 100 - 3 = 97. The pattern
  // holds 8 there, and 8 ^ 15 gives 7.
  EXPECT_EQ(s.at(195, 97), original[97 * 640 + 195] ^ 15);
  EXPECT_EQ(s.at(195, 98), 0);
  // Blackening a pixel that is already 0 changes nothing, hence the two possible counts.
  EXPECT_EQ(pixels_changed(), original[98 * 640 + 195] == 0 ? 1 : 2);
  mouse_driver_hide(s.pc);
  EXPECT_TRUE(screen_is_original());
}

TEST_F(MouseDriverTest, MovingRedrawsAndClipsAtTheEdges) {
  mouse_driver_show(s.pc);
  // At (639, 479) a single pixel of the shape fits on the screen. Every move has to restore the
  // old place before drawing the new one, or the final comparison finds remains.
  for (const auto& [x, y] : {std::pair{639, 479}, std::pair{0, 0}, std::pair{630, 5}, std::pair{3, 470}}) {
    mouse_host_move(s.pc, x, y);
    const MouseStatus st = mouse_driver_state(s.pc);
    EXPECT_EQ(st.x, x);
    EXPECT_EQ(st.y, y);
  }
  mouse_driver_hide(s.pc);
  EXPECT_TRUE(screen_is_original());
}

TEST_F(MouseDriverTest, RangesClampTheHostPointer) {
  // The limits may come in either order: 300, 100 means 100 to 300, so the host's 10 becomes 100.
  mouse_driver_set_x_range(s.pc, 300, 100);
  mouse_driver_set_y_range(s.pc, 50, 60);
  mouse_host_move(s.pc, 10, 400);
  EXPECT_EQ(mouse_driver_state(s.pc).x, 100);
  EXPECT_EQ(mouse_driver_state(s.pc).y, 60);
  mouse_host_move(s.pc, 250, 55);
  EXPECT_EQ(mouse_driver_state(s.pc).x, 250);
  EXPECT_EQ(mouse_driver_state(s.pc).y, 55);
}

TEST_F(MouseDriverTest, MotionCountersCountMickeysByTheRatio) {
  // The counters follow the host pointer, which starts from 0, and not the driver position the
  // reset centred at (320, 240). Reading them sets them back to zero.
  mouse_host_move(s.pc, 10, 10);
  int dx = 0, dy = 0;
  mouse_driver_read_motion(s.pc, dx, dy);
  EXPECT_EQ(dx, 10);  // 8 mickeys per 8 pixels across
  EXPECT_EQ(dy, 20);  // 16 per 8 pixels down
  mouse_driver_read_motion(s.pc, dx, dy);
  EXPECT_EQ(dx, 0);
  EXPECT_EQ(dy, 0);
  mouse_driver_set_ratio(s.pc, 8, 6);
  // The two moves add up until the next read: 10 to 2 across is -8, and 10 to 18 down is 8 * 6 / 8
  // = 6.
  mouse_host_move(s.pc, 6, 14);
  mouse_host_move(s.pc, 2, 18);
  mouse_driver_read_motion(s.pc, dx, dy);
  EXPECT_EQ(dx, -8);
  EXPECT_EQ(dy, 6);  // 8 pixels at 6 per 8
}

TEST_F(MouseDriverTest, ButtonsAreRawBits) {
  mouse_host_buttons(s.pc, kMouseLeft | kMouseRight);
  EXPECT_EQ(mouse_driver_state(s.pc).buttons, 3u);
  // A new button state replaces the old one, so left and right are gone and just bit 2 remains.
  mouse_host_buttons(s.pc, kMouseMiddle);
  EXPECT_EQ(mouse_driver_state(s.pc).buttons, 4u);
}

// The start check: with the cursor shown, some of the 11 pixels on the
// diagonal below-left of the position are not black.
bool start_check_sees_cursor(ScreenPc& s) {
  // Needs a black screen and a cursor hidden by a single count, as after a reset; other ink on the
  // diagonal would pass for the cursor. The closing hide restores both conditions.
  mouse_driver_show(s.pc);
  const MouseStatus st = mouse_driver_state(s.pc);
  bool seen = false;
  for (int i = 0; i <= 10; ++i) seen = seen || s.at(st.x + i, st.y + 10 - i) != 0;
  mouse_driver_hide(s.pc);
  return seen;
}

TEST(MouseKnobs, AbsentDriverAndMissingGraphicsCursor) {
  ScreenPc absent;
  absent.pc.mouse.installed = false;
  // Starts at 9 so that the 0 expected below must have been written by the reset.
  int buttons = 9;
  EXPECT_EQ(mouse_driver_reset(absent.pc, buttons), 0);
  EXPECT_EQ(buttons, 0);
  EXPECT_FALSE(mouse_driver_installed(absent.pc));

  ScreenPc normal;
  mouse_driver_reset(normal.pc, buttons);
  EXPECT_TRUE(start_check_sees_cursor(normal));

  ScreenPc nocursor;
  // The driver still reports itself as installed here; it just draws nothing in graphics mode.
  nocursor.pc.mouse.graphics_cursor = false;
  EXPECT_EQ(mouse_driver_reset(nocursor.pc, buttons), 0xFFFF);
  EXPECT_FALSE(start_check_sees_cursor(nocursor));
}

TEST(MouseHercules, TheCursorNeedsVideoMode6AtTheReset) {
  ScreenPc s(720, 348, 1);
  int buttons = 0;
  EXPECT_EQ(bios_video_mode(s.pc), 7);
  mouse_driver_reset(s.pc, buttons);
  EXPECT_FALSE(start_check_sees_cursor(s));
  // The mode is examined during the reset, so the byte has to be written first and the reset
  // repeated.
  bios_write_video_mode(s.pc, 6);
  mouse_driver_reset(s.pc, buttons);
  EXPECT_TRUE(start_check_sees_cursor(s));
  mouse_driver_show(s.pc);
  // The reset centres the pointer at (360, 174), so this pixel lies inside the arrow.
  EXPECT_EQ(s.at(361, 176), 1);  // white in two colours is 1
}

TEST(MouseModeChange, ANewScreenDropsTheSavedPicture) {
  ScreenPc s;
  int buttons = 0;
  mouse_driver_reset(s.pc, buttons);
  mouse_driver_show(s.pc);
  // The cursor is still shown at this point, so the driver holds pixels saved from the old screen.
  // Hiding must not write them into the new, blank one.
  s.graphics.screen.resize(640, 350, 15);
  mouse_driver_hide(s.pc);
  for (const std::uint8_t p : s.graphics.screen.pixels) ASSERT_EQ(p, 0);
}

}  // namespace
}  // namespace tavo
