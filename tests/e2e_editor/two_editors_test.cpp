// Two editors on one file: the first holds the program while the second
// saves over it; the first one's save then asks before it replaces the
// other's work, and cancelling leaves the folder as the second left it.
#include <gtest/gtest.h>

#include "idle_editor.h"

namespace tavo::e2e {
namespace {

constexpr const char* kSmall =
    "PROGRAM Klein\r\nPROCEDURE Haupt\r\nATTRIBUTE\r\nATTR_END\r\nBEGIN\r\nANWEISUNG\r\nATTRIBUTE\r\nTEXT\r\n"
    "a := 1\r\nTEXTEND\r\nATTR_END\r\nEND\r\n\r\n";

const std::string kSaveIcon = "click left " + std::to_string(command_icon_x(6)) + " " + std::to_string(kRowY) + "\n";
// "Alles", then OK in the selector on the program's own file.
const std::string kSaveAll = kSaveIcon + "click left " + box_button(0, 3, 160, 304) + "\nkey Enter\n";

TEST(TwoEditors, ASaveOverAFileChangedSinceAsksFirst) {
  struct Case {
    const char* name;
    std::string answer;  // to the question about the changed file
    bool overwritten;
  };
  const Case cases[] = {
      {"cancelled", "key Enter\n", false},  // "Nein" is the default
      {"overwritten", "click left " + box_button(0, 2) + "\nkey Enter\n", true},  // "Ja", then "Ja" to replace
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditorRun run;
    run.write("KLEIN.SMD", kSmall);
    // The first editor loads KLEIN.SMD, types, and waits at SYNC.
    const pid_t first = start_scripted_editor(run, kTypeIntoFirstStatement + kReadSyncBlock + "key Alt+F4\nwait 1\n" +
                                                       kSaveAll + c.answer + "wait 2\nkey Alt+E\n",
                                              {"/MD", "KLEIN"});
    ASSERT_EQ(waitpid(first, nullptr, WNOHANG), 0) << run.read("out.txt");
    // Meanwhile a second editor renames the program and saves it over KLEIN.SMD.
    EditorRun second_script;  // only for its script file
    Launch l;
    second_script.write("run.script", "click left 300 8\ntype Zwei\nkey Enter\n" + kSaveAll + "key Enter\nwait 2\nkey Alt+E\n");
    l.args = {tavo_binary(), "/MD", "KLEIN"};
    l.env = {"TAVO_SCRIPT=" + second_script.file("run.script")};
    l.dir = run.dir;
    const Finished second = run_program(l);
    ASSERT_EQ(second.status, 0) << second.output;
    const std::string theirs = run.read("KLEIN.SMD");
    ASSERT_EQ(theirs.rfind("PROGRAM KleinZwei\r\n", 0), 0u) << theirs;
    ASSERT_EQ(run.read("KLEIN.BAK"), kSmall);

    // The first editor goes on: it leaves the text editor and saves.
    ASSERT_TRUE(feed_sync(run, ""));
    EXPECT_EQ(wait_program(first, 30), 0) << run.read("out.txt");
    const std::string now = run.read("KLEIN.SMD");
    if (c.overwritten) {
      EXPECT_EQ(now.rfind("PROGRAM Klein\r\n", 0), 0u) << now;
      EXPECT_NE(now.find("neua := 1"), std::string::npos) << now;
      EXPECT_EQ(run.read("KLEIN.BAK"), theirs);
    } else {
      EXPECT_EQ(now, theirs);
      EXPECT_EQ(run.read("KLEIN.BAK"), kSmall);
    }
    const std::vector<std::string> expected = {"KLEIN.BAK", "KLEIN.SMD", "SYNC", "TAVO.INI", "out.txt", "run.script"};
    EXPECT_EQ(files_below(run), expected);
  }
}

// The editor's own saves and the first save of a file loaded from disk ask
// nothing more than before.
TEST(TwoEditors, AFileNobodyElseChangedIsSavedAsBefore) {
  EditorRun run;
  run.write("KLEIN.SMD", kSmall);
  // Saved twice: the second save replaces what the first wrote.
  const std::string script = kTypeIntoFirstStatement + "key Alt+F4\nwait 1\n" + kSaveAll + "key Enter\nwait 2\n" +
                             kSaveAll + "key Enter\nwait 2\nshot after.png\nkey Alt+X\nwait 1\nshot asked.png\n";
  ASSERT_EQ(run.run(script, {"/MD", "KLEIN"}).status, 0) << run.result.output;
  EXPECT_NE(run.read("KLEIN.SMD").find("neua := 1"), std::string::npos);
  EXPECT_NE(run.read("KLEIN.BAK").find("neua := 1"), std::string::npos);
  EXPECT_TRUE(run.exists("after.png"));
  // Saved: Alt+X ends without a question.
  EXPECT_FALSE(run.exists("asked.png"));
}

}  // namespace
}  // namespace tavo::e2e
