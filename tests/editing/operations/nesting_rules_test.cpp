// The nesting limit of the editing rules: every insertion and paste that
// would nest deeper than kMaxNesting is refused and changes nothing, with
// each button; one that reaches the limit is done.
#include <gtest/gtest.h>

#include "config/settings.h"
#include "editing/operations/edit_rules.h"
#include "model/nesting.h"
#include "model/structogram_list.h"
#include "tree_invariants.h"

namespace tavo {
namespace {

class NestingRules : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(init_structogram_list(d, program), kOk);
    // Loops down to level kMaxNesting - 1, and there a CASE whose columns
    // are at the limit itself.
    TreeNode* place = program.first->first_column;
    for (int level = 1; level < kMaxNesting - 1; ++level) {
      ASSERT_TRUE(insert_symbol(d, place, ObjectKind::PreTestLoop, DragButton::kLeft).changed);
      place = deepest();
    }
    ASSERT_TRUE(insert_symbol(d, place, ObjectKind::MultipleAlternative, DragButton::kLeft).changed);
    the_case = deepest();
    ASSERT_EQ(the_case->kind(), ObjectKind::MultipleAlternative);
    // The first column: its label and the placeholder below it.
    at_limit = the_case->first_column->next;
    ASSERT_EQ(sequence_level(at_limit), kMaxNesting);
    ASSERT_EQ(levels_below(program.first), kMaxNesting);
  }
  // Down the first columns to the innermost loop's placeholder (or the CASE).
  TreeNode* deepest() {
    TreeNode* n = program.first->first_column;
    while (n->first_column != nullptr && n->kind() != ObjectKind::MultipleAlternative) n = n->first_column;
    return n;
  }

  // A clipboard holding one symbol of `kind`.
  OwnedTree clip(ObjectKind kind) {
    TreeNode* made = nullptr;
    EXPECT_EQ(create_object(d, kind, made), kOk);
    return OwnedTree(made);
  }

  SymbolDefaults d = Settings{}.symbol_defaults;
  StructogramList program;
  TreeNode* the_case = nullptr;
  TreeNode* at_limit = nullptr;
};

TEST_F(NestingRules, InsertionsPastTheLimitAreRefusedWithEveryButton) {
  struct Case {
    ObjectKind kind;
    DragButton button;
    bool taken;
  } cases[] = {
      {ObjectKind::Statement, DragButton::kLeft, true},
      {ObjectKind::ProcedureCall, DragButton::kRight, true},
      {ObjectKind::Statement, DragButton::kMiddle, true},
      {ObjectKind::PreTestLoop, DragButton::kLeft, false},
      {ObjectKind::CountedLoop, DragButton::kRight, false},
      {ObjectKind::SimpleAlternative, DragButton::kLeft, false},
      {ObjectKind::Parallel, DragButton::kMiddle, false},
      {ObjectKind::MultipleAlternative, DragButton::kMiddle, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    const long nodes = test::count_nodes(program.first);
    const EditOutcome out = insert_symbol(d, at_limit, c.kind, c.button);
    EXPECT_EQ(out.changed, c.taken);
    EXPECT_EQ(out.refusal, c.taken ? Refusal::kNone : Refusal::kTooDeep);
    if (!c.taken) {
      EXPECT_EQ(test::count_nodes(program.first), nodes);
    }
    EXPECT_EQ(levels_below(program.first), kMaxNesting);
    EXPECT_EQ(test::check_program(program), "");
    at_limit = the_case->first_column->next;
  }
  // One level up a loop still fits.
  EXPECT_TRUE(insert_symbol(d, the_case, ObjectKind::PreTestLoop, DragButton::kLeft).changed);
}

TEST_F(NestingRules, PastesPastTheLimitAreRefusedAndTheClipboardStays) {
  for (DragButton button : {DragButton::kLeft, DragButton::kRight, DragButton::kMiddle}) {
    OwnedTree clipboard = clip(ObjectKind::PostTestLoop);
    const TreeNode* held = clipboard.get();
    const long nodes = test::count_nodes(program.first);
    const EditOutcome out = paste_sequence(d, clipboard, at_limit, button);
    EXPECT_FALSE(out.changed);
    EXPECT_EQ(out.refusal, Refusal::kTooDeep);
    EXPECT_EQ(clipboard.get(), held);
    EXPECT_EQ(test::count_nodes(program.first), nodes);

    OwnedTree statement = clip(ObjectKind::Statement);
    EXPECT_TRUE(paste_sequence(d, statement, at_limit, button).changed);
    EXPECT_EQ(test::check_program(program), "");
    at_limit = the_case->first_column->next;
  }
  OwnedTree loop = clip(ObjectKind::PostTestLoop);
  EXPECT_TRUE(paste_sequence(d, loop, the_case, DragButton::kLeft).changed);
  EXPECT_EQ(levels_below(program.first), kMaxNesting);
}

}  // namespace
}  // namespace tavo
