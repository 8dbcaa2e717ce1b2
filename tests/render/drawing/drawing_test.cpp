// The drawing walk's placement rules, its skipping and stopping, the
// Escape restart, the errors, the scroll limits and the screen's thick line.
#include <cmath>
#include <deque>

#include "drawing_fixture.h"
#include "platform/input/bios.h"
#include "platform/pc.h"
#include "render/drawing/drawing_errors.h"

namespace tavo::test {
namespace {

constexpr char kBlock[] = "█";  // the full 8x8 cell (UTF-8: the lists take CP437 through utf8_to_cp437)

struct Line {
  int x1, y1, x2, y2;
  bool outline;
  bool operator==(const Line&) const = default;
};

// Keeps the lines the walk hands out, and counts the objects.
class RecordingLineOutput : public LineOutput {
 public:
  void output_line(int x1, int y1, int x2, int y2, int, int, int, int) override {
    thin.push_back({x1, y1, x2, y2, false});
  }
  void output_thick_line(int x1, int y1, int x2, int y2, bool outline) override {
    thick.push_back({x1, y1, x2, y2, outline});
  }
  LineSink& text_strokes() override { return strokes; }
  void object_started(const StructObject&) override { ++objects; }

  std::vector<Line> thin, thick;
  RecordingLineSink strokes;
  int objects = 0;
};

bool has(const std::vector<Line>& lines, Line l) {
  for (const Line& x : lines)
    if (x == l) return true;
  return false;
}

// Adds leaves to the fixture that bypass the layout: their sizes are set by hand, so the expected
// pixels follow from plain sums. Such a leaf needs set_box too when its text is to be centred, as
// the layout has not measured the text.
struct Drawing : DrawingFixture {
  // A leaf of the given kind with hand-set sizes, drawn at (x, y).
  std::unique_ptr<TreeNode, TreeChainDeleter> leaf(ObjectKind kind, std::initializer_list<std::string_view> text,
                                                   int w, int h) {
    std::unique_ptr<TreeNode, TreeChainDeleter> node(make(kind, text));
    node->object->overall.w_s = static_cast<std::uint16_t>(w);
    node->object->overall.h_s = static_cast<std::uint16_t>(h);
    return node;
  }
  void set_box(TreeNode* node, int w, int h) {
    node->object->box.w_s = static_cast<std::uint16_t>(w);
    node->object->box.h_s = static_cast<std::uint16_t>(h);
  }
  [[nodiscard]] ErrorCode draw(TreeNode* node, int x, int y) {
    set_draw_colour(screen, settings.work_fg);
    return draw_object(context, node, x, y, DrawWindow{graphics.screen.width, graphics.screen.height});
  }
  // The first column from the left in row y with a set pixel (work_fg 0 on 15).
  int first_ink(int y, int from = 0) {
    for (int x = from; x < graphics.screen.width; ++x)
      if (pixel(x, y) == settings.work_fg) return x;
    return -1;
  }
  void clear() {
    set_fill_style(graphics, kSolidFill, settings.work_bg);
    bar(graphics, 0, 0, graphics.screen.width - 1, graphics.screen.height - 1);
  }
};

TEST_F(Drawing, StatementTextCentredByHalfTheRoom) {
  settings.THCENTER = true;
  settings.TVCENTER = true;
  // W = tw + 6 + 5 and H = th + 6 + 4: the text moves 2 right and 2 down.
  auto s = leaf(ObjectKind::Statement, {kBlock}, 8 + 6 + 5, 8 + 6 + 4);
  set_box(s.get(), 8, 8);
  clear();
  ASSERT_EQ(draw(s.get(), 10, 10), kOk);
  // Row 19 crosses the 8 pixel block. The room is 19 - 8 - 6 = 5 wide and 18 - 8 - 6 = 4 high,
  // halved to 2 and 2 with the remainder dropped, so the block starts at 10 + 3 + 2 = 15. The
  // search from 11 passes over the frame line at 10.
  EXPECT_EQ(first_ink(10 + 3 + 2 + 4, 11), 10 + 3 + 2);
  EXPECT_EQ(pixel(15, 15), settings.work_fg);
  EXPECT_EQ(pixel(15, 14), settings.work_bg);
  settings.THCENTER = false;
  settings.TVCENTER = false;
  clear();
  ASSERT_EQ(draw(s.get(), 10, 10), kOk);
  EXPECT_EQ(first_ink(10 + 3 + 4, 11), 10 + 3);
  EXPECT_EQ(pixel(13, 13), settings.work_fg);
}

TEST_F(Drawing, LoopTextAtSixteenWhenItsWidthSetsTheLoop) {
  settings.OBJ_OUT = false;
  settings.THCENTER = true;
  auto loop = leaf(ObjectKind::PreTestLoop, {kBlock}, 8 + 19, 40);
  set_box(loop.get(), 8, 8);
  free_tree(loop->first_column);  // no body: only the loop's own text counts here
  // Cleared because the deleter would otherwise free the body a second time.
  loop->first_column = nullptr;
  clear();
  ASSERT_EQ(draw(loop.get(), 10, 10), kOk);
  EXPECT_EQ(first_ink(10 + 3 + 4, 11), 10 + 16);
  // Wider loops centre the text in the room right of the margin.
  loop->object->overall.w_s = 8 + 22 + 10;
  clear();
  ASSERT_EQ(draw(loop.get(), 10, 10), kOk);
  // The room is now 40 - 8 - 22 = 10, and half of it shifts the text by 5. The same sum for the
  // first width gives 27 - 8 - 22 = -3, which must not pull the text left of 16.
  EXPECT_EQ(first_ink(10 + 3 + 4, 11), 10 + 16 + 5);
}

TEST_F(Drawing, TurnedBlockOfThreeLinesAtEightEighteenTwentyEight) {
  // Turned 8x8 lines are placed at x + 8, x + 18, x + 28 with the cell left
  // of that point, so the cells cover x .. x + 7, x + 10 .. x + 17, x + 20 .. x + 27.
  TextLineList text;
  set_lines(text, {kBlock, kBlock, kBlock});
  clear();
  set_draw_colour(screen, settings.work_fg);
  draw_text_block(context, 20, 10, text, true, 28, DrawWindow{160, 120});
  // Turned text runs upward from the bottom of the 28 pixel height, so a one-character line covers
  // rows 30 to 37. The probes take its lower left and upper right corners, then the pixels just
  // right of and just above the cell.
  for (int line = 0; line < 3; ++line) {
    const int left = 20 + 10 * line;
    EXPECT_EQ(pixel(left, 10 + 28 - 1), settings.work_fg) << line;
    EXPECT_EQ(pixel(left + 7, 10 + 28 - 8), settings.work_fg) << line;
    EXPECT_EQ(pixel(left + 8, 10 + 28 - 1), settings.work_bg) << line;
    EXPECT_EQ(pixel(left, 10 + 28 - 9), settings.work_bg) << line;
  }
  EXPECT_EQ(screen.text_direction, kHorizDir);  // switched back after the block
}

TEST_F(Drawing, EmptyLineKeepsItsPlace) {
  TextLineList text;
  set_lines(text, {kBlock, "", kBlock});
  clear();
  set_draw_colour(screen, settings.work_fg);
  draw_text_block(context, 10, 10, text, false, 28, DrawWindow{160, 120});
  // Lines are 10 rows apart, 8 for the cell and 2 between, so the three start at 10, 20 and 30.
  // The empty one draws nothing yet still moves the next down.
  EXPECT_EQ(pixel(10, 10), settings.work_fg);
  EXPECT_EQ(pixel(10, 20), settings.work_bg);
  EXPECT_EQ(pixel(10, 30), settings.work_fg);
}

TEST_F(Drawing, ParallelCornersOfSixteenPixels) {
  RecordingLineOutput rec;
  // This context shares the fixture's screen, settings and output state but sends its lines to the
  // recorder; block text still goes to the screen.
  DrawContext c{screen, font, text_size, settings, printer, output, rec};
  auto par = leaf(ObjectKind::Parallel, {}, 40, 40);
  ASSERT_EQ(draw_object(c, par.get(), 0, 0, DrawWindow{160, 120}), kOk);
  // The corners are 16 deep and the last pixel of a 40 pixel side is 39, so the lines on the far
  // sides end at 39 - 16 = 23.
  EXPECT_TRUE(has(rec.thick, {0, 16, 16, 0, false}));
  EXPECT_TRUE(has(rec.thick, {39, 16, 23, 0, false}));
  EXPECT_TRUE(has(rec.thick, {0, 23, 16, 39, false}));
  EXPECT_TRUE(has(rec.thick, {39, 23, 23, 39, false}));
  // The outline: right, top, bottom, left.
  EXPECT_TRUE(has(rec.thick, {39, 0, 39, 39, true}));
  EXPECT_TRUE(has(rec.thick, {0, 0, 39, 0, true}));
  EXPECT_TRUE(has(rec.thick, {39, 39, 0, 39, true}));
  EXPECT_TRUE(has(rec.thick, {0, 39, 0, 0, true}));
}

TEST_F(Drawing, ParallelColumnsLieBetweenTheCorners) {
  Tree tree;
  tree.root = make(ObjectKind::Root);
  TreeNode* par = after(tree.root->first_column, ObjectKind::Parallel);
  ASSERT_EQ(lay_out(tree.root), kOk);
  const ColumnsPart* cols = par->object->columns();
  ASSERT_NE(cols, nullptr);
  for (int i = 0; i < cols->count; ++i) {
    const ColumnEntry& c = (*cols->columns)[static_cast<std::size_t>(i)];
    EXPECT_EQ(c.y, 16);
    // A column ends on row height - 17, the row where the lower corner lines start: 23 for the
    // height of 40 above. One row more would cross into the corners.
    EXPECT_EQ(c.y + c.h_s - 1, par->object->overall.h_s - 16 - 1 + 0);
  }
}

TEST_F(Drawing, UndefinedDiagonalsAreThinAndLeftOutOfThePreview) {
  RecordingLineOutput rec;
  DrawContext c{screen, font, text_size, settings, printer, output, rec};
  auto u = leaf(ObjectKind::Undefined, {}, 30, 20);
  ASSERT_EQ(draw_object(c, u.get(), 5, 5, DrawWindow{160, 120}), kOk);
  // A 30 by 20 symbol at (5, 5) ends at 5 + 29 = 34 and 5 + 19 = 24. The vectors compare in order,
  // so the falling diagonal has to come first.
  EXPECT_EQ(rec.thin, (std::vector<Line>{{5, 5, 34, 24, false}, {5, 24, 34, 5, false}}));
  rec.thin.clear();
  output.output_mode = OutputTarget::kPagePreview;
  ASSERT_EQ(draw_object(c, u.get(), 5, 5, DrawWindow{160, 120}), kOk);
  EXPECT_TRUE(rec.thin.empty());
  // The thick list was not cleared: it holds four outline lines from each of the two draws, so the
  // preview keeps the outline.
  EXPECT_EQ(rec.thick.size(), 8u);
}

TEST_F(Drawing, AlternativeConditionFollowsTheJunction) {
  Tree tree;
  tree.root = make(ObjectKind::Root);
  TreeNode* alt = after(tree.root->first_column, ObjectKind::SimpleAlternative, {"██"});
  // The long text widens the left branch and pushes the junction off the middle; with equal
  // branches the shift tested below would be zero.
  after(column_body(alt, 0), ObjectKind::Statement, {"eine lange Anweisung"});
  ASSERT_EQ(lay_out(tree.root), kOk);
  const StructObject& o = *alt->object;
  const LayoutArea& b1 = o.alternative()->branches[0];
  const LayoutArea& b2 = o.alternative()->branches[1];
  ASSERT_NE(b2.x, o.overall.w_s / 2);  // unequal branches
  RecordingLineOutput rec;
  DrawContext c{screen, font, text_size, settings, printer, output, rec};
  ASSERT_EQ(draw_object(c, alt, 0, 0, DrawWindow{600, 400}), kOk);
  EXPECT_TRUE(has(rec.thick, {0, 0, b2.x, b1.y, false}));
  EXPECT_TRUE(has(rec.thick, {o.overall.w_s - 1, 0, b2.x, b1.y, false}));
  // The text's left edge, from the screen (the lines went to the recorder).
  start_screen(600, 100);
  clear();
  set_draw_colour(screen, settings.work_fg);
  rec.thick.clear();
  ASSERT_EQ(draw_object(c, alt, 0, 0, DrawWindow{600, 100}), kOk);
  const int W = o.overall.w_s;
  // The text follows the slanted lines: the junction's distance from the middle is scaled by how
  // far down the text reaches. With a box height of 8, b2.y of 28 and a distance of 20, the shift
  // is 14 * 20 / 28 = 10.
  const int shift = static_cast<int>(std::nearbyint(double(o.box.h_s + 6) * (b2.x - W / 2) / b2.y));
  EXPECT_GT(shift, 0);  // the wide left branch moves the junction, and the text, to the right
  EXPECT_EQ(first_ink(3 + 4), W / 2 + shift - 8);
}

TEST_F(Drawing, AlternativeWithEqualBranchesCentresItsCondition) {
  Tree tree;
  tree.root = make(ObjectKind::Root);
  TreeNode* alt = after(tree.root->first_column, ObjectKind::SimpleAlternative, {"██"});
  ASSERT_EQ(lay_out(tree.root), kOk);
  const StructObject& o = *alt->object;
  ASSERT_EQ(o.alternative()->branches[1].x, o.overall.w_s / 2);
  start_screen(300, 100);
  clear();
  // With frame and slanted lines in the recorder, the condition is the only ink on the probed row;
  // on the screen first_ink would meet a line first.
  RecordingLineOutput rec;
  DrawContext c{screen, font, text_size, settings, printer, output, rec};
  set_draw_colour(screen, settings.work_fg);
  ASSERT_EQ(draw_object(c, alt, 0, 0, DrawWindow{300, 100}), kOk);
  EXPECT_EQ(first_ink(3 + 4), o.overall.w_s / 2 - 8);
}

TEST_F(Drawing, SequenceStopsBelowTheWindowAndSkipsWhatLiesAbove) {
  Tree tree;
  tree.root = make(ObjectKind::Root);
  TreeNode* last = tree.root->first_column;
  // Statements lie 13 rows apart, so 200 of them reach about 2600 rows: far below the 120 row
  // window, and with plenty above and below it once it is scrolled to 1000.
  for (int i = 0; i < 200; ++i) last = after(last, ObjectKind::Statement, {"x"});
  ASSERT_EQ(lay_out(tree.root), kOk);
  RecordingLineOutput rec;
  DrawContext c{screen, font, text_size, settings, printer, output, rec};
  bool aborted = false;
  ASSERT_EQ(output_structogram(c, tree.root, 160, 120, aborted), kOk);
  // Root plus the statements down to the window's bottom (each 14 high, sharing a line).
  EXPECT_LT(rec.objects, 15);
  EXPECT_GT(rec.objects, 8);
  rec.objects = 0;
  output.origin_y = 1000;
  ASSERT_EQ(output_structogram(c, tree.root, 160, 120, aborted), kOk);
  EXPECT_LT(rec.objects, 15);
  EXPECT_GT(rec.objects, 8);
}

TEST_F(Drawing, BranchHeadsAreDrawnEvenOutsideTheWindow) {
  Tree tree;
  tree.root = make(ObjectKind::Root);
  TreeNode* multi = after(tree.root->first_column, ObjectKind::MultipleAlternative, {"Wahl"});
  ASSERT_EQ(lay_out(tree.root), kOk);
  RecordingLineOutput rec;
  DrawContext c{screen, font, text_size, settings, printer, output, rec};
  // Scrolled so far right that the first two columns lie left of the window:
  // their bodies are skipped, their heads are drawn all the same.
  output.origin_x = 2 + multi->object->columns()->columns->at(2).x + 2;
  ASSERT_EQ(draw_object(c, multi, 2, 2, DrawWindow{600, 400}), kOk);
  EXPECT_EQ(rec.objects, 1 + 3 + 1);  // the alternative, three heads, the last column's body
}

TEST_F(Drawing, EscapeRestartsTheDrawingAndOtherKeysAreSwallowed) {
  Pc pc(graphics);
  Tree tree;
  tree.root = make(ObjectKind::Root);
  after(tree.root->first_column, ObjectKind::Statement, {"a"});
  ASSERT_EQ(lay_out(tree.root), kOk);
  RecordingLineOutput rec;
  DrawContext c{screen, font, text_size, settings, printer, output, rec, pc_draw_keys(pc)};
  const WorkArea area{0, 0, 160, 120};
  int sx = 0, sy = 0;

  ASSERT_EQ(draw_work_area(c, tree.root, area, sx, sy, kOk), kOk);
  const int once = rec.objects;
  EXPECT_EQ(once, 2);

  rec.objects = 0;
  // The key waits before the drawing starts. It is taken after the one statement, when the first
  // pass has already counted both objects, so the full second pass makes 4.
  ASSERT_TRUE(bios_push_key(pc.bios, *bios_named_key(NamedKey::kEsc, 0)));
  ASSERT_EQ(draw_work_area(c, tree.root, area, sx, sy, kOk), kOk);
  EXPECT_EQ(rec.objects, 2 * once);  // aborted after the statement, then drawn again in full
  EXPECT_FALSE(output.aborted);
  EXPECT_FALSE(bios_key_available(pc));

  rec.objects = 0;
  ASSERT_TRUE(bios_push_key(pc.bios, *bios_char_key('q', 0)));
  ASSERT_EQ(draw_work_area(c, tree.root, area, sx, sy, kOk), kOk);
  EXPECT_EQ(rec.objects, once);
  EXPECT_FALSE(bios_key_available(pc));  // read by the drawing, never reaching the main loop
}

TEST_F(Drawing, EscapeEndsTheOutputOnce) {
  Tree tree;
  tree.root = make(ObjectKind::Root);
  TreeNode* last = tree.root->first_column;
  for (int i = 0; i < 5; ++i) last = after(last, ObjectKind::Statement, {"a"});
  ASSERT_EQ(lay_out(tree.root), kOk);
  RecordingLineOutput rec;
  std::deque<BiosKey> keys{*bios_named_key(NamedKey::kEsc, 0)};
  // The first function tells whether a key waits, the second removes it. Calling front on an empty
  // deque is undefined, so the second may be called only after the first said yes.
  DrawKeys scripted{[&] { return !keys.empty(); },
                    [&] {
                      BiosKey k = keys.front();
                      keys.pop_front();
                      return k;
                    }};
  DrawContext c{screen, font, text_size, settings, printer, output, rec, scripted};
  bool aborted = false;
  ASSERT_EQ(output_structogram(c, tree.root, 600, 400, aborted), kOk);
  EXPECT_TRUE(aborted);
  EXPECT_EQ(rec.objects, 2);  // the root and its first statement
}

TEST_F(Drawing, ErrorCodes) {
  bool aborted = false;
  EXPECT_EQ(output_structogram(context, nullptr, 100, 100, aborted), kDrawNilRoot);
  EXPECT_EQ(draw_object(context, nullptr, 0, 0, DrawWindow{100, 100}), kDrawNilObject);
  EXPECT_EQ(draw_sequence(context, nullptr, 0, 0, DrawWindow{100, 100}), kDrawNilSequence);
  auto bad = leaf(ObjectKind::Statement, {"a"}, 20, 20);
  bad->object->kind = static_cast<ObjectKind>(13);
  EXPECT_EQ(draw(bad.get(), 0, 0), kDrawBadKind);

  StructogramList program;
  ASSERT_EQ(init_structogram_list(defaults, program), kOk);
  int sx = 0, sy = 0;
  bool framed = false;
  // The second hook sets framed, which shows that a name not in the list ends the call before the
  // frame hook runs.
  WorkAreaHooks hooks{{}, [&] { framed = true; }};
  EXPECT_EQ(show_active_structogram(context, program, "FEHLT", WorkArea{0, 0, 160, 120}, sx, sy, kOk, hooks),
            kNoActiveStructogram);
  EXPECT_FALSE(framed);
  const std::string name(program.first->object->root()->name.view());
  ASSERT_EQ(lay_out(program.first), kOk);
  EXPECT_EQ(show_active_structogram(context, program, name, WorkArea{0, 0, 160, 120}, sx, sy, kOk, hooks), kOk);
  EXPECT_TRUE(framed);
}

TEST_F(Drawing, ScrollLimitsFollowTheRoot) {
  auto root = leaf(ObjectKind::Statement, {"a"}, 700, 500);
  const WorkArea area{55, 16, 579, 408};
  // 701 is beyond the width of 700 and falls back to 700 - 579 + 3 = 124. 400 is not beyond the
  // height of 500 and stays, though only 100 rows are then left to show.
  int sx = 701, sy = 400;
  limit_scroll(root.get(), area, sx, sy, kOk);
  EXPECT_EQ(sx, 700 - 579 + 3);
  EXPECT_EQ(sy, 400);  // not beyond the height: kept
  sy = 900;
  limit_scroll(root.get(), area, sx, sy, kOk);
  EXPECT_EQ(sy, 500 - 408 + 3);
  root->object->overall.w_s = 100;
  // Here 100 - 579 + 3 is negative, as the structogram is narrower than the area, and the result
  // is held at 0.
  sx = 101;
  limit_scroll(root.get(), area, sx, sy, kOk);
  EXPECT_EQ(sx, 0);
  sx = 5000;
  limit_scroll(root.get(), area, sx, sy, 1642);  // an error pending: left alone
  EXPECT_EQ(sx, 5000);
}

TEST_F(Drawing, WorkAreaRedrawCopiesThePrintFlagsAndShowsTheStatus) {
  Tree tree;
  tree.root = make(ObjectKind::Root);
  tree.root->object->root()->turned = true;
  tree.root->object->root()->centred = true;
  printer.print_scale_setting = 2.5;
  output.print_scale = 7.0;
  int status_calls = 0;
  int sx = 0, sy = 0;
  ASSERT_EQ(lay_out(tree.root), kOk);
  ASSERT_EQ(draw_work_area(context, tree.root, WorkArea{0, 0, 160, 120}, sx, sy, kOk,
                           WorkAreaHooks{[&] { ++status_calls; }, {}}),
            kOk);
  EXPECT_EQ(status_calls, 1);
  EXPECT_TRUE(output.rotated);
  EXPECT_TRUE(output.centred);
  EXPECT_EQ(output.print_scale, 2.5);
  EXPECT_EQ(graphics.view.x2, graphics.screen.width - 1);  // the view port is the whole screen again
}

TEST_F(Drawing, ClearWorkAreaWritesTheMessageCentred) {
  start_screen(200, 50);
  // The message byte is already CP437. Its cell is centred across, from 20 + 46 = 66 to 73, but
  // starts 2 rows below the top of the area, on rows 12 to 19.
  clear_work_area(context, WorkArea{20, 10, 100, 30}, "\xDB");
  EXPECT_EQ(pixel(19, 10), 0);                  // outside: untouched
  EXPECT_EQ(pixel(20, 10), settings.work_bg);
  EXPECT_EQ(pixel(20 + 46, 10 + 2), settings.work_fg);  // (100 - 8) / 2
  EXPECT_EQ(pixel(20 + 45, 10 + 2), settings.work_bg);
  EXPECT_EQ(pixel(20 + 53, 10 + 9), settings.work_fg);
}

TEST_F(Drawing, ScreenThickLineAlsoOnePixelUpOrLeft) {
  clear();
  set_draw_colour(screen, 0);
  // The outline flag adds a second line one pixel above a horizontal line or left of a vertical
  // one while DOFF is set; the pixel on the other side stays background.
  lines.output_thick_line(10, 10, 50, 10, true);
  EXPECT_EQ(pixel(30, 10), 0);
  EXPECT_EQ(pixel(30, 9), 0);
  EXPECT_EQ(pixel(30, 11), 15);
  lines.output_thick_line(70, 10, 70, 50, true);
  EXPECT_EQ(pixel(69, 30), 0);
  EXPECT_EQ(pixel(71, 30), 15);
  settings.DOFF = false;
  lines.output_thick_line(10, 60, 50, 60, true);
  EXPECT_EQ(pixel(30, 59), 15);
  // The scroll offsets move every line.
  output.origin_x = 5;
  output.origin_y = 5;
  // The offsets are subtracted: 10 to 50 on row 80 lands at 5 to 45 on row 75, and 46 is the first
  // pixel past the end.
  lines.output_line(10, 80, 50, 80, 0, 0, 0, 0);
  EXPECT_EQ(pixel(5, 75), 0);
  EXPECT_EQ(pixel(45, 75), 0);
  EXPECT_EQ(pixel(46, 75), 15);
}

TEST_F(Drawing, DeepNestingDrawsWithoutTrouble) {
  Tree tree;
  tree.root = make(ObjectKind::Root);
  TreeNode* place = tree.root->first_column;
  for (int i = 0; i < 3000; ++i) {
    // The new loop takes the place of the Undefined in the body of the one before, so the tree
    // grows 3000 levels deep. The drawing, and the freeing at the end of the test, must both cope
    // with that depth.
    TreeNode* loop = after(place, ObjectKind::PreTestLoop, {"w"});
    place = loop->first_column;
  }
  (void)lay_out(tree.root);  // may note a size overflow; the drawing must not mind
  RecordingLineOutput rec;
  DrawContext c{screen, font, text_size, settings, printer, output, rec};
  bool aborted = false;
  EXPECT_EQ(output_structogram(c, tree.root, 160, 120, aborted), kOk);
  EXPECT_GT(rec.objects, 0);
}

}  // namespace
}  // namespace tavo::test
