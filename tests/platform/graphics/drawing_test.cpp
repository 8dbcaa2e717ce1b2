// Lines, view ports, write modes, fills, polygons, flood fill and ellipses,
// asserted as small pixel pictures.
#include <gtest/gtest.h>

#include "graphics_fixture.h"

namespace tavo {
namespace {

using test::ink_box;
using test::picture;

// Draws small figures on a screen of 16 by 12 pixels and compares them with pictures in text,
// where a dot is colour 0, a digit is the pixel's colour and a bar ends a row. Colour, line style,
// fill style, write mode and view port live in the Graphics object and stay until changed, so each
// test sets them before it draws and resets what a later step must not inherit. Refused settings
// are seen through graph_result and by reading back the old values. The ellipse and colour tests
// start screens of their own, as their results depend on the screen's shape and number of colours.
class Drawing : public ::testing::Test {
 protected:
  void SetUp() override { test::start_small_screen(g, 16, 12); }
  Graphics g;
};

TEST_F(Drawing, ViewPortMovesAndClips) {
  // The port covers x 2 to 5 and y 2 to 4, both ends included. Coordinates count from its corner:
  // y = 1 is screen row 3, and the line from -5 to 20 is cut to the port's four columns.
  set_view_port(g, 2, 2, 5, 4, true);
  set_colour(g, 1);
  line(g, -5, 1, 20, 1);
  EXPECT_EQ(picture(g, 0, 2, 8, 3), "........|..1111..|........");
  put_pixel(g, 0, 0, 2);
  put_pixel(g, -1, 0, 2);
  EXPECT_EQ(get_pixel(g, 0, 0), 2);
  // Port position (-1, 0) is screen pixel (1, 2), which has to stay empty.
  EXPECT_EQ(g.screen.get(1, 2), 0);

  // Without clipping the origin still moves: x from -2 to 10 becomes 0 to 12, thirteen pixels, on
  // row 5 below the port.
  set_view_port(g, 2, 2, 5, 4, false);
  line(g, -2, 3, 10, 3);
  EXPECT_EQ(picture(g, 0, 5, 16, 1), "1111111111111...");
}

TEST_F(Drawing, InvalidViewPortIsRefused) {
  // The first port has its left edge right of its right edge, the second ends at x = 16 where the
  // last column is 15. Neither replaces the full-screen port.
  set_view_port(g, 3, 3, 2, 8, true);
  EXPECT_EQ(graph_result(g), grError);
  set_view_port(g, 0, 0, 16, 5, true);
  EXPECT_EQ(graph_result(g), grError);
  const ViewPortSettings v = get_view_settings(g);
  EXPECT_EQ(v.x2, 15);
  EXPECT_EQ(v.y2, 11);
}

TEST_F(Drawing, ClearViewPortClearsOnlyThePort) {
  set_fill_style(g, kSolidFill, 3);
  bar(g, 0, 0, 15, 11);
  set_view_port(g, 1, 1, 3, 2, true);
  // Moves the current position away from the corner, so that the 0 read at the end shows that
  // clearing the port resets it.
  move_to(g, 5, 5);
  clear_view_port(g);
  EXPECT_EQ(picture(g, 0, 0, 5, 4), "33333|3...3|3...3|33333");
  EXPECT_EQ(get_x(g), 0);
}

TEST_F(Drawing, XorLinesAndRectanglesUndoThemselves) {
  set_fill_style(g, kSolidFill, 5);
  bar(g, 0, 0, 7, 11);
  set_write_mode(g, kXorPut);
  set_colour(g, 3);
  rectangle(g, 2, 2, 12, 8);
  // Drawing 3 over 5 gives 5 xor 3 = 6, and over the empty screen 3. A corner drawn by two sides
  // would be back at 5, so each corner may be touched once.
  EXPECT_EQ(picture(g, 0, 2, 14, 1), "5566666633333.");
  EXPECT_EQ(g.screen.get(2, 8), 6);  // corners once
  rectangle(g, 2, 2, 12, 8);
  line(g, 0, 0, 15, 11);
  line(g, 0, 0, 15, 11);
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 16; ++x) ASSERT_EQ(g.screen.get(x, y), x < 8 ? 5 : 0) << x << "," << y;
}

TEST_F(Drawing, LineStylesAndThickness) {
  set_colour(g, 1);
  set_line_style(g, kDottedLn, 0, kNormWidth);
  line(g, 0, 0, 15, 0);
  // The 16 bits are used from the highest down: A000 begins with 1010, so pixels 0 and 2 are set
  // and the rest stay empty.
  set_line_style(g, kUserBitLn, 0xA000, kNormWidth);
  line(g, 0, 2, 15, 2);
  set_line_style(g, kSolidLn, 0, kThickWidth);
  // A thick line gains one pixel on either side across its direction and none at its ends: rows 5
  // to 7 here, columns 12 to 14 for the upright one.
  line(g, 2, 6, 9, 6);
  line(g, 13, 4, 13, 8);
  EXPECT_EQ(picture(g, 0, 0, 16, 10),
            "11..11..11..11..|"
            "................|"
            "1.1.............|"
            "................|"
            "............111.|"
            "..11111111..111.|"
            "..11111111..111.|"
            "..11111111..111.|"
            "............111.|"
            "................");
  set_line_style(g, kSolidLn, 0, 2);
  EXPECT_EQ(graph_result(g), grError);
  EXPECT_EQ(get_line_settings(g).thickness, kThickWidth);
}

TEST_F(Drawing, DiagonalLineIsTheSameBothWays) {
  set_colour(g, 1);
  // The line falls 3 rows over 8 columns. At x = 5 the exact height is 2.5, a tie, and this
  // direction takes row 2.
  line(g, 1, 1, 9, 4);
  const std::string forward = picture(g, 0, 0, 12, 6);
  EXPECT_EQ(forward,
            "............|"
            ".11.........|"
            "...111......|"
            "......11....|"
            "........11..|"
            "............");
  clear_device(g);
  line(g, 9, 4, 1, 1);
  // The reverse run may choose the other pixel at a tie, but covers the same columns.
  EXPECT_EQ(ink_box(g), (test::Box{1, 1, 9, 4}));
}

TEST_F(Drawing, CurrentPositionFollowsLineTo) {
  set_colour(g, 2);
  // line_to starts at the current position and moves it to (4, 1); line_rel then adds (0, 2) and
  // ends at (4, 3).
  move_to(g, 1, 1);
  line_to(g, 4, 1);
  line_rel(g, 0, 2);
  EXPECT_EQ(get_x(g), 4);
  EXPECT_EQ(get_y(g), 3);
  EXPECT_EQ(picture(g, 0, 0, 6, 4), "......|.2222.|....2.|....2.");
}

TEST_F(Drawing, FillStylesAreAlignedToTheScreen) {
  set_fill_style(g, kLineFill, 4);
  bar(g, 1, 0, 3, 5);
  EXPECT_EQ(picture(g, 0, 0, 5, 6), ".444.|.444.|.....|.....|.444.|.444.");
  // The row of the pattern is the screen y modulo 8, and the highest bit is the left pixel. Screen
  // row 3 uses byte 10 hex, whose bit is fourth from the left, so the bar starting at x = 8 gets
  // its pixel at x = 11.
  set_fill_pattern(g, {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01}, 9);
  EXPECT_EQ(get_fill_settings(g).pattern, kUserFill);
  bar(g, 8, 3, 15, 5);  // corners in any order work too
  EXPECT_EQ(picture(g, 8, 3, 8, 3), "...9....|....9...|.....9..");
  set_fill_style(g, kEmptyFill, 9);
  // An empty fill still writes: it puts colour 0 over the earlier bar and ignores the 9.
  bar(g, 3, 0, 1, 1);
  EXPECT_EQ(picture(g, 0, 0, 5, 2), ".....|.....");
  // The user pattern cannot be chosen here; it comes with its bytes through set_fill_pattern.
  set_fill_style(g, kUserFill, 1);
  EXPECT_EQ(graph_result(g), grError);
}

TEST_F(Drawing, FilledPolygonByTheEvenOddRule) {
  set_colour(g, 1);
  set_fill_style(g, kSolidFill, 2);
  // Points are x, y pairs. The last one is joined to the first, which draws the left side from (1,
  // 9) up to (1, 1).
  const int triangle[] = {1, 1, 9, 1, 1, 9};
  fill_poly(g, triangle);
  EXPECT_EQ(picture(g, 0, 0, 11, 10),
            "...........|"
            ".111111111.|"
            ".12222221..|"
            ".1222221...|"
            ".122221....|"
            ".12221.....|"
            ".1221......|"
            ".121.......|"
            ".11........|"
            ".1.........");
  clear_device(g);
  // A square with a square hole drawn as one outline: the hole stays empty.
  set_colour(g, 2);
  // The path closes the outer square, steps in to (2, 2), goes round the hole and returns along
  // the same step, so the two connecting edges cancel out. Row 4 crosses the outline at 0, 2, 6
  // and 8, which fills 0 to 2 and 6 to 8 and leaves x = 4 empty.
  const int ring[] = {0, 0, 8, 0, 8, 8, 0, 8, 0, 0, 2, 2, 6, 2, 6, 6, 2, 6, 2, 2};
  fill_poly(g, ring);
  EXPECT_EQ(g.screen.get(4, 4), 0);
  EXPECT_EQ(g.screen.get(1, 4), 2);
  EXPECT_EQ(g.screen.get(7, 4), 2);
}

TEST_F(Drawing, FloodFillStopsAtTheBorder) {
  set_colour(g, 1);
  rectangle(g, 1, 1, 6, 5);
  line(g, 3, 1, 3, 5);
  put_pixel(g, 5, 3, 7);  // other colours inside are filled over
  set_fill_style(g, kSolidFill, 4);
  // The seed lies right of the dividing line, so the left half at x = 2 stays empty. The last
  // argument is the border colour, the one colour that stops the fill.
  flood_fill(g, 4, 2, 1);
  EXPECT_EQ(picture(g, 0, 0, 8, 7),
            "........|"
            ".111111.|"
            ".1.1441.|"
            ".1.1441.|"
            ".1.1441.|"
            ".111111.|"
            "........");
  flood_fill(g, 1, 1, 1);  // on the border: nothing
  EXPECT_EQ(g.screen.get(2, 2), 0);
  // Outside the rectangle the fill runs to the screen (clip) edge.
  set_fill_style(g, kSolidFill, 9);
  flood_fill(g, 10, 10, 1);
  EXPECT_EQ(g.screen.get(0, 0), 9);
  EXPECT_EQ(g.screen.get(15, 11), 9);
  EXPECT_EQ(g.screen.get(2, 2), 0);
}

TEST_F(Drawing, FloodFillWithAPatternFillsTheWholeArea) {
  set_colour(g, 1);
  rectangle(g, 0, 0, 9, 9);
  // Pattern pixels look just like the border, so a fill that took its own pixels for the border
  // would stop early. The expected picture is a bar over the interior, which matches because
  // patterns are aligned to the screen.
  set_fill_style(g, kXHatchFill, 1);  // the pattern has the border colour
  flood_fill(g, 5, 5, 1);
  set_fill_style(g, kSolidFill, 1);
  Graphics expected;
  test::start_small_screen(expected, 16, 12);
  set_colour(expected, 1);
  rectangle(expected, 0, 0, 9, 9);
  set_fill_style(expected, kXHatchFill, 1);
  bar(expected, 1, 1, 8, 8);
  EXPECT_EQ(picture(g, 0, 0, 10, 10), picture(expected, 0, 0, 10, 10));
}

TEST_F(Drawing, FloodFillWithoutMemoryReportsIt) {
  set_fill_style(g, kSolidFill, 4);
  // Makes the next allocation from the budget fail. The -1 afterwards lifts this before the
  // checks, so that later allocations work again.
  heap_budget().fail_after(0);
  flood_fill(g, 4, 4, 1);
  heap_budget().fail_after(-1);
  EXPECT_EQ(graph_result(g), grNoFloodMem);
  EXPECT_EQ(g.screen.get(4, 4), 0);
}

TEST(Ellipses, CircleIsSymmetricAndAspectCorrected) {
  Graphics g;
  test::start_small_screen(g, 40, 30);  // 4:3 screen: square pixels
  set_colour(g, 1);
  circle(g, 20, 15, 10);
  EXPECT_EQ(ink_box(g), (test::Box{10, 5, 30, 25}));
  // Column x is mirrored at 20 to 40 - x. For x = 0 that is column 40, just off the screen, which
  // has to read as empty.
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) ASSERT_EQ(g.screen.get(x, y), g.screen.get(40 - x, y)) << x << "," << y;
  EXPECT_EQ(g.screen.get(20, 15), 0);

  Graphics wide;
  // On a 4:3 picture of 64 by 24 a pixel is twice as high as wide, so a radius of 20 becomes 10
  // rows: 12 - 10 = 2 to 22.
  test::start_small_screen(wide, 64, 24);  // pixels taller than wide: the y radius shrinks
  set_colour(wide, 1);
  circle(wide, 30, 12, 20);
  EXPECT_EQ(ink_box(wide), (test::Box{10, 2, 50, 22}));
}

TEST(Ellipses, ArcsKeepTheirAngles) {
  Graphics g;
  test::start_small_screen(g, 40, 30);
  set_colour(g, 1);
  // Angles run anticlockwise from the right: 0 to 90 is the upper right quarter, 180 to 360 the
  // lower half.
  arc(g, 20, 15, 0, 90, 8);
  EXPECT_EQ(ink_box(g), (test::Box{20, 7, 28, 15}));
  clear_device(g);
  ellipse(g, 20, 15, 180, 360, 10, 5);
  EXPECT_EQ(ink_box(g), (test::Box{10, 15, 30, 20}));
}

TEST(Ellipses, ThickAndFilledForms) {
  Graphics g;
  test::start_small_screen(g, 40, 30);
  set_colour(g, 1);
  set_line_style(g, kSolidLn, 0, kThickWidth);
  circle(g, 20, 15, 8);
  EXPECT_EQ(ink_box(g), (test::Box{11, 6, 29, 24}));
  // A thick outline of radius 8 covers the radii 7 to 9, which is x = 11 to 13 on the middle row.
  for (int x = 11; x <= 13; ++x) EXPECT_EQ(g.screen.get(x, 15), 1) << x;
  EXPECT_EQ(g.screen.get(14, 15), 0);

  clear_device(g);
  // clear_device leaves the line style alone, so the thin pen has to be set again.
  set_line_style(g, kSolidLn, 0, kNormWidth);
  set_fill_style(g, kSolidFill, 2);
  fill_ellipse(g, 20, 15, 6, 4);
  EXPECT_EQ(picture(g, 14, 15, 13, 1), "1222222222221");
  EXPECT_EQ(g.screen.get(20, 11), 1);
  EXPECT_EQ(g.screen.get(20, 12), 2);

  clear_device(g);
  pie_slice(g, 20, 15, 0, 90, 6);
  EXPECT_EQ(ink_box(g), (test::Box{20, 9, 26, 15}));
  // The two straight sides are part of the slice. This pixel is about 2.8 from the centre, inside
  // the radius of 6, and so has the fill colour.
  EXPECT_EQ(g.screen.get(22, 13), 2);
}

TEST(Colours, TwoColourModesAndTheBackground) {
  Graphics g;
  test::start_small_screen(g, 8, 4, 2);
  EXPECT_EQ(get_max_colour(g), 1);
  // With two colours any value but 0 is drawn as 1; 0 stays 0, so erasing still works.
  set_colour(g, 14);
  EXPECT_EQ(get_colour(g), 1);
  set_colour(g, 0);
  EXPECT_EQ(get_colour(g), 0);

  Graphics c;
  test::start_small_screen(c, 8, 4);
  // Sixteen colours keep the low four bits: 28 becomes 12.
  set_colour(c, 0x1C);
  EXPECT_EQ(get_colour(c), 12);
  set_bk_colour(c, 12);
  EXPECT_EQ(get_bk_colour(c), 12);
  // The background colour changes what pixel value 0 looks like, not the stored pixels: get()
  // still gives 0 while shown() gives 12.
  EXPECT_EQ(c.screen.get(0, 0), 0);
  EXPECT_EQ(c.screen.shown(0, 0), 12);
  graph_defaults(c);
  EXPECT_EQ(c.screen.shown(0, 0), 0);
}

}  // namespace
}  // namespace tavo
