// The editing edge cases through the real editor: a script drives the mouse
// and the keyboard, and each run ends by saving everything; the saved file
// is compared with a reviewed one (TAVO_REGENERATE_GOLDEN=1 writes them).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "editing_script.h"
#include "editor_run.h"

namespace tavo::e2e {
namespace {

// Appends the save to the script and compares the resulting file byte for byte. No file is named
// at the start, so the save goes to OHNENAME.SMD. A failed ASSERT leaves just this helper, which
// is why the tests call it last.
void expect_saved(const std::string& script, const std::string& golden) {
  EditorRun run;
  run.run(script + kSaveAndEnd, {"/MD"});
  ASSERT_EQ(run.result.status, 0) << run.result.output;
  ASSERT_TRUE(run.exists("OHNENAME.SMD")) << run.result.output;
  const std::string saved = run.read("OHNENAME.SMD");
  const std::string path = std::string(TAVO_TEST_DATA_DIR) + "/" + golden + ".SMD";
  const char* regenerate = std::getenv("TAVO_REGENERATE_GOLDEN");
  // A regenerating run returns before the comparison: it shows that the editor ended well and
  // saved, not that the content is right.
  if (regenerate != nullptr && std::string(regenerate) == "1") {
    std::filesystem::create_directories(TAVO_TEST_DATA_DIR);
    // Binary mode keeps the CRLF line ends as the editor wrote them.
    std::ofstream(path, std::ios::binary) << saved;
    return;
  }
  ASSERT_TRUE(std::filesystem::exists(path)) << path << " missing: run with TAVO_REGENERATE_GOLDEN=1";
  EXPECT_EQ(saved, read_file(path)) << golden;
}

TEST(EditingRuns, AStatementOntoTheEmptyStructogramReplacesTheUndefinedPlace) {
  expect_saved(drag("left", symbol_icon(1), work(30, 40)), "STATEMENT");
}

TEST(EditingRuns, TheMiddleButtonIsRefusedInASimpleAlternative) {
  // Left and right together are the middle button; the hint is answered.
  const std::string script = drag("left", symbol_icon(5), work(30, 40)) + "move " + symbol_icon(1) +
                             "\npress left\npress right\nwait 5\nmove " + work(20, 60) +
                             "\nrelease left\nrelease right\nkey Enter\n";
  expect_saved(script, "MIDDLE");
}

TEST(EditingRuns, DroppingOnItselfDoesNothingAndTheSecondTextGoesToTheFirst) {
  // The first drag moves just two pixels each way, from 20,40 to 22,42, and so ends on the
  // statement it began on. The last one drops the text entered at 22,37 onto the place 14 pixels
  // below it.
  const std::string script = drag("left", symbol_icon(1), work(30, 40)) + edit_text(work(20, 40), "x := 1") +
                             drag("left", work(20, 40), work(22, 42)) + drag("right", symbol_icon(4), work(20, 40)) +
                             edit_text(work(22, 37), "i := 1 to 9") + drag("left", work(22, 37), work(22, 51));
  expect_saved(script, "ITSELF");
}

TEST(EditingRuns, AListOntoAStarTextReplacesItWithoutAQuestion) {
  // Unlike the refused drop above, no Enter follows the release: a question box would still be
  // open when the save clicks arrive.
  const std::string script = drag("left", symbol_icon(2), work(30, 40)) + drag("right", symbol_icon(1), work(30, 40)) +
                             edit_text(work(20, 40), "lies a") + "move " + work(20, 40) +
                             "\npress left\npress right\nwait 5\nmove " + work(22, 58) + "\nrelease left\nrelease right\n";
  expect_saved(script, "LIST");
}

TEST(EditingRuns, EscapeAtTheYesBranchKeepsTheConditionText) {
  // A click on the icon, without a drag, edits the texts that new symbols start with. Enter
  // accepts the condition and goes on to the yes branch, where Escape stops. The drag then inserts
  // a symbol, which brings the kept text into the saved file.
  const std::string script = "click left " + symbol_icon(5) + "\nkey Ctrl+Y\ntype x > 0\nkey Enter\nkey Esc\n" +
                             drag("left", symbol_icon(5), work(30, 40));
  expect_saved(script, "DEFAULTS");
}

TEST(EditingRuns, PastingTwiceGivesTwoCopies) {
  // The clipboard icon is filled once and dragged from twice, so the second paste works only if
  // the first leaves the content there.
  const std::string script = drag("left", symbol_icon(1), work(30, 40)) + edit_text(work(20, 40), "s") +
                             drag("left", work(20, 40), row_icon(3)) + drag("left", row_icon(3), work(20, 40)) +
                             drag("left", row_icon(3), work(20, 40));
  expect_saved(script, "PASTE");
}

TEST(EditingRuns, AProcedureIsCreatedFromItsCallAndTheWayBackLeadsToTheCaller) {
  // A call: its name line asks for the name, then its parameters open in
  // the editor; a double click opens it: " Erzeugen" (Enter, the default).
  const std::string script = drag("left", symbol_icon(7), work(30, 40)) + "click left " + work(40, 33) +
                             "\nkey Ctrl+Y\ntype Rechne\nkey Enter\nkey Ctrl+Y\ntype a, b\nkey Alt+F4\n" +
                             "dblclick left " + work(40, 55) + "\nkey Enter\n" +
                             drag("left", symbol_icon(9), work(30, 40)) + "dblclick right " + work(30, 40) + "\n" +
                             drag("right", symbol_icon(1), work(40, 55));
  expect_saved(script, "PROCEDURE");
}

TEST(EditingRuns, TheStackWindowMakesANewStructogramAndARightClickCloses) {
  // The same point is clicked twice: the first click opens the stack window, the second hits that
  // window's own icon for a new structogram, which asks for the name. The final drag shows in the
  // saved file which structogram is active after closing.
  const std::string script = "click left " + row_icon(2) + "\nclick left " + row_icon(2) +
                             "\ntype Zweites\nkey Enter\nclick right 300 200\n" +
                             drag("left", symbol_icon(3), work(30, 40));
  expect_saved(script, "STACK");
}

}  // namespace
}  // namespace tavo::e2e
