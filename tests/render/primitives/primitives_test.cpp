// The drawing primitives and the fast layer: the direct paths against the
// driver path, inline pixel checks and reviewed golden pictures.
#include <gtest/gtest.h>

#include <array>

#include "platform/graphics/font8x8.h"
#include "render/primitives/primitives.h"
#include "support/golden_image.h"

namespace tavo {
namespace {

const std::string kDrivers = TAVO_BIN_DIR;

// After start, out.platform leads to the g beside it: drawing goes through out and the tests read
// the pixels from g. A started Screen has to stay where it is, as a copy's out would still draw
// into the first g.
struct Screen {
  Graphics g;
  GraphicsOutput out;
};

// Starts a shipped driver mode; the layer chooses its output mode.
void start(Screen& s, int driver, int mode) {
  const int result = start_graphics_output(s.out, s.g, driver, mode, kDrivers);
  // A fatal assertion ends only this function, so after a failed start the calling test carries
  // on; the failure is still recorded.
  ASSERT_EQ(result, grOk);
}

// Two icon planes: the first a 12 x 10 block at (4, 3), the second a diagonal.
std::array<std::uint8_t, 256> sample_icon() {
  // Two planes of 32 rows with 4 bytes a row; the lowest bit of a byte is its leftmost pixel. Row
  // 3, column 4 of plane 0 is byte 3 * 4 = 12, bit 4; row 8, column 10 of plane 1 is byte 128 + 32
  // + 1 = 161, bit 2.
  std::array<std::uint8_t, 256> icon{};
  auto set = [&](int plane, int row, int col) {
    icon[static_cast<std::size_t>(plane * 128 + row * 4 + col / 8)] |= static_cast<std::uint8_t>(1u << (col % 8));
  };
  for (int r = 3; r < 13; ++r)
    for (int c = 4; c < 16; ++c) set(0, r, c);
  // Integer division puts two pixels in a row, from column 10 in row 8 to column 29 in row 17. The
  // first six lie on the block, which gives pixels set in both planes.
  for (int i = 0; i < 20; ++i) set(1, 8 + i / 2, 10 + i);
  return icon;
}

// A screenful of everything the primitives draw.
void draw_sampler(GraphicsOutput& out) {
  // Colour, text, line and view port settings carry over from one step to the next, so a step
  // added here has to put back what later steps rely on.
  Graphics& g = *out.platform;
  set_fill_style(g, kSolidFill, 7);
  fill_rect(out, 0, 0, 200, 150);
  set_draw_colour(out, 1);
  draw_rect(out, 2, 2, 196, 146);
  for (int style = 0; style <= 6; ++style)
    draw_frame_box(out, 8 + 27 * style, 20, 22, 18, style == 1 ? "T1" : "", style, 4, 15);
  draw_bevel_box(out, 8, 50, 40, 70, false, 0, 7);
  draw_bevel_box(out, 48, 50, 80, 70, true, 0, 9);
  draw_group_box(out, 90, 55, 100, 30, "Grp", 0x70, 1);
  const auto icon = sample_icon();
  draw_icon_shadow(out, icon, 12, 84, 0, 4);
  draw_icon(out, icon, 8, 80, 14, 2);
  draw_mono_icon(out, icon, 48, 80, 5);
  mark_icon_rows(out, icon, 48, 80);
  set_draw_colour(out, 0);
  set_text_background(out, 11);
  text_out(out, 90, 95, "Ab\x84\xE1\xC9");
  set_text_background(out, kTextBackgroundNone);
  set_text_style(out, 0, kVertDir, 1);
  text_out(out, 180, 95, "Up");
  set_text_style(out, 0, kHorizDir, 1);
  line(out, 90, 110, 170, 140);
  line(out, 170, 110, 90, 140);
  set_line_style(g, kDottedLn, 0, kNormWidth);
  hline(out, 90, 145, 100);
  set_line_style(g, kSolidLn, 0, kNormWidth);
  // XOR makes the result depend on the crossing lines already on the screen. Copy mode must be
  // back before the clipped lines are drawn.
  set_write_mode(g, kXorPut);
  set_draw_colour(out, 15);
  rect(out, 85, 105, 30, 20);
  set_write_mode(g, kCopyPut);
  // The port is 41 pixels wide and 31 high. Both lines begin 10 pixels before it and run past its
  // far edge, and the text needs 32 pixels from 30 on, so clipping happens on all four sides.
  set_view_port(out, 150, 10, 190, 40, true);
  set_draw_colour(out, 2);
  hline(out, -10, 5, 100);
  vline(out, 5, -10, 100);
  text_out(out, 30, 20, "clip");
  set_view_port(out, 0, 0, get_max_x(g), get_max_y(g), true);
}

TEST(FastLayer, ChoosesTheOutputModeByDriver) {
  struct Case {
    int driver, mode;
    OutputMode expected;
  };
  const Case cases[] = {
      {kVga, kVgaHi, OutputMode::kEgaVgaDirect},  {kVga, kVgaSuper, OutputMode::kEgaVgaDirect},
      {kEga, kEgaHi, OutputMode::kEgaVgaDirect},  {kHercMono, kHercMonoHi, OutputMode::kHerculesDirect},
  };
  for (const Case& c : cases) {
    Screen s;
    start(s, c.driver, c.mode);
    EXPECT_EQ(s.out.mode, c.expected) << c.driver << "/" << c.mode;
    EXPECT_EQ(s.out.view.x2, get_max_x(s.g));
  }
  // Called without start, which asserts grOk; a refused mode leaves the output on the driver path.
  Screen failed;
  int driver = kVga, mode = 3;
  EXPECT_EQ(start_graphics_output(failed.out, failed.g, driver, mode, kDrivers), grInvalidMode);
  EXPECT_EQ(failed.out.mode, OutputMode::kPlatform);
}

TEST(FastLayer, DirectAndDriverPathsDrawAlike) {
  for (auto [driver, mode] : {std::pair{kVga, kVgaHi}, std::pair{kHercMono, kHercMonoHi}}) {
    Screen direct, platform;
    start(direct, driver, mode);
    start(platform, driver, mode);
    // Without this check both screens could be on the driver path and the comparison would prove
    // nothing.
    ASSERT_NE(direct.out.mode, OutputMode::kPlatform);
    force_output_mode(platform.out, OutputMode::kPlatform);
    draw_sampler(direct.out);
    draw_sampler(platform.out);
    int differing = 0;
    for (std::size_t i = 0; i < direct.g.screen.pixels.size(); ++i)
      differing += direct.g.screen.pixels[i] != platform.g.screen.pixels[i];
    EXPECT_EQ(differing, 0) << "driver " << driver;
  }
}

TEST(FastLayer, HerculesWithoutGraftablDrawsUpperCodesThroughTheDriver) {
  // The flag belongs to no screen. It is cleared for both starts and set again straight after
  // them, so that later tests start with the table present.
  set_graphics_character_table_present(false);
  Screen direct, platform;
  start(direct, kHercMono, kHercMonoHi);
  start(platform, kHercMono, kHercMonoHi);
  set_graphics_character_table_present(true);
  EXPECT_EQ(direct.out.upper_char_table, nullptr);
  force_output_mode(platform.out, OutputMode::kPlatform);
  for (Screen* s : {&direct, &platform}) {
    set_text_background(s->out, 0);
    text_out(s->out, 3, 5, "a\x84\x94z");
  }
  EXPECT_EQ(direct.g.screen.pixels, platform.g.screen.pixels);
}

TEST(FastLayer, TextBackgroundAndColours) {
  Screen s;
  start(s, kVga, kVgaHi);
  set_draw_colour(s.out, 0x1E);
  EXPECT_EQ(get_draw_colour(s.out), 14);
  set_text_background(s.out, 4);
  // A space sets no pixels, so its 8 x 8 cell shows the background alone: (7, 7) is the last pixel
  // of the cell and (8, 0) lies just beyond it.
  text_out(s.out, 0, 0, " ");
  EXPECT_EQ(s.g.screen.get(7, 7), 4);
  EXPECT_EQ(s.g.screen.get(8, 0), 0);
  set_text_background(s.out, 255);
  text_out(s.out, 0, 0, " ");
  EXPECT_EQ(s.g.screen.get(7, 7), 4) << "255 leaves the background";
}

TEST(Primitives, Shades) {
  EXPECT_EQ(light_shade(7), 15);
  EXPECT_EQ(dark_shade(7), 8);
  EXPECT_EQ(light_shade(9), 15);
  EXPECT_EQ(dark_shade(9), 1);
  EXPECT_EQ(light_shade(0), 8);
  EXPECT_EQ(dark_shade(0), 8);
}

TEST(Primitives, BevelBoxEdges) {
  for (bool pressed : {false, true}) {
    Screen s;
    start(s, kVga, kVgaHi);
    // The numbers are two corners, both included: the outline runs on x = 10 and 20 and y = 10 and
    // 16, the bevel one pixel further in.
    draw_bevel_box(s.out, 10, 10, 20, 16, pressed, 1, 7);
    const int lower = pressed ? 15 : 8, upper = pressed ? 8 : 15;
    EXPECT_EQ(s.g.screen.get(10, 10), 1);
    EXPECT_EQ(s.g.screen.get(20, 16), 1);
    EXPECT_EQ(s.g.screen.get(19, 12), lower);  // right edge
    EXPECT_EQ(s.g.screen.get(15, 15), lower);  // bottom edge
    EXPECT_EQ(s.g.screen.get(11, 13), upper);  // left edge
    EXPECT_EQ(s.g.screen.get(15, 11), upper);  // top edge
    // The left and bottom edges meet in this pixel, and it takes the left edge's shade in both
    // states.
    EXPECT_EQ(s.g.screen.get(11, 15), upper) << "the light edge starts at the bottom left";
    EXPECT_EQ(s.g.screen.get(15, 13), 0);
  }
}

TEST(Primitives, FrameBoxStyles) {
  struct Case {
    int style;
    const char* column;  // pixels x = 10 .. 14 on the middle row; the box starts at 11
  };
  // The second character is the box's own edge at x = 11. Style 3 also draws one pixel outside it,
  // and styles 4 to 6 leave a gap between their lines.
  const Case cases[] = {{0, "....."}, {1, ".4..."}, {2, ".44.."}, {3, "444.."}, {4, ".4.4."}, {5, ".4.44"}, {6, ".44.4"}};
  for (const Case& c : cases) {
    Screen s;
    start(s, kVga, kVgaHi);
    draw_frame_box(s.out, 11, 20, 30, 20, "", c.style, 4, 15);
    std::string row;
    for (int x = 10; x <= 14; ++x) row += s.g.screen.get(x, 30) ? "0123456789ABCDEF"[s.g.screen.get(x, 30)] : '.';
    EXPECT_EQ(row, c.column) << "style " << c.style;
  }
}

TEST(Primitives, FrameBoxTitleCentringAndStyleZero) {
  Screen s;
  start(s, kVga, kVgaHi);
  draw_frame_box(s.out, -1, -1, 101, 41, "Hi", 0, 4, 15);
  for (std::uint8_t p : s.g.screen.pixels) ASSERT_EQ(p, 0) << "style 0 draws nothing, not even the title";
  draw_frame_box(s.out, -1, -1, 101, 41, "Hi", 1, 4, 15);
  // x = (639 - 101) div 2 = 269, y = (479 - 41) div 2 = 219.
  EXPECT_EQ(s.g.screen.get(269, 219), 4);
  EXPECT_EQ(s.g.screen.get(268, 219), 0);
  EXPECT_EQ(s.g.screen.get(269, 211), 4) << "title strip from y - 8";
  // The strip is as wide as the box: 269 + 101 - 1 = 369 is its last column.
  EXPECT_EQ(s.g.screen.get(369, 211), 4);
  EXPECT_EQ(s.g.screen.get(269, 210), 0);
  // The title at x + (101 - 16) / 2 = 311, y - 7: the H's left stem.
  EXPECT_EQ(s.g.screen.get(311, 212), 15);
}

TEST(Primitives, IconPlanesShadowAndMarks) {
  Screen s;
  start(s, kVga, kVgaHi);
  const auto icon = sample_icon();
  draw_icon(s.out, icon, 100, 100, 14, 2);
  EXPECT_EQ(s.g.screen.get(104, 103), 14);
  EXPECT_EQ(s.g.screen.get(110, 108), 2) << "both planes set: colour 2";
  EXPECT_EQ(s.g.screen.get(120, 113), 2) << "second plane only";
  EXPECT_EQ(s.g.screen.get(103, 103), 0);

  Screen shadow;
  start(shadow, kVga, kVgaHi);
  // The block's shadow spans x 8 to 19 and y 7 to 16, the block of an icon at (0, 0) x 4 to 15 and
  // y 3 to 12. Pixels in both are left out, although no icon is drawn here.
  draw_icon_shadow(shadow.out, icon, 4, 4, 8, 4);
  EXPECT_EQ(shadow.g.screen.get(8, 7), 0) << "covered by the icon at (0, 0)";
  EXPECT_EQ(shadow.g.screen.get(18, 16), 8) << "right of the block";
  EXPECT_EQ(shadow.g.screen.get(8, 16), 8) << "below the block";

  set_fill_style(s.g, kSolidFill, 7);
  bar(s.g, 200, 200, 240, 240);
  // Taken after the bar, this is the state that the second marking has to bring back; over the bar
  // a mark shows as 7 ^ 8 = 15.
  const std::vector<std::uint8_t> before = s.g.screen.pixels;
  mark_icon_rows(s.out, icon, 200, 200);
  EXPECT_EQ(s.g.screen.get(204, 203), 7 ^ 8);
  EXPECT_EQ(s.g.screen.get(215, 203), 7 ^ 8);
  EXPECT_EQ(s.g.screen.get(216, 203), 7);
  EXPECT_EQ(s.g.screen.get(229, 17 + 200), 7 ^ 8) << "row 17 holds only the diagonal";
  EXPECT_EQ(s.g.write_mode, kCopyPut);
  mark_icon_rows(s.out, icon, 200, 200);
  EXPECT_EQ(s.g.screen.pixels, before) << "a second call removes the marks";
}

TEST(Primitives, GroupBoxTitleGap) {
  Screen s;
  start(s, kVga, kVgaHi);
  set_fill_style(s.g, kSolidFill, 7);
  bar(s.g, 0, 0, 200, 100);
  // 0x71 holds two colours: the low digit 1 draws the frame, the high digit 7 the stretch at the
  // title, from 10 + 16 = 26 up to 50.
  draw_group_box(s.out, 10, 20, 120, 50, "Ab", 0x71, 0);
  EXPECT_EQ(s.g.screen.get(10, 20), 1);
  EXPECT_EQ(s.g.screen.get(25, 20), 1);
  EXPECT_EQ(s.g.screen.get(26, 20), 7) << "the line under the title in the high bits";
  EXPECT_EQ(s.g.screen.get(50, 20), 7);
  EXPECT_EQ(s.g.screen.get(51, 20), 1);
}

TEST(Primitives, GoldenVga) {
  Screen s;
  start(s, kVga, kVgaHi);
  draw_sampler(s.out);
  // The sampler keeps within this area. A mistake that the direct and driver paths share passes
  // their comparison but shows against the stored picture.
  const Framebuffer sampler = test::area_of(s.g.screen, 0, 0, 200, 150);
  EXPECT_TRUE(test::matches_golden(sampler, TAVO_TEST_DATA_DIR, "primitives_vga"));
}

TEST(Primitives, GoldenHercules) {
  Screen s;
  start(s, kHercMono, kHercMonoHi);
  draw_sampler(s.out);
  const Framebuffer sampler = test::area_of(s.g.screen, 0, 0, 200, 150);
  EXPECT_TRUE(test::matches_golden(sampler, TAVO_TEST_DATA_DIR, "primitives_herc"));
}

}  // namespace
}  // namespace tavo
