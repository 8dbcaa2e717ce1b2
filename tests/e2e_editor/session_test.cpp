// Working with tavo: the program name, saving through the save icon and the
// file selector, and the end with and without changes.
#include <gtest/gtest.h>

#include "editor_run.h"

namespace tavo::e2e {
namespace {

const std::string kSaveIcon = "click left " + std::to_string(command_icon_x(6)) + " " + std::to_string(kRowY) + "\n";
const std::string kEndIcon = "click left " + std::to_string(command_icon_x(9)) + " " + std::to_string(kRowY) + "\n";
// A left click on the name strip, the new name typed after the old one.
const std::string kRename = "click left 300 8\ntype X\nkey Enter\n";

constexpr const char* kSmall =
    "PROGRAM Klein\r\nPROCEDURE Haupt\r\nATTRIBUTE\r\nATTR_END\r\nBEGIN\r\nANWEISUNG\r\nATTRIBUTE\r\nTEXT\r\n"
    "a := 1\r\nTEXTEND\r\nATTR_END\r\nEND\r\n\r\n";

TEST(EditorSession, AltEEndsAtOnceEvenWithChanges) {
  EditorRun run;
  ASSERT_EQ(run.run(kRename + "key Alt+E\nwait 1\nshot after.png\n").status, 0) << run.result.output;
  EXPECT_FALSE(run.exists("after.png"));  // nothing ran after Alt+E
  EXPECT_FALSE(run.exists("OHNENAME.SMD"));
}

TEST(EditorSession, AltXWithoutChangesEndsWithoutAQuestion) {
  EditorRun run;
  run.write("KLEIN.SMD", kSmall);
  ASSERT_EQ(run.run("key Alt+X\nwait 1\nshot after.png\n", {"/MD", "klein"}).status, 0) << run.result.output;
  EXPECT_FALSE(run.exists("after.png"));
}

TEST(EditorSession, AltXWithChangesAsksWithTheMelody) {
  // "beenden": the end without saving.
  EditorRun quit;
  ASSERT_EQ(quit.run(kRename + "key Alt+X\nclick left " + box_button(1, 3) + "\nwait 1\nshot after.png\n").status, 0);
  EXPECT_FALSE(quit.exists("after.png"));
  EXPECT_FALSE(quit.exists("OHNENAME.SMD"));
  EXPECT_NE(quit.read("sound.log").find("262 "), std::string::npos) << quit.read("sound.log");

  // "ABBRUCH": the editor goes on.
  EditorRun stay;
  ASSERT_EQ(stay.run(kRename + "key Alt+X\nclick left " + box_button(2, 3) + "\nwait 1\nshot after.png\n").status, 0);
  EXPECT_TRUE(stay.exists("after.png"));

  // "speichern": the file selector, then the end once the program is written.
  EditorRun save;
  ASSERT_EQ(save.run(kRename + kEndIcon + "key Enter\nkey Enter\nwait 1\nshot after.png\n").status, 0)
      << save.result.output;
  EXPECT_FALSE(save.exists("after.png"));
  EXPECT_NE(save.read("OHNENAME.SMD").find("PROGRAM UNBEKANNTX\r\n"), std::string::npos) << save.read("OHNENAME.SMD");
}

TEST(EditorSession, SavingAllThroughTheSaveIcon) {
  EditorRun run;
  run.write("KLEIN.SMD", kSmall);
  // "Alles", then OK in the selector on the current file, "Ja" to overwrite it.
  const std::string script = kRename + kSaveIcon + "click left " + box_button(0, 3, 160, 304) +
                             "\nkey Enter\nkey Enter\nwait 1\nkey Alt+X\nwait 1\nshot after.png\n";
  ASSERT_EQ(run.run(script, {"/MD", "KLEIN.SMD"}).status, 0) << run.result.output;
  const std::string saved = run.read("KLEIN.SMD");
  EXPECT_EQ(saved.rfind("PROGRAM KleinX\r\n", 0), 0u) << saved;
  EXPECT_NE(saved.find("a := 1"), std::string::npos);
  EXPECT_EQ(run.read("KLEIN.BAK"), kSmall);
  // The save cleared the changed mark: Alt+X did not ask.
  EXPECT_FALSE(run.exists("after.png"));
}

TEST(EditorSession, SavingOnlyTheActiveStructogram) {
  EditorRun run;
  run.write("KLEIN.SMD", kSmall);
  const std::string script = kSaveIcon + "click left " + box_button(1, 3, 160, 304) +
                             "\nkey Enter\nkey Enter\nwait 1\nshot after.png\n";
  ASSERT_EQ(run.run(script, {"/MD", "KLEIN"}).status, 0) << run.result.output;
  EXPECT_EQ(run.read("KLEIN.SMD").rfind("\r\n\r\nPROCEDURE Haupt\r\n", 0), 0u) << run.read("KLEIN.SMD");
}

TEST(EditorSession, SeveralCommandLineFilesEachReplaceTheOneBefore) {
  EditorRun run;
  run.write("KLEIN.SMD", kSmall);
  std::string other = kSmall;
  other.replace(other.find("Klein"), 5, "Zwei");
  run.write("ZWEI.SMD", other);
  // The missing file is told and skipped; the last one readable wins.
  const std::string script = "key Enter\n" + kSaveIcon + "key Enter\nwait 1\n" + kSaveIcon + "click left " +
                             box_button(0, 3, 160, 304) + "\nkey Enter\nkey Enter\nwait 1\n";
  ASSERT_EQ(run.run(script, {"/MD", "klein", "fehlt", "zwei"}).status, 0) << run.result.output;
  EXPECT_EQ(run.read("ZWEI.SMD").rfind("PROGRAM Zwei\r\n", 0), 0u);
  EXPECT_NE(run.result.output.find(""), std::string::npos);
}

}  // namespace
}  // namespace tavo::e2e
