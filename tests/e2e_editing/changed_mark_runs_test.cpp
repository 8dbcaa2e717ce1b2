// The changed mark follows the program's bytes: leaving the text editor
// after changing nothing, or after taking back what was typed, leaves the
// program as saved; and a deleted program is a new one with a new name.
#include <gtest/gtest.h>

#include <string>

#include "editing_script.h"
#include "editor_run.h"

namespace tavo::e2e {
namespace {

// Whether Alt+X asked before ending: the shot after it is only taken while
// the question waits.
bool asks_at_end(const std::string& script) {
  EditorRun run;
  run.run(script + "key Alt+X\nwait 2\nshot asked.png\n", {"/MD"});
  EXPECT_EQ(run.result.status, 0) << run.result.output;
  return run.exists("asked.png");
}

TEST(ChangedMarkRuns, ATextLeftAsItWasIsNoChange) {
  const std::string saved_statement =
      drag("left", symbol_icon(1), work(30, 40)) + edit_text(work(20, 40), "x := 1") + kSaveAll;
  const std::string open_text = "click left " + work(20, 40) + "\nwait 2\n";
  struct Case {
    const char* what;
    std::string in_editor;
    bool changed;
  };
  const Case cases[] = {
      {"nothing typed", "", false},
      {"typed and taken back", "type ab\nkey Backspace\nkey Backspace\n", false},
      {"the same text typed anew", "key Ctrl+Y\ntype x := 1\n", false},
      {"a character more", "type b\n", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(asks_at_end(saved_statement + open_text + c.in_editor + "key Alt+F4\nwait 2\n"), c.changed) << c.what;
  }
  // A character typed, and removed at a second visit, leads back to what the
  // file holds by a step of its own; the undo of that step leads away again.
  const std::string typed_and_removed =
      saved_statement + open_text + "type b\nkey Alt+F4\nwait 5\n" + open_text + "key Del\nkey Alt+F4\nwait 5\n";
  EXPECT_FALSE(asks_at_end(typed_and_removed));
  EXPECT_TRUE(asks_at_end(typed_and_removed + "key Ctrl+Z\nwait 5\n"));
  EXPECT_FALSE(asks_at_end(typed_and_removed + "key Ctrl+Z\nwait 5\nkey Ctrl+Z\nwait 5\n"));
}

// The program name strip dropped onto the wastebasket, the question at its
// place near the bottom of the work area answered "Ja".
const std::string kDeleteProgram = "drag left 300 8 " + row_icon(0) + "\nclick left " + box_button(0, 2, 75, 305) + "\n";

TEST(ChangedMarkRuns, ADeletedProgramIsSavedUnderTheNameOfANewOne) {
  EditorRun run;
  const std::string example = read_file(std::string(TAVO_BIN_DIR) + "/BEISPIEL.SMD");
  run.write("BEISPIEL.SMD", example);
  // Enter in the selector takes the name it offers; an overwrite question
  // would take the shot in its place.
  run.run("wait 5\n" + kDeleteProgram + "wait 5\nshot deleted.png\n" + kSaveAll + "shot saved.png\n",
          {"/MD", "BEISPIEL.SMD"});
  ASSERT_EQ(run.result.status, 0) << run.result.output;
  EXPECT_EQ(run.read("BEISPIEL.SMD"), example);
  ASSERT_TRUE(run.exists("OHNENAME.SMD")) << run.result.output;
  EXPECT_EQ(run.read("OHNENAME.SMD").rfind("PROGRAM OHNE_NAME\r\n", 0), 0u);
  // The title names the new program and its file.
  EXPECT_TRUE(test::matches_golden(test::area_of(run.shot("deleted.png"), 41, 0, 598, 16), TAVO_TEST_DATA_DIR,
                                   "deleted_program_title"));
}

}  // namespace
}  // namespace tavo::e2e
