// Opening procedures by double click and going back along the call stack.
#include <gtest/gtest.h>

#include "../operations/tree_invariants.h"
#include "../support/editing_fixture.h"
#include "editing/procedures/procedures.h"
#include "platform/cp437.h"

namespace tavo {
namespace {

using namespace tavo::literals;
using test::EditingFixture;

// Drives opening a called structogram and returning from it as a user would: a test puts a call
// into the tree, lays it out, presses on it and then runs open_procedure. Answers to boxes and
// scripts for the stack window have to be queued before that, because they are used up while it
// runs. What counts afterwards is the editor state in app (active name, call depth, scroll
// position) and the texts collected in boxes. Call depth starts at 1, which means there is no
// caller to return to.
class Procedures : public EditingFixture {
 protected:
  // The main structogram holds one call of `name` with a text and parameters.
  TreeNode* make_call(const std::string& name) {
    TreeNode* call = nullptr;
    EXPECT_EQ(insert_new_after(app->settings.symbol_defaults, body(), ObjectKind::ProcedureCall, call), kOk);
    call->object->name()->assign(name);
    set_single_line("rechne(a, b)", call->object->text);
    set_single_line("a, b: INTEGER", *call->object->params());
    // Layout comes after the texts are set, so the points double_click_on takes from screen_x and
    // screen_y belong to the finished call.
    lay_out();
    return call;
  }
  void double_click_on(const TreeNode* node) { press_at(screen_x(node, 20), screen_y(node, 20)); }
  StackWindowServices services;
};

TEST_F(Procedures, ADoubleClickOnAStatementOnlyHints) {
  TreeNode* s = nullptr;
  EXPECT_EQ(insert_new_after(app->settings.symbol_defaults, body(), ObjectKind::Statement, s), kOk);
  lay_out();
  double_click_on(s);
  open_procedure(*app, state, services);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0], "|Nur Prozeduren lassen sich über|Doppelklick öffnen."_cp437);
  EXPECT_EQ(app->editor.call_depth, 1);
}

TEST_F(Procedures, CreatingTheCalledStructogramTakesTheCallsTextAndParameters) {
  const std::string main_name = app->editor.active_name;
  TreeNode* call = make_call("Rechne");
  // A scroll position other than 0 makes both directions visible: opening has to reset it to 0,
  // and returning has to bring back the 7.
  app->editor.scroll_y = 7;
  double_click_on(call);
  boxes.answers.push_back(1);  // " Erzeugen"
  open_procedure(*app, state, services);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_NE(boxes.boxes[0].find("Namens existiert nicht!"), std::string::npos);
  TreeNode* made = find_structogram(app->program, "Rechne");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(app->program.active, made);
  EXPECT_EQ(app->editor.active_name, "Rechne");
  EXPECT_EQ(join_lines(made->object->text), "rechne(a, b)");
  EXPECT_EQ(join_lines(*made->object->params()), "a, b: INTEGER");
  EXPECT_EQ(app->editor.call_depth, 2);
  EXPECT_EQ(app->editor.scroll_y, 0);
  EXPECT_EQ(app->editor.last_field, 29);

  return_from_procedure(*app, state);
  EXPECT_EQ(app->editor.active_name, main_name);
  EXPECT_EQ(app->editor.scroll_y, 7);
  EXPECT_EQ(app->editor.call_depth, 1);
  return_from_procedure(*app, state);
  EXPECT_EQ(boxes.boxes.back(), "|Es existiert keine Information|auf dem Call-Stack!");
}

TEST_F(Procedures, ACallWithoutNameCreatesNothing) {
  TreeNode* call = make_call("");
  double_click_on(call);
  // Answer 1 agrees to creating, as in the test above, so it is the empty name that keeps the
  // count at 1.
  boxes.answers.push_back(1);
  open_procedure(*app, state, services);
  EXPECT_EQ(structogram_count(app->program), 1);
  EXPECT_EQ(app->editor.call_depth, 1);
}

TEST_F(Procedures, ThirtyOneOpenProceduresFillTheStack) {
  TreeNode* made = nullptr;
  EXPECT_EQ(append_structogram(app->settings.symbol_defaults, app->program, "Selbst", made), kOk);
  TreeNode* call = nullptr;
  // The call sits inside the structogram it names. Opening it therefore finds the target without a
  // box and ends up in the same structogram, so one laid-out node can be pressed again and again.
  EXPECT_EQ(insert_new_after(app->settings.symbol_defaults, made->first_column, ObjectKind::ProcedureCall, call), kOk);
  call->object->name()->assign("Selbst");
  app->program.active = made;
  app->editor.active_name = "Selbst";
  lay_out();
  // From depth 1, 31 openings reach 1 + 31 = 32; the attempt after the loop gets the box and
  // leaves 32 in place.
  for (int i = 0; i < 31; ++i) {
    double_click_on(call);
    open_procedure(*app, state, services);
  }
  EXPECT_EQ(app->editor.call_depth, 32);
  EXPECT_TRUE(boxes.boxes.empty());
  double_click_on(call);
  open_procedure(*app, state, services);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0], "|Der Stack für Aufrufe ist|überfüllt!|Bitte leeren Sie ihn vor|weiterer Arbeit."_cp437);
  EXPECT_EQ(app->editor.call_depth, 32);
}

TEST_F(Procedures, AStaleEntryShowsTheBoxAndIsDropped) {
  TreeNode* call = make_call("Neu");
  double_click_on(call);
  boxes.answers.push_back(1);
  open_procedure(*app, state, services);
  // The caller is renamed meanwhile.
  app->program.first->object->name()->assign("Anders");
  // The caller is looked up by name, and its old name is gone. The entry is still taken off, depth
  // 2 to 1, while Neu stays the active structogram.
  return_from_procedure(*app, state);
  EXPECT_EQ(boxes.boxes.back(), "|Ein Struktogramm dieses|Namens existiert nicht!?!?");
  EXPECT_EQ(app->editor.call_depth, 1);
  EXPECT_EQ(app->editor.active_name, "Neu");
}

TEST_F(Procedures, ChoosingAnExistingStructogramBindsTheCallAndReturns) {
  TreeNode* other = nullptr;
  EXPECT_EQ(append_structogram(app->settings.symbol_defaults, app->program, "Vorhanden", other), kOk);
  // Texts unlike those of make_call show the direction of the copy: here the chosen structogram's
  // go into the call, whereas creating one copies the call's into it.
  set_single_line("vorhanden()", other->object->text);
  set_single_line("x: REAL", *other->object->params());
  const std::string main_name = app->editor.active_name;
  TreeNode* call = make_call("Fehlt");
  double_click_on(call);
  boxes.answers.push_back(2);  // "  Wählen"
  // In the stack window: a double click on the second name.
  const int y = app->metrics.work_y + 12 + 10 + 4;
  // Entry i lies 12 + 10 * i + 4 below work_y, so 26 hits entry 1, Vorhanden; entry 0 is the main
  // structogram.
  script("dblclick left 100 " + std::to_string(y) + "\n");
  open_procedure(*app, state, services);
  EXPECT_EQ(call->object->name()->view(), "Vorhanden");
  EXPECT_EQ(join_lines(call->object->text), "vorhanden()");
  EXPECT_EQ(join_lines(*call->object->params()), "x: REAL");
  // Choosing binds the call but opens nothing, so the main structogram stays active at depth 1.
  EXPECT_EQ(app->editor.active_name, main_name);
  EXPECT_EQ(app->editor.call_depth, 1);
  EXPECT_EQ(test::check_program(app->program), "");
}

TEST_F(Procedures, ClosingTheStackWindowWithoutAChoiceLeavesTheCallAsItWas) {
  TreeNode* other = nullptr;
  EXPECT_EQ(append_structogram(app->settings.symbol_defaults, app->program, "Vorhanden", other), kOk);
  const std::string main_name = app->editor.active_name;
  TreeNode* call = make_call("Fehlt");
  // Cleared after the setup, so that a flag found set after a pass can come from open_procedure
  // alone.
  app->program.modified = false;
  for (const char* close : {"click right 300 200\n", "key Esc\n"}) {
    double_click_on(call);
    boxes.answers.push_back(2);  // "  Wählen"
    script(close);
    open_procedure(*app, state, services);
    EXPECT_EQ(call->object->name()->view(), "Fehlt") << close;
    EXPECT_EQ(join_lines(call->object->text), "rechne(a, b)");
    EXPECT_EQ(join_lines(*call->object->params()), "a, b: INTEGER");
    EXPECT_EQ(app->editor.active_name, main_name);
    EXPECT_EQ(app->editor.call_depth, 1);
    EXPECT_FALSE(app->program.modified);
  }
}

}  // namespace
}  // namespace tavo
