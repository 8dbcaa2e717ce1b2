/*
 * Checks the memory layout of a print field and the dots that line drawing leaves in it. A field
 * is a stack of bands of eight rows, allocated under a heap budget that the tests can make fail.
 * Most tests allocate a small field, draw into it and compare the list from dots with the expected
 * one, so expected dots must be sorted by row, then by column.
 */
#include <gtest/gtest.h>

#include "output/draw_line.h"
#include "output/print_field.h"
#include "output_test_support.h"

namespace tavo {
namespace {

// The set dots of a field as "x,y" pairs in row order.
std::vector<std::pair<int, int>> dots(const PrintField& f) {
  std::vector<std::pair<int, int>> set;
  for (int y = 0; y < f.field_height; ++y) {
    for (int x = 0; x < f.field_width; ++x) {
      if (dot_is_set(f, x, y)) set.emplace_back(x, y);
    }
  }
  return set;
}

class PrintFieldTest : public ::testing::Test {
 protected:
  // The budget is shared between tests; -1 lifts the limit even when a test stops early.
  void TearDown() override { heap_budget().fail_after(-1); }
  PrintField field;
  PlotState plot;
};

TEST_F(PrintFieldTest, BandsAndBufferSizesByType) {
  allocate_field(field, kTypeLaser, 17, 20, false);
  EXPECT_TRUE(field.field_exists);
  EXPECT_EQ(field.field_width, 17);
  // Heights are rounded up to whole bands of eight rows: 20 becomes 24, and the 10 of the rotated
  // field below becomes 16.
  EXPECT_EQ(field.field_height, 24);
  EXPECT_EQ(field.band_bytes, 24u);
  ASSERT_EQ(field.work.size(), 1u);
  EXPECT_EQ(field.work[0].size(), 40u);

  allocate_field(field, kTypeNeedle24, 17, 8, false);
  EXPECT_EQ(field.band_bytes, 18u);
  EXPECT_TRUE(field.work.empty());

  allocate_field(field, kTypeNeedle9, 17, 8, false);
  EXPECT_EQ(field.work.size(), 3u);

  allocate_field(field, kTypeTiff, 10, 30, true);   // rotated: 30 wide, 10 high
  EXPECT_EQ(field.field_width, 30);
  EXPECT_EQ(field.field_height, 16);
}

TEST_F(PrintFieldTest, TheFieldIsAsHighAsTheBudgetAllows) {
  const std::size_t before = heap_budget().used_bytes();
  // All 800 rows would take 100 bands; two bands give the 16 rows expected below.
  heap_budget().fail_after(3);   // the work buffer and two bands
  allocate_field(field, kTypeLaser, 64, 800, false);
  EXPECT_TRUE(field.field_exists);
  EXPECT_EQ(field.field_height, 16);
  heap_budget().fail_after(-1);
  free_field(field);
  EXPECT_EQ(heap_budget().used_bytes(), before);

  // Now the very first allocation fails: no field exists, and nothing may stay charged to the
  // budget.
  heap_budget().fail_after(0);
  allocate_field(field, kTypeLaser, 64, 800, false);
  EXPECT_FALSE(field.field_exists);
  EXPECT_TRUE(field.bands.empty());
  EXPECT_EQ(heap_budget().used_bytes(), before);
}

TEST_F(PrintFieldTest, DotModesAndEdges) {
  allocate_field(field, kTypeLaser, 16, 16, false);
  dot(field, 0, 0, kDotSet);
  EXPECT_EQ(field.bands[0][0], 0x80);
  // Columns and rows run from 0 to 15, so these three calls lie just outside and must change
  // nothing.
  dot(field, 16, 0, kDotSet);
  dot(field, 0, 16, kDotSet);
  dot(field, -1, 3, kDotSet);
  EXPECT_EQ(dots(field).size(), 1u);
  dot(field, 3, 9, kDotSetToo);
  // In a laser band each byte is a column and its highest bit the top row. Dot (3, 9) is in band
  // 1, row 1 of that band, hence byte 3 with 0x80 >> 1 = 0x40.
  EXPECT_EQ(field.bands[1][3], 0x40);
  dot(field, 3, 9, kDotInvert);
  EXPECT_EQ(field.bands[1][3], 0x00);
  // Sets the dot again so that kDotClear has something to clear.
  dot(field, 3, 9, kDotInvert);
  dot(field, 3, 9, kDotClear);
  EXPECT_EQ(field.bands[1][3], 0x00);
  clear_field(field, 0xFF);
  EXPECT_EQ(dots(field).size(), 256u);
}

TEST_F(PrintFieldTest, StraightLinesRunFromTheSmallerEnd) {
  allocate_field(field, kTypeLaser, 16, 16, false);
  draw_raster_line(field, plot, 10, 5, 2, 5, kDotSet);
  std::vector<std::pair<int, int>> expected;
  for (int x = 2; x <= 10; ++x) expected.emplace_back(x, 5);
  EXPECT_EQ(dots(field), expected);
}

TEST_F(PrintFieldTest, PenSpreadsAcrossTheLine) {
  allocate_field(field, kTypeLaser, 16, 16, false);
  // A pen of 3 covers one row on either side of y = 5, so rows 4 to 6.
  plot.pen_width = 3;
  draw_raster_line(field, plot, 2, 5, 4, 5, kDotSet);
  EXPECT_EQ(dots(field), (std::vector<std::pair<int, int>>{
                             {2, 4}, {3, 4}, {4, 4}, {2, 5}, {3, 5}, {4, 5}, {2, 6}, {3, 6}, {4, 6}}));
  clear_field(field, 0);
  plot.pen_width = 2;
  draw_raster_line(field, plot, 7, 1, 7, 2, kDotSet);   // vertical: spread to x - 1, x
  EXPECT_EQ(dots(field), (std::vector<std::pair<int, int>>{{6, 1}, {7, 1}, {6, 2}, {7, 2}}));
}

TEST_F(PrintFieldTest, BresenhamDrawsBothEnds) {
  allocate_field(field, kTypeLaser, 16, 16, false);
  draw_raster_line(field, plot, 0, 0, 5, 2, kDotSet);
  EXPECT_EQ(dots(field),
            (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}));
  clear_field(field, 0);
  draw_raster_line(field, plot, 2, 5, 0, 0, kDotSet);   // steep, drawn from the start point
  const auto set = dots(field);
  EXPECT_EQ(set.size(), 6u);
  // The line has one dot in each of its six rows. front and back follow the row order of dots, not
  // the order of drawing.
  EXPECT_EQ(set.front(), std::make_pair(0, 0));
  EXPECT_EQ(set.back(), std::make_pair(2, 5));
}

TEST_F(PrintFieldTest, RotationStoresYThenExtentMinusX) {
  PrinterState printer;
  printer.definition.printer_type = kTypeLaser;
  allocate_field(printer.field, kTypeLaser, 8, 16, false);
  printer.plot.rotated = true;
  printer.plot.rotation_extent = 10;
  // Equal ends draw a single dot. With extent 10, point (1, 2) lands in column 2 and row 10 - 1 -
  // 1 = 8.
  draw_line(printer, 1, 2, 1, 2, kDotSet, 0);
  EXPECT_EQ(dots(printer.field), (std::vector<std::pair<int, int>>{{2, 8}}));
}

}  // namespace
}  // namespace tavo
