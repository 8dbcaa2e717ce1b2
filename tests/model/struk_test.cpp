/*
 * Drives the editing operations on a structogram tree: inserting, deleting, adding columns and
 * copying, then the list that holds several structograms. The fixture resets the heap budget and
 * builds a fresh list for each test, with root pointing at its first tree. Tests edit the tree
 * through the model functions and compare the result with a picture string of the form
 * kind:text[col|col], where a comma separates nodes in one column. Because that string holds kinds
 * and main texts alone, names, parameters and second texts are checked separately. Most tests end
 * by checking the tree's link invariants.
 */
#include "model/struk.h"

#include <functional>

#include <gtest/gtest.h>

#include "model/model_errors.h"
#include "model/structogram_list.h"
#include "model/tree_3d.h"
#include "tree_check.h"

namespace tavo {
namespace {

using test::expect_invariants;
using test::picture;

class Struk : public ::testing::Test {
 protected:
  void SetUp() override {
    heap_budget().reset(HeapBudget::kDefaultLimit);
    ASSERT_EQ(init_structogram_list(d, list), kOk);
    root = list.first;
  }
  // Disarms injected allocation failures, so a test that stops early cannot leave them active for
  // the next one.
  void TearDown() override { heap_budget().fail_after(-1); }

  // Reads the head of the root's column afresh on each call. An insertion can replace that head,
  // so a pointer saved earlier may no longer be the first node.
  TreeNode* body() const { return root->first_column; }
  // Uses EXPECT because gtest's ASSERT macros return without a value and cannot be used in a
  // function that returns one. A failed insertion therefore does not stop the calling test.
  TreeNode* add(TreeNode* after, ObjectKind kind) {
    TreeNode* made = nullptr;
    EXPECT_EQ(insert_new_after(d, after, kind, made), kOk);
    return made;
  }

  SymbolDefaults d;
  StructogramList list;
  TreeNode* root = nullptr;
};

TEST_F(Struk, NewSymbolsCarryTheirInitialChildrenAndTexts) {
  TreeNode* alt = add(body(), ObjectKind::SimpleAlternative);
  TreeNode* cases = add(alt, ObjectKind::MultipleAlternative);
  TreeNode* par = add(cases, ObjectKind::Parallel);
  TreeNode* loop = add(par, ObjectKind::CountedLoop);
  // Reading the picture: kind 8 with text * has two columns, each headed by a label of kind 11 and
  // followed by a placeholder of kind 0.
  EXPECT_EQ(picture(alt), "8:*[11:+,0:*|11:-,0:*]");
  EXPECT_EQ(picture(cases), "9:*[12:?,0:*|12:?,0:*|12:?,0:*]");
  EXPECT_EQ(picture(par), "10:*[0:*|0:*|0:*]");
  EXPECT_EQ(picture(loop), "7:*[0:*]");
  // The second text of a counted loop does not appear in the picture, so it needs its own check.
  EXPECT_EQ(join_lines(loop->object->counted()->text2), "*");
  EXPECT_EQ(cases->object->columns()->count, 3);
  ASSERT_TRUE(cases->object->columns()->columns);
  EXPECT_EQ(root->object->root()->name.view(), "OHNE_NAME");
  EXPECT_EQ(join_lines(root->object->root()->params), "PARAMETER");
  TreeNode* exit = add(loop, ObjectKind::Exit);
  EXPECT_TRUE(exit->object->call()->params.empty());
  EXPECT_EQ(exit->object->call()->name.view(), "#");
  EXPECT_EQ(root->object->overall.w_s, 14);
  expect_invariants(root);
}

TEST_F(Struk, InsertingBesideAPlaceholderReplacesIt) {
  TreeNode* a = add(body(), ObjectKind::Statement);
  // The new tree's column holds one placeholder. Inserting after it puts the statement in its
  // place, so the statement is now the head instead of the second node.
  EXPECT_EQ(body(), a);
  EXPECT_EQ(a->owner, root);
  TreeNode* b = add(a, ObjectKind::Statement);
  EXPECT_EQ(a->next, b);
  TreeNode* before = nullptr;
  // Inserting before the head must also move the root's column pointer. The column then reads
  // loop, a, b.
  ASSERT_EQ(insert_new_before(d, a, ObjectKind::PreTestLoop, before), kOk);
  EXPECT_EQ(body(), before);
  EXPECT_EQ(picture(root), "1:*[5:*[0:*],2:*,2:*]");
  expect_invariants(root);
}

TEST_F(Struk, LabelsAreProtected) {
  TreeNode* alt = add(body(), ObjectKind::SimpleAlternative);
  TreeNode* made = nullptr;
  // A label has to stay the head of its column, so nothing may be put in front of it and it cannot
  // be deleted as a single object.
  EXPECT_EQ(insert_new_before(d, alt->first_column, ObjectKind::Statement, made), kErrInsertBeforeLabel);
  EXPECT_EQ(delete_object(d, alt->first_column, false), kErrDeleteLabel);
  EXPECT_EQ(insert_new_after(d, nullptr, ObjectKind::Statement, made), kErrInsertNilNode);
  EXPECT_EQ(delete_object(d, nullptr, false), kErrDeleteNilNode);
  EXPECT_EQ(copy_object(d, nullptr, made), kErrCopyNilNode);
  EXPECT_EQ(init_object(d, nullptr, ObjectKind::Statement), kErrInitNilNode);
}

TEST_F(Struk, DeletingTheLastOfAColumnLeavesAPlaceholder) {
  TreeNode* loop = add(body(), ObjectKind::PreTestLoop);
  TreeNode* s = add(loop->first_column, ObjectKind::Statement);
  EXPECT_EQ(delete_object(d, s, false), kOk);
  EXPECT_EQ(picture(loop), "5:*[0:*]");
  TreeNode* placeholder = loop->first_column;
  // Deleting a placeholder succeeds but changes nothing: even the node's address stays the same,
  // which the pointer comparison checks.
  EXPECT_EQ(delete_object(d, placeholder, false), kOk);
  EXPECT_EQ(loop->first_column, placeholder);
  EXPECT_EQ(picture(loop), "5:*[0:*]");

  TreeNode* alt = add(loop, ObjectKind::SimpleAlternative);
  TreeNode* yes = add(alt->first_column->next, ObjectKind::Statement);
  EXPECT_EQ(delete_object(d, yes, false), kOk);
  EXPECT_EQ(picture(alt), "8:*[11:+,0:*|11:-,0:*]");
  add(alt->first_column->next, ObjectKind::Statement);
  // Started at a label with false as the last argument, the deletion keeps the label and its
  // column, and a placeholder takes the place of the removed statement. With true, as in the next
  // test, the whole column goes.
  EXPECT_EQ(delete_sequence(d, alt->first_column, false), kOk);
  EXPECT_EQ(picture(alt), "8:*[11:+,0:*|11:-,0:*]");
  expect_invariants(root);
}

TEST_F(Struk, ColumnsComeAndGoWithTheirLabels) {
  TreeNode* cases = add(body(), ObjectKind::MultipleAlternative);
  TreeNode* head = nullptr;
  ASSERT_EQ(add_column_after(d, cases->first_column, ObjectKind::Statement, head), kOk);
  // For a multiple alternative the returned head is the new column's label, not the requested
  // statement, which stands behind it.
  EXPECT_EQ(head->kind(), ObjectKind::CaseBranchLabel);
  EXPECT_EQ(picture(cases), "9:*[12:?,0:*|12:?,2:*|12:?,0:*|12:?,0:*]");
  ASSERT_EQ(add_column_after(d, head, ObjectKind::Undefined, head), kOk);
  // Three initial columns and two added ones make five. Deleting one with its label leaves four.
  EXPECT_EQ(column_count(cases), 5);
  EXPECT_EQ(delete_sequence(d, cases->first_column, true), kOk);
  EXPECT_EQ(column_count(cases), 4);
  expect_invariants(root);
}

TEST_F(Struk, TheSixtyFifthColumnIsRefused) {
  TreeNode* par = add(body(), ObjectKind::Parallel);
  TreeNode* head = par->first_column;
  // A new parallel already has three columns, so counting from 3 fills it to exactly kMaxColumns.
  // Passing head back in places each new column behind the previous one.
  for (int i = 3; i < kMaxColumns; ++i) ASSERT_EQ(add_column_after(d, head, ObjectKind::Statement, head), kOk);
  const std::string before = picture(par);
  const std::size_t used = heap_budget().used_bytes();
  TreeNode* made = nullptr;
  EXPECT_EQ(add_column_after(d, head, ObjectKind::Statement, made), kErrTooManyColumns);
  EXPECT_EQ(append_new_column(d, par, ObjectKind::Statement, made), kErrTooManyColumns);
  EXPECT_EQ(made, nullptr);
  EXPECT_EQ(picture(par), before);
  // The refused calls must give back whatever they allocated, so the byte count has to match the
  // one taken before them.
  EXPECT_EQ(heap_budget().used_bytes(), used);
}

TEST_F(Struk, CopiesAreIndependentOfTheirSource) {
  TreeNode* loop = add(body(), ObjectKind::PostTestLoop);
  TreeNode* alt = add(loop->first_column, ObjectKind::SimpleAlternative);
  add(alt->first_column, ObjectKind::ProcedureCall);
  ASSERT_TRUE(set_single_line("x > 0", alt->object->text));
  TreeNode* call = alt->first_column->next;
  call->object->call()->name.assign("Rechne");
  const std::string expected = picture(loop);
  TreeNode* raw = nullptr;
  ASSERT_EQ(copy_object(d, loop, raw), kOk);
  OwnedTree copy(raw);
  EXPECT_EQ(copy->owner, nullptr);
  // The source is deleted before the copy is read, so any storage shared between the two would
  // show up in the checks below.
  EXPECT_EQ(delete_object(d, loop, false), kOk);
  EXPECT_EQ(picture(copy.get()), expected);
  // Path: the alternative in the loop's column, its first label, then the call behind that label.
  // The name is not part of the picture.
  EXPECT_EQ(copy->first_column->first_column->next->object->call()->name.view(), "Rechne");
  expect_invariants(copy.get());
}

TEST_F(Struk, CopyingAnExitKeepsItsParameters) {
  TreeNode* exit = add(body(), ObjectKind::Exit);
  // A new exit starts with empty parameters, so a copy that merely created a fresh node of the
  // same kind would fail here.
  ASSERT_TRUE(set_single_line("Fehlercode", exit->object->call()->params));
  TreeNode* raw = nullptr;
  ASSERT_EQ(copy_object(d, exit, raw), kOk);
  OwnedTree copy(raw);
  EXPECT_EQ(join_lines(copy->object->call()->params), "Fehlercode");
}

// Every allocation of each operation fails in turn: the operation either
// works or leaves the tree as it was and gives all memory back.
TEST_F(Struk, FailedAllocationsLeaveTheTreeAsItWas) {
  TreeNode* loop = add(body(), ObjectKind::CountedLoop);
  TreeNode* cases = add(loop->first_column, ObjectKind::MultipleAlternative);
  add(cases->first_column, ObjectKind::Statement);
  using Operation = std::function<ErrorCode()>;
  TreeNode* out = nullptr;
  // The operations run in this order on one tree, and each successful one leaves its change behind
  // for the next.
  const Operation operations[] = {
      [&] { return insert_new_after(d, loop, ObjectKind::SimpleAlternative, out); },
      [&] { return insert_new_before(d, loop, ObjectKind::MultipleAlternative, out); },
      [&] { return add_column_after(d, cases->first_column, ObjectKind::Parallel, out); },
      [&] { return append_new_column(d, cases, ObjectKind::Statement, out); },
      [&] { return delete_object(d, cases->first_column->next, false); },
      [&] {
        ErrorCode code = copy_object(d, loop, out);
        // The copy hangs in no tree, so the operation has to free it itself.
        free_tree(out);
        out = nullptr;
        return code;
      },
  };
  for (const Operation& operation : operations) {
    // With n = 0 the first allocation fails, with n = 1 the second, and so on. The loop ends once
    // n covers all the allocations the operation needs.
    for (long n = 0;; ++n) {
      const std::string before = picture(root);
      const std::size_t used = heap_budget().used_bytes();
      heap_budget().fail_after(n);
      ErrorCode code = operation();
      // Failures are switched off before the tree is examined, so the checks and the next round
      // start with a working heap.
      heap_budget().fail_after(-1);
      if (code == kOk) break;
      EXPECT_EQ(picture(root), before) << "allocation " << n;
      EXPECT_EQ(heap_budget().used_bytes(), used) << "allocation " << n;
      // Stops the loop if the operation keeps failing for a reason that has nothing to do with
      // memory.
      ASSERT_LT(n, 1000);
    }
    expect_invariants(root);
  }
}

TEST_F(Struk, DeepNestingNeedsNoDeepStack) {
  constexpr int kDepth = 200000;
  heap_budget().reset(std::size_t{1} << 30);  // the tree and its copy: far more than a program needs
  TreeNode* at = body();
  // Each new loop replaces the placeholder of the one before, and at moves to the new loop's own
  // placeholder, so every pass goes one level deeper.
  for (int i = 0; i < kDepth; ++i) at = add(at, ObjectKind::PreTestLoop)->first_column;
  TreeNode* raw = nullptr;
  ASSERT_EQ(copy_object(d, body(), raw), kOk);
  free_tree(raw);
  EXPECT_EQ(delete_object(d, body(), false), kOk);
  // The picture helper is recursive, so it may be called only now that the nested loops are gone.
  EXPECT_EQ(picture(root), "1:*[0:*]");
}

TEST_F(Struk, StructogramList) {
  TreeNode* second = nullptr;
  ASSERT_EQ(append_structogram(d, list, std::string(40, 'n'), second), kOk);
  // The 40 characters are cut to kMaxNameLength instead of being refused.
  EXPECT_EQ(second->object->root()->name.view().size(), kMaxNameLength);
  TreeNode* third = nullptr;
  ASSERT_EQ(append_structogram(d, list, "Drei", third), kOk);
  EXPECT_EQ(find_structogram(list, "Drei"), third);
  EXPECT_EQ(find_structogram(list, "drei"), nullptr);
  EXPECT_EQ(delete_structogram(d, list, list.first), kOk);
  EXPECT_EQ(list.first, second);
  EXPECT_EQ(structogram_count(list), 2);
  EXPECT_EQ(delete_all_but_main(d, list), kOk);
  EXPECT_EQ(structogram_count(list), 1);
  add(list.first->first_column, ObjectKind::Statement);
  // Deleting the sole remaining structogram leaves one with the default name and an empty body, so
  // the list never runs empty here and active still points at a valid entry.
  EXPECT_EQ(delete_structogram(d, list, list.first), kOk);
  EXPECT_EQ(structogram_count(list), 1);
  EXPECT_EQ(list.first->object->root()->name.view(), "OHNE_NAME");
  EXPECT_EQ(picture(list.first), "1:*[0:*]");
  EXPECT_EQ(list.active, list.first);
}

}  // namespace
}  // namespace tavo
