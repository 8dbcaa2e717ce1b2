// Undo and redo on a real EditorApp: random editing operations, each marked
// as a change and recorded as the main loop does, then undone and redone one
// by one; the program's saved bytes and the tree's shape are checked at
// every step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../editor_app_fixture.h"
#include "../operations/random_editor.h"
#include "../operations/tree_invariants.h"
#include "editing/history/history_commands.h"
#include "editing/operations/edit_rules.h"
#include "files/smd_writer.h"
#include "platform/heap_budget.h"

namespace tavo {
namespace {

using namespace tavo::test;

// The whole program as one string, so that two states can be compared with a plain ==.
std::string saved_bytes(EditorApp& app) { return capture_program(app, nullptr).joined(); }

// Returns the first fault found, or an empty string. The clipboard is checked too, because the
// random editor works on it as well.
std::string check_app(const EditorApp& app) {
  if (std::string e = check_program(app.program); !e.empty()) return e;
  return check_chain(app.editor.clipboard.get());
}

using UndoTest = EditorAppTest;

TEST_F(UndoTest, RandomEditsBackAndForth) {
  EditorApp& a = *app;
  for (unsigned seed = 1; seed <= 6; ++seed) {
    // The program is not reloaded between seeds: each one goes on from what the last left, with an
    // empty history.
    reset_history(a);
    RandomEditor r(seed, a.settings.symbol_defaults, a.program, a.editor.clipboard);
    std::vector<std::string> states{saved_bytes(a)};
    // False for the first seed; later ones start modified, since the seed before ended with
    // everything redone.
    const bool modified_at_start = a.program.modified;
    for (int i = 0; i < 600; ++i) {
      const long changes = r.changes;
      r.step();
      r.prune();
      // A step that changed nothing must not set the flag.
      if (r.changes != changes) a.program.modified = true;
      if (a.program.active != nullptr) a.editor.active_name = a.program.active->object->root()->name.str();
      note_changes(a);
      // Collected independently of the history. The count below then proves that note_changes()
      // records a step exactly when the bytes differ.
      if (saved_bytes(a) != states.back()) states.push_back(saved_bytes(a));
      ASSERT_EQ(check_app(a), "") << "seed " << seed << " step " << i;
    }
    // Guards against a run that hardly edits anything and would pass without testing much.
    ASSERT_GT(states.size(), 150u);
    ASSERT_EQ(a.history.steps(), states.size() - 1);
    // With three states the undos must give states[1], then states[0]; redo walks the same list
    // forward.
    for (std::size_t k = states.size() - 1; k > 0; --k) {
      undo_command(a);
      ASSERT_EQ(saved_bytes(a), states[k - 1]) << "seed " << seed << " undo to " << k - 1;
      ASSERT_EQ(check_app(a), "") << "seed " << seed << " undo to " << k - 1;
    }
    EXPECT_EQ(a.program.modified, modified_at_start);
    for (std::size_t k = 1; k < states.size(); ++k) {
      redo_command(a);
      ASSERT_EQ(saved_bytes(a), states[k]) << "seed " << seed << " redo to " << k;
      ASSERT_EQ(check_app(a), "") << "seed " << seed << " redo to " << k;
    }
    EXPECT_TRUE(a.program.modified);
  }
  EXPECT_TRUE(boxes.errors.empty());
}

// Fifty recorded steps and their undo leave used_bytes() untouched, so a long history takes no
// memory away from the program being edited.
TEST_F(UndoTest, OutsideTheBudget) {
  EditorApp& a = *app;
  reset_history(a);
  const std::size_t used = heap_budget().used_bytes();
  for (int i = 0; i < 50; ++i) {
    a.program.program_name.assign("Name" + std::to_string(i));
    a.program.modified = true;
    note_changes(a);
  }
  EXPECT_EQ(heap_budget().used_bytes(), used);
  EXPECT_EQ(a.history.steps(), 50u);
  for (int i = 0; i < 50; ++i) undo_command(a);
  EXPECT_EQ(a.program.program_name.str(), "Lang");
  EXPECT_EQ(heap_budget().used_bytes(), used);
}

TEST_F(UndoTest, NoMemoryNoChange) {
  EditorApp& a = *app;
  reset_history(a);
  const std::string loaded = saved_bytes(a);
  insert_symbol(a.settings.symbol_defaults, a.program.active->first_column, ObjectKind::PreTestLoop,
                DragButton::kRight);
  a.program.modified = true;
  note_changes(a);
  const std::string changed = saved_bytes(a);
  ASSERT_NE(changed, loaded);
  // Reading the structogram back needs memory: each point of failure leaves
  // the program as it is.
  for (int n = 0; n < 2000; n += 7) {
    // The limit rises by 7 until an undo gets through. Up to then each failure must leave the
    // tree, the bytes and the undo step itself intact, so that the user can try again.
    heap_budget().fail_after(n);
    undo_command(a);
    // Lifted before the checks, which would otherwise run under the shortage as well.
    heap_budget().fail_after(-1);
    if (saved_bytes(a) == loaded) break;
    ASSERT_EQ(saved_bytes(a), changed) << n;
    ASSERT_EQ(check_app(a), "") << n;
    ASSERT_TRUE(a.history.can_undo());
  }
  // At least one attempt must have failed and been reported, or the loop tested nothing.
  EXPECT_FALSE(boxes.errors.empty());
  EXPECT_EQ(saved_bytes(a), loaded);
  EXPECT_FALSE(a.program.modified);
}

TEST_F(UndoTest, BlockSettingsAndView) {
  EditorApp& a = *app;
  reset_history(a);
  // Only the view moves here, without the modified flag. Noting it makes 200 the offset that
  // belongs to the state before the edit, and undo has to return there.
  a.editor.scroll_y = 200;
  note_changes(a);
  a.printer.margin_left_mm = 30;
  a.settings.THCENTER = true;
  a.editor.scroll_y = 0;
  a.program.modified = true;
  note_changes(a);
  undo_command(a);
  EXPECT_EQ(a.printer.margin_left_mm, 20);
  EXPECT_FALSE(a.settings.THCENTER);
  EXPECT_EQ(a.editor.scroll_y, 200);
  redo_command(a);
  EXPECT_EQ(a.printer.margin_left_mm, 30);
  EXPECT_TRUE(a.settings.THCENTER);
  EXPECT_EQ(a.editor.scroll_y, 0);
}

TEST(UndoHistoryMemory, TheOldestStepsGoPastTheCapAndSharedPiecesCountOnce) {
  // A cap of 1000 bytes with pieces of 100 makes the sums easy to follow.
  UndoHistory h(1000);
  const auto state = [](std::vector<SnapshotPiece> pieces) {
    HistoryState s;
    s.program.pieces = std::move(pieces);
    return s;
  };
  const SnapshotPiece head = std::make_shared<const std::string>(100, 'h');
  h.reset(state({head, std::make_shared<const std::string>(100, 'a')}), true);
  EXPECT_EQ(h.memory(), 200u);
  for (int i = 0; i < 20; ++i) h.push(state({head, std::make_shared<const std::string>(100, char('b' + i))}));
  // Each step adds only its own structogram piece; the head is shared.
  EXPECT_LE(h.memory(), 1000u);
  EXPECT_EQ(h.memory(), 100u + 100u * (h.steps() + 1));
  // 100 for the head and 9 states of 100 each fill the cap exactly: the state to start from and 8
  // steps.
  EXPECT_EQ(h.steps(), 8u);
  EXPECT_FALSE(h.at_saved());  // the saved state went with the oldest
  h.step_back();
  h.push(state({head}));  // what could have been redone goes
  EXPECT_FALSE(h.can_redo());
  // The new state has only the shared head, so of the 9 states just 8 add a piece: 100 + 800 =
  // 900.
  EXPECT_EQ(h.memory(), 100u + 100u * h.steps());
}

}  // namespace
}  // namespace tavo
