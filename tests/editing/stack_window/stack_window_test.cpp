// The structogram stack window: its rules alone, and the window driven by a
// scripted mouse with the BIOS shift flags.
#include <gtest/gtest.h>

#include "../operations/tree_invariants.h"
#include "../support/editing_fixture.h"
#include "editing/stack_window/stack_window.h"
#include "platform/cp437.h"

namespace tavo {
namespace {

using namespace tavo::literals;
using test::EditingFixture;

// Checks selecting, moving, deleting, sorting and adding structograms on a program of five
// entries, Haupt first. Some tests call the rule functions directly with a StackView; the others
// queue a mouse script, open the window and look at the program once it has closed. Both kinds
// compare names(), which shows order and selection together. Selection lives in the program's
// nodes and outlasts the window, so a later step in a test starts from what the earlier one left
// selected.
class Stack : public EditingFixture {
 protected:
  void SetUp() override {
    EditingFixture::SetUp();
    app->program.first->object->name()->assign("Haupt");
    app->editor.active_name = "Haupt";
    // The names are out of alphabetical order, so sorting has something to do, and the statement's
    // text repeats the name, so a test can tell whether a body moved along with it.
    for (const char* n : {"Delta", "Alpha", "Charlie", "Bravo"}) {
      TreeNode* made = nullptr;
      ASSERT_EQ(append_structogram(app->settings.symbol_defaults, app->program, n, made), kOk);
      TreeNode* s = nullptr;
      EXPECT_EQ(insert_new_after(app->settings.symbol_defaults, made->first_column, ObjectKind::Statement, s), kOk);
      set_single_line(std::string("in ") + n, s->object->text);
    }
  }
  // Gives order and selection in one string, a star marking a selected entry, as in "Haupt Delta*
  // Alpha".
  std::string names() {
    std::string out;
    for (TreeNode* r = app->program.first; r != nullptr; r = r->next) {
      if (!out.empty()) out += ' ';
      out += r->object->name()->str();
      if (is_selected(r)) out += '*';
    }
    return out;
  }
  // The point of entry i in the first column.
  std::string row(int i) const { return "100 " + std::to_string(app->metrics.work_y + 12 + 10 * i + 4); }
  // The right click added at the end closes the window, so that open_stack_window returns. The
  // actions must end with a newline of their own, or that click would run into their last line.
  void run(const std::string& actions) {
    script(actions + "click right 300 200\n");
    open_stack_window(*app, state, services);
  }
  StackWindowServices services;
};

TEST_F(Stack, ClickCtrlAndShiftSelect) {
  // The view carries the anchor from one click to the next; the last two arguments are Shift and
  // Ctrl.
  StackView view;
  click_select(app->program, view, 1, false, false);
  EXPECT_EQ(names(), "Haupt Delta* Alpha Charlie Bravo");
  click_select(app->program, view, 1, false, false);  // the only selected one: unselected
  EXPECT_EQ(names(), "Haupt Delta Alpha Charlie Bravo");
  click_select(app->program, view, 3, false, false);
  click_select(app->program, view, 1, true, false);   // a range backwards from the anchor
  EXPECT_EQ(names(), "Haupt Delta* Alpha* Charlie* Bravo");
  click_select(app->program, view, 2, false, true);   // Ctrl toggles
  EXPECT_EQ(names(), "Haupt Delta* Alpha Charlie* Bravo");
  // The anchor is still entry 3, as the Ctrl click on 2 did not move it. The range is thus 3 to 4
  // and replaces the old selection, which drops Delta.
  click_select(app->program, view, 4, true, false);
  EXPECT_EQ(names(), "Haupt Delta Alpha Charlie* Bravo*");
}

TEST_F(Stack, TheWindowSelectsWithTheBiosShiftFlags) {
  // The script switches the flags on and off like held keys, so Shift has to be released before
  // the Ctrl click.
  run("click left " + row(1) + "\nshift on\nclick left " + row(3) + "\nshift off\nctrl on\nclick left " + row(2) +
      "\nctrl off\n");
  EXPECT_EQ(names(), "Haupt Delta* Alpha Charlie* Bravo");  // selections stay after closing
  EXPECT_TRUE(app->editor.redraw_all);
}

TEST_F(Stack, MovesAreRefusedAroundSelectedNeighbours) {
  // The last argument of move_selected is the entry to insert before; 99 lies past the five
  // entries and stands for the end.
  StackView view;
  set_selected(app->program.first, true);
  EXPECT_EQ(move_selected(app->program, view, 0), MoveRefusal::kFirstSelected);
  clear_selection(app->program);
  set_selected(last_structogram(app->program), true);
  EXPECT_EQ(move_selected(app->program, view, 99), MoveRefusal::kLastSelected);
  clear_selection(app->program);
  set_selected(structogram_at(app->program, 1), true);
  set_selected(structogram_at(app->program, 2), true);
  // Position 2 is the gap between entries 1 and 2, both selected, so the move is refused and the
  // selection stays.
  EXPECT_EQ(move_selected(app->program, view, 2), MoveRefusal::kBetweenSelected);
  EXPECT_EQ(names(), "Haupt Delta* Alpha* Charlie Bravo");
  // Moving them before the first makes the first of them the main structogram.
  EXPECT_EQ(move_selected(app->program, view, 0), MoveRefusal::kNone);
  EXPECT_EQ(names(), "Delta Alpha Haupt Charlie Bravo");
  EXPECT_EQ(app->program.first->object->name()->view(), "Delta");
  set_selected(structogram_at(app->program, 0), true);
  EXPECT_EQ(move_selected(app->program, view, 99), MoveRefusal::kNone);
  EXPECT_EQ(names(), "Alpha Haupt Charlie Bravo Delta");
  EXPECT_EQ(test::check_program(app->program), "");
}

TEST_F(Stack, DraggingTheFirstStructogramToTheTopIsRefused) {
  run("drag left " + row(0) + " " + row(0) + "\n");
  ASSERT_FALSE(boxes.boxes.empty());
  EXPECT_EQ(boxes.boxes[0], "|Wenn das erste Struktogramm|selektiert ist, ist ein Einfügen|davor nicht möglich!"_cp437);
  EXPECT_EQ(names(), "Haupt* Delta Alpha Charlie Bravo");
}

TEST_F(Stack, DraggingASelectionMovesItAndTheWastebasketDeletesIt) {
  // A drop on row 1 inserts before entry 1, so Bravo lands ahead of Delta, and Delta is on row 2
  // for the second drag.
  run("drag left " + row(4) + " " + row(1) + "\n");
  EXPECT_EQ(names(), "Haupt Bravo Delta Alpha Charlie");
  boxes.answers = {1};
  run("drag left " + row(2) + " 56 459\n");
  EXPECT_EQ(boxes.boxes.back(), "|Struktogramm|»Delta«|unwiderruflich löschen?"_cp437);
  EXPECT_EQ(names(), "Haupt Bravo Alpha Charlie");
  EXPECT_EQ(test::check_program(app->program), "");
}

TEST_F(Stack, ANewOrderIsAChangeAndANameTakenTwiceIsRefused) {
  // Dropped where it stands, nothing moves and nothing changed.
  run("drag left " + row(4) + " " + row(4) + "\n");
  EXPECT_EQ(names(), "Haupt Delta Alpha Charlie Bravo");
  EXPECT_FALSE(app->program.modified);
  run("drag left " + row(4) + " " + row(1) + "\n");
  EXPECT_EQ(names(), "Haupt Bravo Delta Alpha Charlie");
  EXPECT_TRUE(app->program.modified);

  // Names compare byte for byte: "alpha" is another name.
  app->program.modified = false;
  for (const char* taken : {"Alpha", "Haupt"}) {
    // Emptied in each pass, so the count of 1 covers this attempt alone.
    boxes.boxes.clear();
    boxes.lines = {taken};
    run("click left " + field_point(11) + "\n");
    ASSERT_EQ(boxes.boxes.size(), 1u) << taken;
    EXPECT_EQ(boxes.boxes[0], "|Ein Struktogramm dieses|Namens existiert schon!|Jeder Name kann nur einmal|vergeben werden.");
    EXPECT_EQ(names(), "Haupt Bravo Delta Alpha Charlie");
    EXPECT_FALSE(app->program.modified);
  }
  boxes.lines = {"alpha"};
  run("click left " + field_point(11) + "\n");
  EXPECT_EQ(names(), "Haupt Bravo Delta Alpha Charlie alpha");
}

TEST_F(Stack, SortingExchangesContentsAndFixesTheOwners) {
  TreeNode* second_node = structogram_at(app->program, 1);
  sort_structograms(app->program, false, false);
  EXPECT_EQ(names(), "Alpha Bravo Charlie Delta Haupt");
  EXPECT_EQ(structogram_at(app->program, 1), second_node);  // the nodes stayed in place
  // Entry 0 held Haupt before, so finding Alpha's statement here shows that the column came along
  // with the name.
  EXPECT_EQ(join_lines(structogram_at(app->program, 0)->first_column->object->text), "in Alpha");
  EXPECT_EQ(test::check_program(app->program), "");
  sort_structograms(app->program, false, true);
  EXPECT_EQ(names(), "Haupt Delta Charlie Bravo Alpha");
  // Only the selected ones among themselves.
  set_selected(structogram_at(app->program, 1), true);
  // Entries 1 and 4 hold Delta and Alpha. Sorted ascending among themselves they trade places,
  // while Charlie and Bravo between them stay put.
  set_selected(structogram_at(app->program, 4), true);
  sort_structograms(app->program, true, false);
  EXPECT_EQ(names(), "Haupt Alpha* Charlie Bravo Delta*");
  EXPECT_EQ(test::check_program(app->program), "");
}

TEST_F(Stack, FieldsOfTheIconRow) {
  // Field 15 with nothing selected asks about all; the sort icon sorts all.
  boxes.answers = {2, 1};
  run("click left " + field_point(15) + "\nclick left 99 459\n");
  ASSERT_GE(boxes.boxes.size(), 2u);
  EXPECT_EQ(boxes.boxes[0], "|Alle Struktogramme|speichern?");
  EXPECT_EQ(boxes.boxes[1], "|Alle Struktogramme|alphabetisch aufsteigend|sortieren?");
  EXPECT_EQ(names(), "Alpha Bravo Charlie Delta Haupt");
  EXPECT_EQ(app->editor.active_name, "Haupt");
  // The name Haupt went from entry 0 to the last one while the nodes stayed in place, so active
  // has to be the node that holds the name now.
  EXPECT_EQ(app->program.active, find_structogram(app->program, "Haupt"));

  // A new structogram becomes the active one.
  boxes.lines = {"Echo"};
  run("click left " + field_point(11) + "\n");
  EXPECT_EQ(app->editor.active_name, "Echo");
  EXPECT_EQ(last_structogram(app->program), app->program.active);

  // Escape closes too.
  script("key Esc\n");
  open_stack_window(*app, state, services);
}

TEST_F(Stack, ADoubleClickMakesTheEntryActiveAndCloses) {
  // Scripted without run(), since the double click itself closes the window and no right click is
  // needed.
  script("dblclick left " + row(3) + "\n");
  open_stack_window(*app, state, services);
  EXPECT_EQ(app->editor.active_name, "Charlie");
  EXPECT_EQ(app->program.active, structogram_at(app->program, 3));
}

}  // namespace
}  // namespace tavo
