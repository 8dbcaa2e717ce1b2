// Thick frame lines as bands and characters as shapes kept once: both must
// draw exactly the dots of the lines they stand for.
#include "output/vector_output/line_bands.h"

#include <cstdint>
#include <optional>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "output/vector_output/glyph_shapes.h"

namespace tavo {
namespace {

using Dots = std::set<std::pair<std::int32_t, std::int32_t>>;

// The dots a row or column line covers: its whole stretch, and across
// at - pen/2 .. at + pen - 1 - pen/2, as the raster pen sets them.
void cover(const GlyphLine& l, Dots& dots) {
  // A single dot has equal ends in both directions and is taken as a column of length one, with
  // its pen reaching along x.
  const bool horizontal = l.y1 == l.y2 && l.x1 != l.x2;
  const std::int32_t at = horizontal ? l.y1 : l.x1;
  const std::int32_t from = horizontal ? std::min(l.x1, l.x2) : std::min(l.y1, l.y2);
  const std::int32_t to = horizontal ? std::max(l.x1, l.x2) : std::max(l.y1, l.y2);
  for (std::int32_t along = from; along <= to; ++along) {
    // Exactly pen dots across, the odd one out on the lower side: pen 2 at 10 covers 9 and 10, pen
    // 3 covers 9 to 11.
    for (std::int32_t across = at - l.pen / 2; across <= at + l.pen - 1 - l.pen / 2; ++across) {
      dots.insert(horizontal ? std::pair{along, across} : std::pair{across, along});
    }
  }
}

// What the canvas draws for `lines`: the bands and the lines that join none.
std::vector<GlyphLine> banded(const std::vector<GlyphLine>& lines, double thinnest = 1.0) {
  LineBands bands;
  std::vector<GlyphLine> drawn;
  for (const GlyphLine& l : lines) {
    // A line that cannot join first closes the band still open, so that strokes keep the order of
    // the lines.
    if (!LineBands::can_join(l, thinnest)) {
      if (const std::optional<GlyphLine> band = bands.take()) drawn.push_back(*band);
      drawn.push_back(l);
      continue;
    }
    // The line given to add stays pending; what comes back is the earlier band it could not
    // extend.
    if (const std::optional<GlyphLine> band = bands.add(l)) drawn.push_back(*band);
  }
  // Without this last take the band still open at the end would be lost.
  if (const std::optional<GlyphLine> band = bands.take()) drawn.push_back(*band);
  return drawn;
}

// A set counts overlapping dots once, so separate lines and the band over them can be compared
// directly.
Dots dots_of(const std::vector<GlyphLine>& lines) {
  Dots dots;
  for (const GlyphLine& l : lines) cover(l, dots);
  return dots;
}

TEST(LineBands, AThickFrameLineIsOneStroke) {
  struct Case {
    const char* what;
    std::vector<GlyphLine> lines;
    std::size_t strokes;
  };
  // Joining needs the same direction, pen and stretch, and offsets that leave no dot free between
  // them. Rows 10, 8 and 6 with pen 2 cover 9-10, 7-8 and 5-6 and become one stroke of pen 6; rows
  // 10 and 8 with pen 1 leave row 9 open and stay two. Swapped ends, as in 40 to 5, do not matter.
  // In the corner case the first column starts at 5 and the other two at 1, so only those two
  // join.
  const Case cases[] = {
      {"a column four times, a dot apart", {{10, 5, 10, 40, 1}, {9, 5, 9, 40, 1}, {8, 5, 8, 40, 1}, {7, 5, 7, 40, 1}}, 1},
      {"a row three times, two dots apart with pen 2", {{5, 10, 40, 10, 2}, {5, 8, 40, 8, 2}, {40, 6, 5, 6, 2}}, 1},
      {"overlapping pens", {{5, 10, 40, 10, 3}, {5, 9, 40, 9, 3}}, 1},
      {"a gap between the offsets", {{5, 10, 40, 10, 1}, {5, 8, 40, 8, 1}}, 2},
      {"the corner reach of the offsets", {{10, 5, 10, 40, 1}, {9, 1, 9, 40, 1}, {8, 1, 8, 40, 1}}, 2},
      {"another pen", {{5, 10, 40, 10, 1}, {5, 9, 40, 9, 2}}, 2},
      {"a row after a column", {{10, 5, 10, 40, 1}, {5, 9, 40, 9, 1}}, 2},
      {"a diagonal between", {{10, 5, 10, 40, 1}, {1, 1, 5, 5, 1}, {9, 5, 9, 40, 1}}, 3},
      {"single dots side by side", {{3, 3, 3, 3, 1}, {4, 3, 4, 3, 1}, {5, 3, 5, 3, 1}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<GlyphLine> drawn = banded(c.lines);
    EXPECT_EQ(drawn.size(), c.strokes);
    EXPECT_EQ(dots_of(drawn), dots_of(c.lines)) << "exactly the same dots";
  }
}

TEST(LineBands, RandomRunsOfLinesKeepTheirDots) {
  // The fixed seed repeats the same rounds on each run, so a reported round number can be found
  // again.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> small(0, 6);
  for (int round = 0; round < 500; ++round) {
    std::vector<GlyphLine> lines;
    int at = 20;
    for (int i = 0; i < 8; ++i) {
      // Steps of -3 to 3, pens of 1 to 3 and only two possible starts keep neighbours close enough
      // that joins, overlaps and gaps all have a chance to occur.
      at += small(random) - 3;
      const int pen = 1 + small(random) % 3;
      const int from = 5 + small(random) % 2;
      const int kind = small(random);
      if (kind < 3) {
        lines.push_back({from, at, 30, at, pen});
      } else if (kind < 6) {
        lines.push_back({at, from, at, 30, pen});
      } else {
        // Slanted lines are there to interrupt bands.
        lines.push_back({from, from, at, 30, pen});
      }
    }
    // The slanted lines pass through banded but are left out of both sides of the comparison,
    // because cover can only work out rows and columns.
    std::vector<GlyphLine> straight;
    for (const GlyphLine& l : lines) {
      if (l.x1 == l.x2 || l.y1 == l.y2) straight.push_back(l);
    }
    std::vector<GlyphLine> drawn_straight;
    for (const GlyphLine& l : banded(lines)) {
      if (l.x1 == l.x2 || l.y1 == l.y2) drawn_straight.push_back(l);
    }
    ASSERT_EQ(dots_of(drawn_straight), dots_of(straight)) << "round " << round;
  }
}

TEST(LineBands, LinesDrawnWiderThanTheirDotsNeverJoin) {
  // At 600 dpi a pen of one dot is drawn two dots wide.
  const std::vector<GlyphLine> lines = {{5, 10, 40, 10, 1}, {5, 9, 40, 9, 1}, {5, 10, 40, 10, 2}, {5, 9, 40, 9, 2}};
  // With 2.0 as the thinnest width the two pen 1 lines are drawn one by one. Drawn two dots wide,
  // rows 10 and 9 cover 8 to 10, while a joined band of pen 2 would cover only two dots. The pen 2
  // lines are drawn at their true width and join to pen 3, rows 8 to 10.
  const std::vector<GlyphLine> drawn = banded(lines, 2.0);
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[0].pen, 1);
  EXPECT_EQ(drawn[1].pen, 1);
  EXPECT_EQ(drawn[2].pen, 3);
}

TEST(GlyphShapes, TheSameLinesElsewhereAreTheSameShape) {
  GlyphShapes shapes;
  const std::vector<GlyphLine> a = {{10, 20, 14, 12, 1}, {14, 12, 18, 20, 1}, {11, 17, 17, 17, 1}};
  std::vector<GlyphLine> moved = a;
  for (GlyphLine& l : moved) l = {l.x1 + 100, l.y1 - 7, l.x2 + 100, l.y2 - 7, l.pen};
  std::vector<GlyphLine> thicker = a;
  thicker[2].pen = 2;
  // The same three strokes in another order look alike on paper but count as a shape of their own,
  // since lines are compared in sequence.
  std::vector<GlyphLine> reordered = {a[1], a[0], a[2]};

  const PlacedGlyph first = shapes.place(a, {10, 20});
  EXPECT_EQ(shapes.size(), 1u);
  EXPECT_EQ(first.x, 10);
  EXPECT_EQ(first.y, 20);
  // The origin moves with the lines, from 10, 20 to 110, 13, so the offsets from it are unchanged:
  // the first line is 0, 0 to 4, -8 both times.
  const PlacedGlyph again = shapes.place(moved, {110, 13});
  EXPECT_EQ(shapes.size(), 1u) << "no new shape";
  EXPECT_EQ(again.shape, first.shape);
  EXPECT_EQ(again.x, 110);
  EXPECT_EQ(again.y, 13);
  EXPECT_NE(shapes.place(thicker, {10, 20}).shape, first.shape) << "the pen belongs to the shape";
  EXPECT_NE(shapes.place(reordered, {10, 20}).shape, first.shape);
  // Three shapes for four placings: the moved copy added none, the thicker and the reordered one
  // each added one.
  EXPECT_EQ(shapes.size(), 3u);
  // The shape's lines about its origin: placed at the origin they are the
  // lines again.
  ASSERT_EQ(shapes.lines(first.shape).size(), moved.size());
  for (std::size_t i = 0; i < moved.size(); ++i) {
    const GlyphLine& r = shapes.lines(first.shape)[i];
    const GlyphLine& m = moved[i];
    // Adding the second origin to the lines stored at the first placing must give the moved lines,
    // in order and with their pens.
    EXPECT_EQ((std::vector{r.x1 + 110, r.y1 + 13, r.x2 + 110, r.y2 + 13, r.pen}),
              (std::vector{m.x1, m.y1, m.x2, m.y2, m.pen}));
  }
}

}  // namespace
}  // namespace tavo
