/*
 * Builds small trees, lays them out and compares sizes and areas with values worked out by hand,
 * for the screen metric and in places for print. Sizing goes first and gives an element the room
 * its contents need; placing then hands the final width and height down into the columns. Several
 * tests stop after sizing to see its results before placing changes them. Throughout, neighbouring
 * boxes share one border line, so sums of widths or heights lose one pixel for each join.
 */
#include <gtest/gtest.h>

#include "layout_fixture.h"
#include "render/layout/layout_errors.h"

namespace tavo {
namespace {

using test::LayoutTest;
using test::overall;

TEST_F(LayoutTest, StackedBoxesShareTheirBorderLine) {
  TreeNode* root = make(ObjectKind::Root);
  TreeNode* first = inside(root, ObjectKind::Statement);
  TreeNode* second = after(first, ObjectKind::Statement);
  // The text boxes are set by hand, and the border adds 6 to each: 20 + 30 less the shared line is
  // 49.
  first->object->box.h_s = 14;   // 20 high
  second->object->box.h_s = 24;  // 30 high
  BoxSize chain;
  LayoutContext c = context();
  EXPECT_EQ(size_sequence(c, first, false, chain), kOk);
  EXPECT_EQ(chain.h_s, 49);
}

// The slope is the width left beside the condition divided by the condition's height, held between
// 4 and 10. A condition without height cannot be divided by and takes 10.
TEST_F(LayoutTest, MultipleAlternativeSlopeStaysBetweenFourAndTen) {
  struct Case {
    const char* what;
    const char* condition;
    const char* column_text;
    bool rotated;
    double slope;
  };
  const Case cases[] = {
      // columns 1 + 3 x 85 wide, condition 8 x 8: (256 - 8) / 8 = 31
      {"wide columns", "*", "AAAAAAAAAA", false, 10.0},
      // condition 240 wide over 40: negative
      {"wide condition", "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA", "*", false, 4.0},
      // the turned empty condition has no height
      {"turned empty condition", "", "*", true, 10.0},
      // (40 - 8) / 5 with a condition of height 5 set below
      {"in between", "*", "*", false, 6.4},
  };
  for (const Case& c : cases) {
    TreeNode* multiple = make(ObjectKind::MultipleAlternative);
    set_text(multiple, c.condition);
    multiple->object->rotated = c.rotated;
    for (TreeNode* head = multiple->first_column; head != nullptr; head = head->next_column) {
      // The text goes into the element below the column's label, because the label itself counts
      // as 0 wide in sizing.
      set_text(head->next, c.column_text);
    }
    LayoutContext ctx = context();
    // The string view compares the characters; == on the two char pointers would compare
    // addresses.
    if (std::string_view(c.what) == "in between") {
      EXPECT_EQ(size_pass(ctx, multiple, true), kOk);
      // The first pass has filled the boxes. The second, called with false, works from the stored
      // ones, so the height 5 counts: (40 - 8) / 5 = 6.4.
      multiple->object->box.h_s = 5;
      EXPECT_EQ(size_pass(ctx, multiple, false), kOk);
    } else {
      EXPECT_EQ(size_pass(ctx, multiple, true), kOk);
    }
    EXPECT_DOUBLE_EQ(multiple->object->columns()->slope, c.slope) << c.what;
    EXPECT_EQ(multiple->object->columns()->count, 3);
  }
}

// Three columns of 14 with shared borders take 1 + 3 x 13 = 40, and the missing 57 make 97. The
// last column takes the whole surplus, so the others keep their places, and 26 + 71 = 97 meets the
// right edge.
TEST_F(LayoutTest, CaseLabelsThatDoNotFitWidenTheLastColumn) {
  TreeNode* root = make(ObjectKind::Root);
  TreeNode* multiple = inside(root, ObjectKind::MultipleAlternative);
  EXPECT_EQ(layout(root), kOk);
  // columns of 14 (12) under a slope of 4: the labels need 57 (133) more;
  // in print the root's name widens it once more, to 200 - 32
  const ColumnTable& columns = *multiple->object->columns()->columns;
  EXPECT_EQ(overall(multiple).w_s, 97);
  // In print the columns take 34 and the labels bring that to 167; the root's body of 168 adds the
  // last one.
  EXPECT_EQ(overall(multiple).w_p, 168);
  EXPECT_EQ(columns[0].w_s, 14);
  EXPECT_EQ(columns[1].w_s, 14);
  EXPECT_EQ(columns[2].w_s, 14 + 57);
  EXPECT_EQ(columns[2].w_p, 12 + 168 - 34);
  EXPECT_EQ(columns[0].x, 0);
  EXPECT_EQ(columns[1].x, 13);
  EXPECT_EQ(columns[2].x, 26);
  // header nearest(97 / 4) = 24 above columns 14 high
  EXPECT_EQ(overall(multiple).h_s, 38);
  EXPECT_EQ(columns[2].y, 24);
  EXPECT_EQ(columns[2].h_s, 14);
  // each column's head and body take its width
  TreeNode* last = multiple->first_column->next_column->next_column;
  EXPECT_EQ(overall(last).w_s, 71);
  // A height of 1 is just the shared line, so the label adds nothing to the column: 1 + 14 - 1 =
  // 14.
  EXPECT_EQ(overall(last).h_s, 1);
  EXPECT_EQ(overall(last->next).w_s, 71);
  EXPECT_EQ(overall(last->next).w_p, 146);
}

TEST_F(LayoutTest, OddSurplusOfASimpleAlternativeGoesToTheRightBranch) {
  TreeNode* root = make(ObjectKind::Root);
  // A long name makes the root wider than its contents need, which leaves a surplus to share out.
  root->object->root()->name.assign(std::string(20, 'A'));
  TreeNode* alternative = inside(root, ObjectKind::SimpleAlternative);
  EXPECT_EQ(layout(root), kOk);
  // root 20 x 8 + 6 = 166 wide, its body 134 for a 127 wide alternative;
  // print: 406, body 374 for 275
  const auto& branches = alternative->object->alternative()->branches;
  EXPECT_EQ(overall(alternative).w_s, 134);
  // 134 - 127 = 7 is split into 3 and 4, and in print 374 - 275 = 99 into 49 and 50.
  EXPECT_EQ(branches[0].w_s, 64 + 3);
  EXPECT_EQ(branches[1].w_s, 64 + 4);
  EXPECT_EQ(branches[0].w_p, 138 + 49);
  EXPECT_EQ(branches[1].w_p, 138 + 50);
  EXPECT_EQ(branches[0].x, 0);
  // The right branch starts on the left one's last pixel column, 67 - 1.
  EXPECT_EQ(branches[1].x, 66);
  EXPECT_EQ(branches[0].y, 16);
  EXPECT_EQ(branches[1].y, 16);
  EXPECT_EQ(branches[0].h_s, 14);
}

// Uses sizing alone, because placing would give the heads the width of their column.
TEST_F(LayoutTest, BranchHeadsHoldZeroByOneAfterSizing) {
  TreeNode* alternative = make(ObjectKind::SimpleAlternative);
  TreeNode* multiple = make(ObjectKind::MultipleAlternative);
  ASSERT_EQ(size_only(alternative), kOk);
  ASSERT_EQ(size_only(multiple), kOk);
  for (TreeNode* owner : {alternative, multiple}) {
    for (TreeNode* head = owner->first_column; head != nullptr; head = head->next_column) {
      ASSERT_TRUE(is_branch_label(head->kind()));
      const BoxSize s = overall(head);
      EXPECT_EQ(s.w_s, 0);
      EXPECT_EQ(s.h_s, 1);
      EXPECT_EQ(s.w_p, 0);
      EXPECT_EQ(s.h_p, 1);
    }
  }
}

TEST_F(LayoutTest, TheLastElementIsStretchedNeverShrunk) {
  TreeNode* root = make(ObjectKind::Root);
  TreeNode* alternative = inside(root, ObjectKind::SimpleAlternative);
  TreeNode* yes = inside(alternative, ObjectKind::Statement, 0);
  after(yes, ObjectKind::Statement);
  TreeNode* no = inside(alternative, ObjectKind::Statement, 1);
  EXPECT_EQ(layout(root), kOk);
  // left: head 1 + 2 statements = 27 rows; the right statement grows to fill
  EXPECT_EQ(overall(yes).h_s, 14);
  EXPECT_EQ(overall(no).h_s, 27);
  EXPECT_EQ(overall(no).h_p, 1 + 32 + 32);
  // The 16 rows above the branches are added to the branch height after stretching, not to the 14
  // of the right statement alone.
  EXPECT_EQ(overall(alternative).h_s, 16 + 27);
  // laid out again the stretch is not added twice
  EXPECT_EQ(layout(root, false), kOk);
  EXPECT_EQ(overall(no).h_s, 27);
  // a smaller area leaves the chain as it is
  LayoutArea small{50, 3, 0, 0, 50, 3};
  LayoutContext c = context();
  // Starts at the label of the right branch. The width of 50 is taken over, while the height of 3
  // is less than the chain's 27 and is ignored.
  EXPECT_EQ(place_sequence(c, alternative->first_column->next_column, small), kOk);
  EXPECT_EQ(overall(no).h_s, 27);
  EXPECT_EQ(overall(no).w_s, 50);
}

TEST_F(LayoutTest, LoopsAndParallelPlaceTheirChildren) {
  TreeNode* root = make(ObjectKind::Root);
  TreeNode* pre = inside(root, ObjectKind::PreTestLoop);
  TreeNode* post = after(pre, ObjectKind::PostTestLoop);
  TreeNode* counted = after(post, ObjectKind::CountedLoop);
  TreeNode* parallel = after(counted, ObjectKind::Parallel);
  EXPECT_EQ(layout(root), kOk);
  const LayoutArea& pre_body = pre->object->loop()->body;
  const LayoutArea& post_body = post->object->loop()->body;
  const LayoutArea& counted_body = counted->object->counted()->body;
  EXPECT_EQ(pre_body.x, 16);
  EXPECT_EQ(pre_body.y, 8 + 6);
  // The body of a post-test loop starts at its top edge, while the other two loops leave 14 rows
  // above theirs for the text.
  EXPECT_EQ(post_body.y, 0);
  EXPECT_EQ(counted_body.y, 8 + 6);
  // all take the root's body width (its name sets it: 78 - 32)
  EXPECT_EQ(overall(pre).w_s, 46);
  EXPECT_EQ(overall(parallel).w_s, 46);
  EXPECT_EQ(pre_body.w_s, 46 - 16);
  EXPECT_EQ(overall(pre->first_column).w_s, 30);
  // print widths of loop bodies stay those of pass 1
  EXPECT_EQ(pre_body.w_p, 12);
  const ColumnTable& columns = *parallel->object->columns()->columns;
  EXPECT_EQ(columns[0].y, 16);
  // Two columns of 14 less their shared lines; the extra width of the construct does not move the
  // third column.
  EXPECT_EQ(columns[2].x, 26);
  EXPECT_EQ(columns[0].h_s, 14);
  EXPECT_EQ(overall(parallel).h_s, 46);
  // The four elements are 28, 28, 42 and 46 high, less 3 for the lines they share; the other terms
  // are what the root adds around them.
  EXPECT_EQ(overall(root).h_s, 10 + 8 + 25 + 28 + 28 + 42 + 46 - 3);
}

TEST_F(LayoutTest, DeepNestingLaysOutWithoutRecursion) {
  // In print 1500 levels come to about 49500, which still fits 16 bits; 2000 would already pass
  // 65535.
  constexpr int kDepth = 1500;  // the print metric grows by 33 a level
  TreeNode* root = make(ObjectKind::Root);
  TreeNode* at = inside(root, ObjectKind::PreTestLoop);
  TreeNode* outer = at;
  for (int i = 1; i < kDepth; ++i) at = inside(at, ObjectKind::PreTestLoop);
  EXPECT_EQ(layout(root), kOk);
  // A level adds 16 to the width and 14 to the height around an innermost element of 14 by 14.
  EXPECT_EQ(overall(outer).w_s, 14 + 16 * kDepth);
  EXPECT_EQ(overall(outer).h_s, 14 + 14 * kDepth);
}

TEST_F(LayoutTest, SizesBeyondSixteenBitsAreCutNotWrapped) {
  // 33 columns of 2038 pixels: 1 + 33 x 2037 = 67222
  TreeNode* root = make(ObjectKind::Root);
  TreeNode* parallel = inside(root, ObjectKind::Parallel);
  TreeNode* head = parallel->first_column;
  // The construct starts with three columns, so thirty more make 33. They go in right after the
  // first, and as they get the same text their order does not matter.
  for (int i = 3; i < 33; ++i) {
    TreeNode* made = nullptr;
    ASSERT_EQ(add_column_after(settings.symbol_defaults, head, ObjectKind::Statement, made), kOk);
  }
  for (TreeNode* h = parallel->first_column; h != nullptr; h = h->next_column) set_text(h, std::string(254, 'A'));
  // The error is returned, yet the sizes are still filled in. Wrapped round, the 67222 would show
  // up as 1686.
  EXPECT_EQ(layout(root), kLayoutSizeOverflow);
  EXPECT_EQ(overall(root).w_s, 65535);
  EXPECT_EQ(overall(parallel).w_s, 65535 - 32);  // the cut root's body

  // nesting deeper than 16 bits can hold
  TreeNode* deep = make(ObjectKind::Root);
  TreeNode* at = inside(deep, ObjectKind::PreTestLoop);
  // At 16 by 14 a level, 20000 levels need about 320000 by 280000, so both directions are cut.
  for (int i = 1; i < 20000; ++i) at = inside(at, ObjectKind::PreTestLoop);
  EXPECT_EQ(layout(deep), kLayoutSizeOverflow);
  EXPECT_EQ(overall(deep).w_s, 65535);
  EXPECT_EQ(overall(deep).h_s, 65535);
}

}  // namespace
}  // namespace tavo
