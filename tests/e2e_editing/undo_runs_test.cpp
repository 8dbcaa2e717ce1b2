// Undo and redo through the real editor: Ctrl+Z and Ctrl+Y in the main
// screen, after edits by dragging, in the text editor, of the program name
// and in the stack window. The saved files are compared with runs that did
// the same without undoing.
#include <gtest/gtest.h>

#include <string>

#include "editing_script.h"
#include "editor_run.h"

namespace tavo::e2e {
namespace {

// The drawing takes a key that comes too soon after another: a wait between.
std::string keys(const std::string& key, int times) {
  std::string s;
  for (int i = 0; i < times; ++i) s += "key " + key + "\nwait 5\n";
  return s;
}

// Six changes: a statement and its text, a loop, the program name, a new
// structogram from the stack window, and a statement in it.
const std::string kSixChanges =
    drag("left", symbol_icon(1), work(30, 40)) + edit_text(work(20, 40), "x := 1") +
    drag("right", symbol_icon(2), work(20, 40)) + "click left 200 8\nkey Ctrl+Y\ntype Rechnung\nkey Enter\n" +
    "click left " + row_icon(2) + "\nclick left " + row_icon(2) + "\ntype Zweites\nkey Enter\nclick right 300 200\n" +
    drag("left", symbol_icon(3), work(30, 40));
constexpr int kChanges = 6;

std::string saved_after(const std::string& script) {
  EditorRun run;
  run.run(script + kSaveAndEnd, {"/MD"});
  EXPECT_EQ(run.result.status, 0) << run.result.output;
  EXPECT_TRUE(run.exists("OHNENAME.SMD")) << run.result.output;
  return run.exists("OHNENAME.SMD") ? run.read("OHNENAME.SMD") : "";
}

TEST(UndoRuns, UndoingEverythingGivesTheStartAndRedoingItTheEnd) {
  const std::string start = saved_after("");
  const std::string end = saved_after(kSixChanges);
  for (const char* made : {"x := 1", "PROGRAM Rechnung", "PROCEDURE Zweites", "WHILE", "REPEAT"}) {
    ASSERT_NE(end.find(made), std::string::npos) << made << " missing in\n" << end;
  }
  EXPECT_EQ(saved_after(kSixChanges + keys("Ctrl+Z", kChanges)), start);
  EXPECT_EQ(saved_after(kSixChanges + keys("Ctrl+Z", kChanges) + keys("Ctrl+Y", kChanges)), end);
  // More presses than steps change nothing more (the hints are answered).
  EXPECT_EQ(saved_after(kSixChanges + keys("Ctrl+Z", kChanges + 1) + "key Enter\n"), start);
}

TEST(UndoRuns, ANewChangeAfterAnUndoDropsWhatCouldHaveBeenRedone) {
  const std::string one_loop = drag("left", symbol_icon(2), work(30, 40));
  const std::string a_statement = drag("left", symbol_icon(1), work(30, 40));
  // Ctrl+Y after the new change has nothing to redo: its hint is answered.
  EXPECT_EQ(saved_after(a_statement + keys("Ctrl+Z", 1) + one_loop + keys("Ctrl+Y", 1) + "key Enter\n"),
            saved_after(one_loop));
}

// Whether Alt+X asked before ending: the shot after it is only taken while
// the question waits.
bool asks_at_end(const std::string& script) {
  EditorRun run;
  run.run(script + "key Alt+X\nwait 2\nshot asked.png\n", {"/MD"});
  EXPECT_EQ(run.result.status, 0) << run.result.output;
  return run.exists("asked.png");
}

TEST(UndoRuns, TheChangedMarkFollowsTheStateThatWasSaved) {
  const std::string change = drag("left", symbol_icon(1), work(30, 40));
  EXPECT_TRUE(asks_at_end(change));
  EXPECT_FALSE(asks_at_end(change + keys("Ctrl+Z", 1)));
  EXPECT_TRUE(asks_at_end(change + keys("Ctrl+Z", 1) + keys("Ctrl+Y", 1)));
  // Saved after the change: undoing it differs from the file, redoing it not.
  EXPECT_TRUE(asks_at_end(change + kSaveAll + keys("Ctrl+Z", 1)));
  EXPECT_FALSE(asks_at_end(change + kSaveAll + keys("Ctrl+Z", 1) + keys("Ctrl+Y", 1)));
}

TEST(UndoRuns, AnEmptyHistoryGivesItsHint) {
  EditorRun run;
  run.run("wait 5\nshot before.png\n" + keys("Ctrl+Z", 1) + "shot undo.png\nkey Enter\nwait 5\nshot after.png\n" +
              keys("Ctrl+Y", 1) + "shot redo.png\nkey Enter\n",
          {"/MD"});
  ASSERT_EQ(run.result.status, 0) << run.result.output;
  const Framebuffer before = run.shot("before.png");
  EXPECT_NE(run.shot("undo.png").pixels, before.pixels);
  EXPECT_EQ(run.shot("after.png").pixels, before.pixels);
  EXPECT_NE(run.shot("redo.png").pixels, before.pixels);
  EXPECT_NE(run.shot("redo.png").pixels, run.shot("undo.png").pixels);
}

TEST(UndoRuns, UndoingACutBringsTheClipboardBackButKeepsALaterCopy) {
  const std::string statement = drag("left", symbol_icon(1), work(30, 40)) + edit_text(work(20, 40), "s");
  // Cut onto the clipboard (right button), undone: the statement is back and
  // the clipboard empty again, so a paste finds nothing.
  const std::string cut = drag("right", work(20, 40), row_icon(3));
  const std::string paste = drag("left", row_icon(3), work(20, 40)) + "key Enter\n";
  EXPECT_EQ(saved_after(statement + cut + keys("Ctrl+Z", 1) + paste), saved_after(statement));
  // A copy made after a step stays through the undo of that step.
  const std::string copy = drag("left", work(20, 40), row_icon(3));
  const std::string rename = "click left 200 8\nkey Ctrl+Y\ntype Neu\nkey Enter\n";
  EXPECT_EQ(saved_after(statement + rename + copy + keys("Ctrl+Z", 1) + paste),
            saved_after(statement + copy + paste));
}

}  // namespace
}  // namespace tavo::e2e
