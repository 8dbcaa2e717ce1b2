// The editing operations as the main loop calls them, with the mouse driven
// by a script and the boxes answered from a queue.
#include <gtest/gtest.h>

#include "../support/editing_fixture.h"
#include "editing/operations/editing_operations.h"
#include "platform/cp437.h"
#include "tree_invariants.h"

namespace tavo {
namespace {

using namespace tavo::literals;
using test::EditingFixture;

// Symbols are put in through the same drag operation that the tests examine, and the tree is
// checked after each insertion, so a damaged tree shows up at the step that caused it.
class Drag : public EditingFixture {
 protected:
  // Inserts `kind` with the left button after `target`.
  TreeNode* insert(ObjectKind kind, TreeNode* target, DragButton button = DragButton::kLeft) {
    // The button name goes into the script, which releases that button over the target. The result
    // is the target and not the new node, so callers find the new one through body() or next.
    const char* name = button == DragButton::kLeft ? "left" : button == DragButton::kRight ? "right" : "middle";
    script(drop_at(name, screen_x(target), screen_y(target)));
    insert_symbol_by_drag(*app, state, kind, button);
    EXPECT_EQ(test::check_program(app->program), "");
    return target;
  }
  std::string text_of(TreeNode* n) { return join_lines(n->object->text); }
  // Writes the text straight into the object, without a drag or a question. Tests that go on to
  // use screen positions call lay_out() first.
  void set_text(TreeNode* n, const std::string& t) { set_single_line(t, n->object->text); }
};

// An empty structogram holds one Undefined node as a placeholder. The statement takes its place
// instead of following it, hence no next node.
TEST_F(Drag, AStatementOntoTheEmptyStructogramReplacesTheUndefinedPlace) {
  ASSERT_EQ(body()->kind(), ObjectKind::Undefined);
  insert(ObjectKind::Statement, body());
  EXPECT_EQ(body()->kind(), ObjectKind::Statement);
  EXPECT_EQ(body()->next, nullptr);
  EXPECT_TRUE(app->program.modified);
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(Drag, LeftInsertsAfterRightBeforeAndLabelsAreSkipped) {
  insert(ObjectKind::Statement, body());
  TreeNode* first = body();
  insert(ObjectKind::PreTestLoop, first, DragButton::kLeft);
  EXPECT_EQ(first->next->kind(), ObjectKind::PreTestLoop);
  // The right button puts the new object before the target, so the Exit becomes the head of the
  // list and first moves to second place.
  insert(ObjectKind::Exit, first, DragButton::kRight);
  EXPECT_EQ(body()->kind(), ObjectKind::Exit);
  // In an alternative the label stays first: both buttons land below it.
  insert(ObjectKind::SimpleAlternative, body());
  TreeNode* alt = body()->next;
  ASSERT_EQ(alt->kind(), ObjectKind::SimpleAlternative);
  lay_out();
  TreeNode* label = alt->first_column;
  script(drop_at("right", screen_x(alt, 2), screen_y(label, -2) + 1));
  const TreeNode* hit_label = label;
  insert_symbol_by_drag(*app, state, ObjectKind::Statement, DragButton::kRight);
  // Inserting before the label would have made the statement the head of the column. The label
  // must stay there, since it is what marks the branch.
  EXPECT_EQ(alt->first_column, hit_label);
  EXPECT_EQ(test::check_program(app->program), "");
}

TEST_F(Drag, TheMiddleButtonInsertsColumnsOnlyInCaseAndParallel) {
  insert(ObjectKind::SimpleAlternative, body());
  lay_out();
  // The head of a branch is its label; the node after it is the still empty place that serves as
  // target.
  TreeNode* in_branch = body()->first_column->next;
  insert(ObjectKind::Statement, in_branch, DragButton::kMiddle);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_NE(boxes.boxes[0].find("****** Bedienungsfehler ******"), std::string::npos);
  // The refusal leaves the alternative with its two branches and the place in the branch
  // undefined.
  EXPECT_EQ(column_count(body()), 2);
  EXPECT_EQ(in_branch->kind(), ObjectKind::Undefined);

  TreeNode* alt = body();
  // Dropped with the right button, the CASE goes in front of the alternative and becomes the new
  // body().
  script(drop_at("right", screen_x(alt, alt->object->overall.w_s / 2), screen_y(alt, 2)));
  insert_symbol_by_drag(*app, state, ObjectKind::MultipleAlternative, DragButton::kRight);
  lay_out();
  TreeNode* cas = body();
  ASSERT_EQ(cas->kind(), ObjectKind::MultipleAlternative);
  // The target lies in column 0 and the new column opens to its right, as column 1. It arrives
  // with a label of its own and the statement below that, which takes the count from three to
  // four.
  insert(ObjectKind::Statement, cas->first_column->next, DragButton::kMiddle);
  EXPECT_EQ(column_count(cas), 4);
  EXPECT_EQ(nth_column(cas, 1)->kind(), ObjectKind::CaseBranchLabel);
  EXPECT_EQ(nth_column(cas, 1)->next->kind(), ObjectKind::Statement);
}

// The first drop hits the root, the second a point outside the structogram. Each gets its own
// text, and neither marks the program as changed nor asks for a redraw.
TEST_F(Drag, DropsOnTheRootAndOutsideAreRefusedWithTheirHints) {
  script(drop_at("left", screen_x(root(), 3), screen_y(root(), 3)));
  insert_symbol_by_drag(*app, state, ObjectKind::Statement, DragButton::kLeft);
  script(drop_at("left", 600, 460));
  insert_symbol_by_drag(*app, state, ObjectKind::Statement, DragButton::kLeft);
  ASSERT_EQ(boxes.boxes.size(), 2u);
  EXPECT_EQ(boxes.boxes[0], "||Einfügen auf das Wurzelobjekt|von TAVO nicht unterstützt!"_cp437);
  EXPECT_EQ(boxes.boxes[1], "||Diese Operation wird leider|von TAVO nicht unterstützt!"_cp437);
  EXPECT_FALSE(app->editor.redraw_work_area);
  EXPECT_FALSE(app->program.modified);
}

TEST_F(Drag, AnObjectDroppedOnItselfDoesNothingAndACountedLoopsSecondTextCopiesToItsFirst) {
  insert(ObjectKind::Statement, body());
  set_text(body(), "x := 1");
  lay_out();
  // The insertion has already marked the program as modified; the mark is cleared so that it can
  // tell whether the drag changes anything.
  app->program.modified = false;
  TreeNode* s = body();
  // press_at sets where the object is picked up and the script where it is released. Both points
  // lie within the same statement, only a few pixels apart.
  press_at(screen_x(s), screen_y(s));
  script(drop_at("left", screen_x(s, 6), screen_y(s, 5)));
  drag_object(*app, state, DragButton::kLeft);
  EXPECT_FALSE(app->program.modified);
  EXPECT_EQ(text_of(s), "x := 1");

  // Inserted before s with the right button, so the loop is now body().
  insert(ObjectKind::CountedLoop, s, DragButton::kRight);
  TreeNode* loop = body();
  set_single_line("i := 1 to 10", loop->object->counted()->text2);
  lay_out();
  // One point is 3 pixels below the loop's top edge, the other 4 above its bottom edge. Both
  // belong to the same object, yet this drag is not ignored like the one before: the loop's text
  // takes over the content of text2.
  const int upper_y = screen_y(loop, 3), lower_y = screen_y(loop, loop->object->overall.h_s - 4);
  press_at(screen_x(loop), upper_y);
  script(drop_at("left", screen_x(loop), lower_y));
  drag_object(*app, state, DragButton::kLeft);
  EXPECT_EQ(text_of(loop), "i := 1 to 10");  // "*" was replaced without a question
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(Drag, AMeaningfulTargetAsksReplaceAppendOrCancel) {
  insert(ObjectKind::Statement, body());
  insert(ObjectKind::Statement, body());
  TreeNode* a = body();
  TreeNode* b = a->next;
  set_text(a, "a");
  set_text(b, "b");
  lay_out();
  // Answer 3 cancels, 2 appends and 1 replaces. The text of b thus goes from "b" to "b" again,
  // then to "b" and "a", and finally to "a" alone. The source a keeps its text throughout, because
  // dropping on a text copies it.
  for (int answer : {3, 2, 1}) {
    boxes.answers.push_back(answer);
    press_at(screen_x(a), screen_y(a));
    script(drop_at("left", screen_x(b), screen_y(b)));
    drag_object(*app, state, DragButton::kLeft);
  }
  EXPECT_EQ(boxes.boxes.size(), 3u);  // cancelled, appended ("b", "a"), replaced
  EXPECT_EQ(boxes.kinds[0], 2);
  EXPECT_EQ(text_of(b), "a");
  EXPECT_EQ(text_of(a), "a");
}

TEST_F(Drag, AListDroppedOnAStarTextReplacesItWithoutAQuestion) {
  insert(ObjectKind::PreTestLoop, body());
  insert(ObjectKind::Statement, body());
  // Both insertions used the left button, so s is the object inserted first and loop the one that
  // follows it.
  TreeNode* s = body();
  set_text(s, "read x");
  lay_out();
  TreeNode* loop = s->next;
  press_at(screen_x(s), screen_y(s));
  // The target still has its default text "*", which counts as no content, so nothing worth asking
  // about is lost.
  script(drop_at("middle", screen_x(loop, 30), screen_y(loop, 3)));
  drag_list(*app, state, DragButton::kMiddle);
  EXPECT_EQ(text_of(loop), "read x");
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(Drag, TheWastebasketAsksUnlessConfirmDeleteIsOff) {
  insert(ObjectKind::Statement, body());
  insert(ObjectKind::Exit, body());
  lay_out();
  boxes.answers.push_back(2);  // "Nein"
  press_at(screen_x(body()), screen_y(body()));
  // The point 56, 459 is on the wastebasket, here and in the tests below; 185, 459 is on the
  // clipboard.
  script(drop_at("left", 56, 459));
  drag_object(*app, state, DragButton::kLeft);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0], "||Objekt unwiderruflich LÖSCHEN?"_cp437);
  EXPECT_EQ(body()->kind(), ObjectKind::Statement);

  // With the confirmation off the same drag deletes at once. The number of boxes stays at one, and
  // the Exit moves up to become the whole list.
  app->settings.confirm_delete = false;
  press_at(screen_x(body()), screen_y(body()));
  script(drop_at("left", 56, 459));
  drag_object(*app, state, DragButton::kLeft);
  EXPECT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(body()->kind(), ObjectKind::Exit);
  EXPECT_EQ(body()->next, nullptr);
}

// Both targets refuse the root, each with its own message and in the order of the drags, and the
// clipboard stays empty.
TEST_F(Drag, TheRootCannotGoToTheWastebasketOrTheClipboard) {
  press_at(screen_x(root(), 3), screen_y(root(), 3));
  script(drop_at("left", 56, 459));
  drag_object(*app, state, DragButton::kLeft);
  press_at(screen_x(root(), 3), screen_y(root(), 3));
  script(drop_at("left", 185, 459));
  drag_object(*app, state, DragButton::kLeft);
  ASSERT_EQ(boxes.boxes.size(), 2u);
  EXPECT_EQ(boxes.boxes[0], "|Ein komplettes Struktogramm kann|nur über den Stapel gelöscht|werden!"_cp437);
  EXPECT_EQ(boxes.boxes[1], "|Das Wurzelobjekt kann nicht|kopiert werden!|Nur die Sohnliste ist möglich!"_cp437);
  EXPECT_FALSE(app->editor.clipboard);
}

TEST_F(Drag, CopyWithLeftCutWithRightAndPasteTwiceGivesTwoCopies) {
  insert(ObjectKind::Statement, body());
  set_text(body(), "s");
  lay_out();
  press_at(screen_x(body()), screen_y(body()));
  script(drop_at("left", 185, 459));
  drag_object(*app, state, DragButton::kLeft);
  ASSERT_TRUE(app->editor.clipboard);
  // The face records what kind of content the clipboard shows: a single object here, kList after a
  // list has been put there.
  EXPECT_EQ(state.clipboard_face, ClipboardFace::kObject);
  EXPECT_EQ(text_of(body()), "s");

  for (int i = 0; i < 2; ++i) {
    // Each paste lands directly after body(), so the two copies follow the original.
    script(drop_at("left", screen_x(body()), screen_y(body())));
    paste_clipboard(*app, state, DragButton::kLeft);
    lay_out();
  }
  ASSERT_TRUE(app->editor.clipboard);
  int statements = 0;
  for (TreeNode* n = body(); n != nullptr; n = n->next) statements += text_of(n) == "s" ? 1 : 0;
  // The original and two copies. Pasting does not use up the clipboard, which is why the second
  // paste works.
  EXPECT_EQ(statements, 3);
  // The pasted node must not be the clipboard's own, and the two copies must not share one object,
  // or editing one would change the other as well.
  EXPECT_NE(body()->next, app->editor.clipboard.get());
  EXPECT_NE(body()->next->object.get(), body()->next->next->object.get());
  EXPECT_EQ(test::check_program(app->program), "");

  // A full clipboard asks before it takes the next one; the cut removes it.
  boxes.answers.push_back(1);
  press_at(screen_x(body()), screen_y(body()));
  script(drop_at("right", 185, 459));
  drag_object(*app, state, DragButton::kRight);
  EXPECT_EQ(boxes.boxes.back(), "|Klemmbrett ist belegt!||Wollen Sie den alten Inhalt|überschreiben?"_cp437);
  int left = 0;
  for (TreeNode* n = body(); n != nullptr; n = n->next) ++left;
  // The right button cuts: of the three statements the dragged one is gone and two are left.
  EXPECT_EQ(left, 2);
}

TEST_F(Drag, APasteWithTheRightButtonOnABranchLabelLandsBelowIt) {
  insert(ObjectKind::Statement, body());
  insert(ObjectKind::SimpleAlternative, body());
  lay_out();
  TreeNode* s = body();
  press_at(screen_x(s), screen_y(s));
  script(drop_at("left", 185, 459));
  drag_object(*app, state, DragButton::kLeft);
  // The left button only copied, so s is still in the list and the alternative still follows it.
  TreeNode* alt = s->next;
  TreeNode* label = alt->first_column;
  ASSERT_TRUE(app->editor.clipboard);
  // The paste is called directly instead of through the mouse, so the label is certain to be the
  // target. The right button would normally insert before it.
  EditOutcome out = paste_sequence(app->settings.symbol_defaults, app->editor.clipboard, label, DragButton::kRight);
  EXPECT_TRUE(out.changed);
  EXPECT_EQ(alt->first_column, label);
  EXPECT_EQ(label->next->kind(), ObjectKind::Statement);
  EXPECT_EQ(test::check_program(app->program), "");
}

TEST_F(Drag, ListsAndColumnsFollowTheirDeletionRules) {
  insert(ObjectKind::Parallel, body());
  insert(ObjectKind::MultipleAlternative, body());
  lay_out();
  TreeNode* par = body();
  TreeNode* cas = par->next;
  ASSERT_EQ(cas->kind(), ObjectKind::MultipleAlternative);
  // A CASE column with neighbours goes with its label.
  app->settings.confirm_delete = false;
  // This is the middle one of three columns, and its first node is the label. Picking up the label
  // takes the whole column, which leaves two.
  TreeNode* label = nth_column(cas, 1);
  press_at(screen_x(label, 3), screen_y(label, -2));
  script(drop_at("middle", 56, 459));
  drag_list(*app, state, DragButton::kMiddle);
  ASSERT_EQ(column_count(cas), 2);
  // A PARALLEL column with neighbours goes as well.
  lay_out();
  // Positions are taken from a new layout after each deletion, since the remaining objects may
  // have moved.
  TreeNode* first_column = nth_column(par, 0);
  press_at(screen_x(first_column), screen_y(first_column));
  script(drop_at("middle", 56, 459));
  drag_list(*app, state, DragButton::kMiddle);
  EXPECT_EQ(column_count(par), 2);
  EXPECT_EQ(test::check_program(app->program), "");

  // The middle button asks kopieren or ablegen; "ablegen" deletes the list.
  lay_out();
  boxes.answers.push_back(2);
  // The node below the label stands for the list in the column, so the label itself is not picked
  // up this time.
  TreeNode* in_cas = nth_column(cas, 0)->next;
  press_at(screen_x(in_cas), screen_y(in_cas));
  script(drop_at("middle", 185, 459));
  drag_list(*app, state, DragButton::kMiddle);
  EXPECT_EQ(boxes.boxes.back(), "||Liste auf Klemmbrett...");
  EXPECT_EQ(state.clipboard_face, ClipboardFace::kList);
  EXPECT_EQ(test::check_program(app->program), "");
}

// Dragging the clipboard onto the wastebasket goes through paste_clipboard, as a paste does; the
// drop point decides. After the confirmation both the content and the face are reset.
TEST_F(Drag, TheClipboardGoesToTheWastebasket) {
  insert(ObjectKind::Statement, body());
  lay_out();
  press_at(screen_x(body()), screen_y(body()));
  script(drop_at("left", 185, 459));
  drag_object(*app, state, DragButton::kLeft);
  ASSERT_TRUE(app->editor.clipboard);
  boxes.answers.push_back(1);
  script(drop_at("left", 56, 459));
  paste_clipboard(*app, state, DragButton::kLeft);
  EXPECT_EQ(boxes.boxes.back(), "||Klemmbrett LÖSCHEN?"_cp437);
  EXPECT_FALSE(app->editor.clipboard);
  EXPECT_EQ(state.clipboard_face, ClipboardFace::kEmpty);
}

TEST_F(Drag, EscapeAtTheYesBranchPromptKeepsTheConditionText) {
  // The first line answers the condition prompt and the second is the Escape character. The
  // condition typed before it is kept, both branch texts stay as they were, and the prompt for the
  // no branch never appears, so only two prompts are recorded.
  boxes.lines = {"x > 0", "\x1b"};
  script("release left\n");
  edit_default_texts(*app, state, 5);
  // A reference into the live settings, so it also shows the results of the later edits.
  const DefaultTexts& t = app->settings.symbol_defaults.texts;
  EXPECT_EQ(t.texts[DefaultTexts::kSimpleAlternative], "x > 0");
  EXPECT_EQ(t.texts[DefaultTexts::kYesBranch], "+");
  EXPECT_EQ(t.texts[DefaultTexts::kNoBranch], "-");
  EXPECT_EQ(boxes.prompts, (std::vector<std::string>{"If-Vorgabe-Text: ", "Ja-Zweig-Vorgabe-Text: "}));
  EXPECT_FALSE(app->editor.redraw_work_area);

  boxes.lines = {"oben", "unten"};
  boxes.prompts.clear();
  script("release left\n");
  // Number 4 asks for the two texts of a counted loop, the upper one first.
  edit_default_texts(*app, state, 4);
  EXPECT_EQ(t.texts[DefaultTexts::kCountedLoopUpper], "oben");
  EXPECT_EQ(t.texts[DefaultTexts::kCountedLoopLower], "unten");

  boxes.lines = {"*", "sonst"};
  script("release left\n");
  edit_default_texts(*app, state, 6);
  // Of the two lines given for number 6, the second becomes the text of the default column.
  EXPECT_EQ(t.case_default_text, "sonst");
  EXPECT_EQ(app->settings.symbol_defaults.case_box_width, 40);
}

TEST_F(Drag, DeletingTheProgramLeavesOneEmptyStructogram) {
  // A second structogram is added so that the deletion has more than one to remove; the count of
  // one at the end then means something.
  TreeNode* made = nullptr;
  EXPECT_EQ(append_structogram(app->settings.symbol_defaults, app->program, "P", made), kOk);
  insert(ObjectKind::Statement, body());
  boxes.answers.push_back(1);
  script(drop_at("left", 56, 459));
  delete_program_by_drag(*app, state, DragButton::kLeft);
  // The program never ends up without a structogram: an empty one with an undefined place remains,
  // and the program name falls back to its default. The whole screen has to be drawn again, not
  // just the work area.
  EXPECT_EQ(structogram_count(app->program), 1);
  EXPECT_EQ(app->program.program_name.view(), "OHNE_NAME");
  EXPECT_EQ(body()->kind(), ObjectKind::Undefined);
  EXPECT_TRUE(app->editor.redraw_all);
}

}  // namespace
}  // namespace tavo
