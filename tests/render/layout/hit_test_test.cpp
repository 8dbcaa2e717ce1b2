#include <gtest/gtest.h>

#include "layout_fixture.h"
#include "render/layout/hit_test.h"
#include "render/layout/layout_errors.h"

namespace tavo {
namespace {

using test::LayoutTest;
using test::overall;

// Points are given in structogram pixels; the work area sits at (10, 20)
// scrolled by (3, 4), so the mouse is at x + 10 + 2 - 3, y + 20 + 2 - 4.
class HitTest : public LayoutTest {
 protected:
  HitTest() {
    hooks.report_error = [this](ErrorCode code) { reported.push_back(code); };
    root = make(ObjectKind::Root);
  }
  HitResult at(int x, int y) {
    const WorkView view{10, 20, 3, 4};
    return hit_test(context(), root, x + 10 + 2 - 3, y + 20 + 2 - 4, view);
  }
  TreeNode* root;
  std::vector<ErrorCode> reported;
};

TEST_F(HitTest, TheRootsBoundaryIsNoHitAndReportsNothing) {
  inside(root, ObjectKind::Statement);
  ASSERT_EQ(layout(root), kOk);
  const int w = overall(root).w_s;  // 78
  const int h = overall(root).h_s;  // 57
  for (auto [x, y] : {std::pair{w, 5}, std::pair{5, h}, std::pair{-1, 5}, std::pair{5, -1}}) {
    EXPECT_EQ(at(x, y).node, nullptr) << x << "," << y;
  }
  EXPECT_TRUE(reported.empty());
  const HitResult inside_edge = at(w - 1, 5);
  EXPECT_EQ(inside_edge.node, root);
  EXPECT_EQ(inside_edge.x, 1);
  EXPECT_EQ(inside_edge.y, 1);
}

TEST_F(HitTest, InsideTheRootButInNoObjectReports1657) {
  inside(root, ObjectKind::Statement);
  ASSERT_EQ(layout(root), kOk);
  // the root lies at (1, 1): column 0 is inside its extent but outside it
  const HitResult hit = at(0, 5);
  EXPECT_EQ(hit.node, nullptr);
  EXPECT_EQ(hit.error, kLayoutNoObjectHit);
  EXPECT_EQ(reported, std::vector<ErrorCode>{kLayoutNoObjectHit});
}

TEST_F(HitTest, SymbolsAndTheirUpperParts) {
  TreeNode* statement = inside(root, ObjectKind::Statement);
  TreeNode* counted = after(statement, ObjectKind::CountedLoop);
  TreeNode* call = after(counted, ObjectKind::ProcedureCall);
  ASSERT_EQ(layout(root), kOk);
  // body at (17, 28): statement 14 high, counted loop 42, call 46
  struct Case {
    int x, y;
    TreeNode* node;
    int node_y;
    bool upper;
  };
  const Case cases[] = {
      {5, 5, root, 1, true},                 // the name line: y < 1 + 16
      {5, 17, root, 1, false},
      {20, 30, statement, 28, false},
      {20, 41, statement, 28, false},        // the line shared with the loop: the upper box
      {20, 42, counted, 41, true},           // upper text: y < 41 + 21
      {20, 62, counted, 41, false},
      {40, 60, counted->first_column, 55, false},  // its body: 41 + 8 + 6, 14 high
      {20, 83, call, 82, true},              // name line: y < 82 + 16
      {20, 98, call, 82, false},
  };
  for (const Case& c : cases) {
    const HitResult hit = at(c.x, c.y);
    EXPECT_EQ(hit.node, c.node) << c.x << "," << c.y;
    EXPECT_EQ(hit.y, c.node_y) << c.x << "," << c.y;
    EXPECT_EQ(hit.upper, c.upper) << c.x << "," << c.y;
  }
  EXPECT_TRUE(reported.empty());
}

TEST_F(HitTest, TheNameLineWithThePrintImageOn) {
  print_image(true);
  inside(root, ObjectKind::Statement);
  ASSERT_EQ(layout(root), kOk);
  // 3 + trunc(26 x 1.0 x 2.0) + 1 + 3 = 59 rows from the root's top at 1
  EXPECT_TRUE(at(5, 59).upper);
  EXPECT_FALSE(at(5, 60).upper);
}

TEST_F(HitTest, BranchHeadTrianglesOfASimpleAlternative) {
  TreeNode* alternative = inside(root, ObjectKind::SimpleAlternative);
  ASSERT_EQ(layout(root), kOk);
  // at (17, 28), 127 wide, header 16, branches 64 wide from x 0 and 63
  ASSERT_EQ(overall(alternative).w_s, 127);
  TreeNode* yes = alternative->first_column;
  TreeNode* no = yes->next_column;
  struct Case {
    int dx, dy;
    TreeNode* node;
    int node_x;
  };
  const Case cases[] = {
      {4, 12, yes, 17},          // below the left diagonal: 12 > 16 / 64 x 4
      {63, 2, alternative, 17},  // between the diagonals
      {123, 12, no, 17 + 63},    // below the right one: 12 > 16 / 63 x 4
      {40, 16, yes, 17},         // the head's own row
      {40, 17, yes->next, 17},   // the branch body
  };
  for (const Case& c : cases) {
    const HitResult hit = at(17 + c.dx, 28 + c.dy);
    EXPECT_EQ(hit.node, c.node) << c.dx << "," << c.dy;
    EXPECT_EQ(hit.x, c.node_x) << c.dx << "," << c.dy;
    EXPECT_FALSE(hit.upper);
  }
}

TEST_F(HitTest, ColumnHeadsUnderTheDiagonalOfAMultipleAlternative) {
  TreeNode* multiple = inside(root, ObjectKind::MultipleAlternative);
  ASSERT_EQ(layout(root), kOk);
  // 97 wide, slope 4, header 24, columns from x 0, 13 and 26
  TreeNode* first = multiple->first_column;
  TreeNode* last = first->next_column->next_column;
  struct Case {
    int dx, dy;
    TreeNode* node;
    int node_x, node_y;
  };
  const Case cases[] = {
      {8, 20, first, 17, 28 + 24},       // 20 > 8 / 4 - 1
      {90, 10, multiple, 17, 28},         // above the diagonal: 10 <= 21.5
      {90, 23, last, 17 + 26, 28 + 24},   // the last column is open to the right
  };
  for (const Case& c : cases) {
    const HitResult hit = at(17 + c.dx, 28 + c.dy);
    EXPECT_EQ(hit.node, c.node) << c.dx << "," << c.dy;
    EXPECT_EQ(hit.x, c.node_x) << c.dx << "," << c.dy;
    EXPECT_EQ(hit.y, c.node_y) << c.dx << "," << c.dy;
  }
}

TEST_F(HitTest, DeepNestingIsSearchedWithoutRecursion) {
  TreeNode* at_node = inside(root, ObjectKind::PostTestLoop);
  for (int i = 1; i < 1000; ++i) at_node = inside(at_node, ObjectKind::PostTestLoop);
  TreeNode* innermost = at_node->first_column;
  ASSERT_EQ(layout(root), kOk);
  // post-test bodies sit at (16, 0) in each loop
  const HitResult hit = at(17 + 16 * 1000 + 2, 28 + 2);
  EXPECT_EQ(hit.node, innermost);
  EXPECT_EQ(hit.x, 17 + 16 * 1000);
}

}  // namespace
}  // namespace tavo
