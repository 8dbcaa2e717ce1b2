// A Python source opened in the real tavo, from its command line and through
// the load selector: imported as an NSD diagram is, and saved as the SMD
// file beside it.
#include <gtest/gtest.h>

#include "editor_run.h"

namespace tavo::e2e {
namespace {

std::string at(int x, int y) { return std::to_string(x) + " " + std::to_string(y) + "\n"; }

constexpr const char* kProgram =
    "def twice(n):\n"
    "    print(2 * n)\n"
    "\n"
    "i = 0\n"
    "while i < 3:\n"
    "    twice(i)\n"
    "    i += 1\n";

TEST(SourceImport, APythonFileIsImportedAndSavedBesideItAsSmd) {
  EditorRun run;
  run.write("ZAEHLEN.PY", kProgram);
  // "Alles", then OK in the selector on the offered file, which is new.
  const std::string save = "click left " + at(command_icon_x(6), kRowY);
  const std::string script = "wait 1\n" + save + "click left " + box_button(0, 3, 160, 304) + "\nkey Enter\nwait 1\n";
  ASSERT_EQ(run.run(script, {"/MD", "ZAEHLEN.PY"}).status, 0) << run.result.output;
  const std::string saved = run.read("ZAEHLEN.SMD");
  EXPECT_EQ(saved.rfind("PROGRAM ZAEHLEN\r\n", 0), 0u) << saved;
  EXPECT_NE(saved.find("PROCEDURE ZAEHLEN\r\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("PROCEDURE twice\r\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("WHILE"), std::string::npos) << saved;
  EXPECT_NE(saved.find("print(2 * n)"), std::string::npos) << saved;
  EXPECT_EQ(run.read("ZAEHLEN.PY"), kProgram);
  EXPECT_FALSE(run.exists("ZAEHLEN.BAK"));

  // The same through the load selector, its extension set to PY.
  EditorRun typed;
  typed.write("ZAEHLEN.PY", kProgram);
  const std::string load = "wait 1\nclick left " + at(command_icon_x(5), kRowY) + "click left " +
                           box_button(0, 3) + "\nclick left " + at(176 + 214 + 14, 140 + 97 + 6) +
                           "type PY\nkey Enter\nwait 1\nclick left " + at(176 + 80, 140 + 45 + 10 * 2) + "wait 1\n";
  ASSERT_EQ(typed.run(load + script.substr(7)).status, 0) << typed.result.output;
  EXPECT_EQ(typed.read("ZAEHLEN.SMD"), saved);
  EXPECT_EQ(typed.read("ZAEHLEN.PY"), kProgram);
}

}  // namespace
}  // namespace tavo::e2e
