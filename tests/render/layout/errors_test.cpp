/*
 * Checks which error codes the layout passes return for damaged structogram trees, and that
 * undamaged neighbours still get their sizes. The tree cases spoil a link, a kind or a record,
 * then run the four passes one by one to see the code of each; most also run the whole layout,
 * which returns the size pass's code. The last case lays out a sound list of three structograms in
 * one call.
 */
#include <gtest/gtest.h>

#include "layout_fixture.h"
#include "render/layout/layout_errors.h"

namespace tavo {
namespace {

using test::LayoutTest;
using test::overall;

struct PassCodes {
  ErrorCode size, widen, height, place;
};

class LayoutErrors : public LayoutTest {
 protected:
  PassCodes each_pass(TreeNode* node) {
    LayoutContext c = context();
    // All four passes run whatever the earlier ones return, because a whole layout gives back one
    // code and would hide the rest. A braced list is evaluated left to right, so the passes run in
    // the order of the PassCodes fields.
    return {size_pass(c, node, true), widen_pass(c, node), height_pass(c, node), place_pass(c, node)};
  }
  static void expect(const PassCodes& got, const PassCodes& want, const char* what) {
    EXPECT_EQ(got.size, want.size) << what;
    EXPECT_EQ(got.widen, want.widen) << what;
    EXPECT_EQ(got.height, want.height) << what;
    EXPECT_EQ(got.place, want.place) << what;
  }
};

TEST_F(LayoutErrors, NilNodesAndSequences) {
  expect(each_pass(nullptr), {1644, 1645, 1652, 1653}, "nil node");
  LayoutContext c = context();
  BoxSize size_out;
  const LayoutArea area{};
  EXPECT_EQ(size_sequence(c, nullptr, true, size_out), 1642);
  EXPECT_EQ(widen_sequence(c, nullptr, area), 1646);
  EXPECT_EQ(height_sequence(c, nullptr, size_out), 1650);
  EXPECT_EQ(place_sequence(c, nullptr, area), 1654);
  EXPECT_EQ(layout(nullptr), 1644);  // the first code of the run
}

TEST_F(LayoutErrors, AKindOutsideTheTableIsNamedByEveryPass) {
  TreeNode* root = make(ObjectKind::Root);
  TreeNode* bad = inside(root, ObjectKind::Statement);
  TreeNode* good = after(bad, ObjectKind::Statement);
  bad->object->kind = static_cast<ObjectKind>(13);
  expect(each_pass(root), {1647, 1648, 1655, 1656}, "kind 13");
  EXPECT_EQ(layout(root), 1647);
  // pass 1 leaves it without size, the passes go on with the others
  EXPECT_EQ(overall(bad).h_s, 0);
  EXPECT_EQ(overall(bad).h_p, 0);
  EXPECT_EQ(overall(good).h_s, 14);
  // The root's name makes it 72 + 6 = 78 wide, which leaves 78 - 2 x 16 = 46, so widening still
  // reaches the symbol after the bad one.
  EXPECT_EQ(overall(good).w_s, 46);
}

TEST_F(LayoutErrors, ALoopWithoutBody) {
  TreeNode* root = make(ObjectKind::Root);
  TreeNode* loop = inside(root, ObjectKind::PreTestLoop);
  // take the body away (it stays owned by the test)
  TreeNode* body = loop->first_column;
  // Cut the link before the test takes the body over, so that it has one owner and is not freed
  // twice.
  loop->first_column = nullptr;
  body->owner = nullptr;
  owned.emplace_back(body);
  expect(each_pass(root), {1642, 1643, 1650, 1651}, "loop without body");
  EXPECT_EQ(layout(root), 1642);
  EXPECT_EQ(overall(loop).h_s, 8 + 6);  // only its text
}

TEST_F(LayoutErrors, ASymbolWithoutRecord) {
  TreeNode* root = make(ObjectKind::Root);
  TreeNode* statement = inside(root, ObjectKind::Statement);
  TreeNode* below = after(statement, ObjectKind::Statement);
  ASSERT_EQ(layout(root), kOk);
  statement->object.reset();
  expect(each_pass(root), {1644, 1645, 1652, 1653}, "no record");
  EXPECT_EQ(overall(below).w_s, 46);
}

TEST_F(LayoutErrors, ColumnTableMissing) {
  TreeNode* root = make(ObjectKind::Root);
  TreeNode* parallel = inside(root, ObjectKind::Parallel);
  parallel->object->columns()->columns.reset();
  // The height pass returns kOk here; the other three report the missing table.
  expect(each_pass(root), {1642, 1643, kOk, 1651}, "no column table");
  EXPECT_EQ(layout(root), 1642);
}

TEST_F(LayoutErrors, LayOutAllMakesEachActiveInTurnWithTheBusyCursor) {
  StructogramList program;
  ASSERT_EQ(init_structogram_list(settings.symbol_defaults, program), kOk);
  TreeNode* second = nullptr;
  ASSERT_EQ(append_structogram(settings.symbol_defaults, program, "ZWEI", second), kOk);
  TreeNode* third = nullptr;
  ASSERT_EQ(append_structogram(settings.symbol_defaults, program, "DREI", third), kOk);
  // With the middle structogram active, a run that left the first or last one active would fail
  // the check below.
  program.active = second;
  set_text(third->first_column, "ABCDEFGHIJ");
  std::vector<bool> cursor;
  hooks.busy_cursor = [&cursor](bool busy) { cursor.push_back(busy); };
  LayoutContext c = context();
  EXPECT_EQ(layout_all_structograms(c, program), kOk);
  // One switch on and one off for three structograms: the cursor brackets the whole run.
  EXPECT_EQ(cursor, (std::vector<bool>{true, false}));
  EXPECT_EQ(program.active, second);
  EXPECT_EQ(overall(program.first).w_s, 78);
  EXPECT_EQ(overall(third->first_column).w_s, 80 + 6);  // remeasured
  EXPECT_EQ(overall(third).w_s, 80 + 6 + 32);
}

}  // namespace
}  // namespace tavo
