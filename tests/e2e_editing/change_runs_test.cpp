// Every change counts as a change in the real editor: after each of these
// Alt+X asks to save, and the save keeps the change; a cancelled dialog is
// no change, and Alt+X then ends at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor_run.h"

namespace tavo::e2e {
namespace {

std::string crlf(const std::string& line) { return line + "\r\n"; }
std::string structogram(const std::string& name) {
  return crlf("PROCEDURE " + name) + crlf("ATTRIBUTE") + crlf("ATTR_END") + crlf("BEGIN") + crlf("ANWEISUNG") +
         crlf("ATTRIBUTE") + crlf("TEXT") + crlf("in " + name) + crlf("TEXTEND") + crlf("ATTR_END") + crlf("END") +
         crlf("");
}
const std::string kProgram = crlf("PROGRAM P") + structogram("A") + structogram("B");

std::string point(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }
std::string icon(int k) { return point(command_icon_x(k), kRowY); }
// Entry i (from 0) of the stack window's first column.
std::string stack_row(int i) { return point(100, 16 + 12 + 10 * i + 4); }
const std::string kDialogOk = point(264, 408);
const std::string kDialogCancel = point(424, 408);
// Alt+X: "speichern", the selector's OK on the file loaded, "Ja" to overwrite.
const std::string kEndSavingIfAsked = "key Alt+X\nkey Enter\nkey Enter\nkey Enter\nwait 2\n";

struct ChangeCase {
  const char* name;
  std::string script;
  std::vector<std::string> in_order;  // what the saved file holds, in this order
  std::string absent = {};            // and what it no longer holds
};

const ChangeCase kChanges[] = {
    {"LeftMarginInThePrinterDialog",
     "dblclick left " + icon(7) + "\nclick left 445 63\nkey Ctrl+Y\ntype 30\nkey Enter\nclick left " + kDialogOk + "\n",
     {"RAND LINKS\r\n 3.00000000000000E+0001\r\n"}},
    {"PrintImageInTheSystemDialog", "click left " + icon(4) + "\nclick left 505 77\nclick left " + kDialogOk + "\n",
     {"\r\nPREVIEW\r\n"}},
    {"FrameThicknessInTheSystemDialog",
     "click left " + icon(4) + "\nclick left 210 199\nclick left " + kDialogOk + "\n", {"\r\nOBJ_OUT\r\n"},
     "\r\nDOFF\r\n"},
    {"PrintImageByF4", "key F4\n", {"\r\nPREVIEW\r\n"}},
    {"MoveInTheStackWindow",
     "click left " + icon(2) + "\ndrag left " + stack_row(1) + " " + stack_row(0) + "\nclick right 300 200\n",
     {"PROCEDURE B\r\n", "\r\nin B\r\n", "PROCEDURE A\r\n", "\r\nin A\r\n"}},
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class ChangeRuns : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(ChangeRuns, AltXAsksAndTheSaveKeepsIt) {
  const ChangeCase& c = GetParam();
  EditorRun run;
  run.write("NEST.SMD", kProgram);
  run.run("wait 1\n" + c.script + kEndSavingIfAsked, {"/MD", "NEST.SMD"});
  ASSERT_EQ(run.result.status, 0) << run.result.output;
  ASSERT_TRUE(run.exists("NEST.BAK")) << "Alt+X did not ask";
  EXPECT_EQ(run.read("NEST.BAK"), kProgram);
  const std::string saved = run.read("NEST.SMD");
  std::size_t at = 0;
  for (const std::string& part : c.in_order) {
    at = saved.find(part, at);
    ASSERT_NE(at, std::string::npos) << part << " in " << saved;
  }
  if (!c.absent.empty()) {
    EXPECT_EQ(saved.find(c.absent), std::string::npos) << saved;
  }
}

// Undone with Ctrl+Z the program is the file again: Alt+X ends at once.
TEST_P(ChangeRuns, UndoneItIsNoChange) {
  const ChangeCase& c = GetParam();
  EditorRun run;
  run.write("NEST.SMD", kProgram);
  run.run("wait 1\n" + c.script + "wait 5\nkey Ctrl+Z\nwait 5\n" + kEndSavingIfAsked, {"/MD", "NEST.SMD"});
  ASSERT_EQ(run.result.status, 0) << run.result.output;
  EXPECT_FALSE(run.exists("NEST.BAK")) << "Alt+X asked after the undo";
  EXPECT_EQ(run.read("NEST.SMD"), kProgram);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChangeRuns, ::testing::ValuesIn(kChanges),
                         [](const auto& test_info) { return std::string(test_info.param.name); });

TEST(ChangeRuns, ACancelledDialogOrAMoveInPlaceIsNoChange) {
  for (const std::string& script :
       {"dblclick left " + icon(7) + "\nclick left 445 63\nkey Ctrl+Y\ntype 30\nkey Enter\nclick left " +
            kDialogCancel + "\n",
        "click left " + icon(2) + "\ndrag left " + stack_row(1) + " " + stack_row(1) + "\nclick right 300 200\n"}) {
    EditorRun run;
    run.write("NEST.SMD", kProgram);
    run.run("wait 1\n" + script + kEndSavingIfAsked, {"/MD", "NEST.SMD"});
    ASSERT_EQ(run.result.status, 0) << run.result.output;
    EXPECT_FALSE(run.exists("NEST.BAK")) << script;
    EXPECT_EQ(run.read("NEST.SMD"), kProgram);
  }
}

// The names on the PROCEDURE lines of a saved file (structograms and calls), in order.
std::vector<std::string> saved_names(const std::string& file) {
  std::vector<std::string> names;
  for (std::size_t at = file.find("PROCEDURE "); at != std::string::npos; at = file.find("\r\nPROCEDURE ", at + 1)) {
    const std::size_t start = file.find(' ', at) + 1;
    names.push_back(file.substr(start, file.find('\r', start) - start));
  }
  return names;
}

// The box at its default place, against a reviewed picture.
void expect_box(const EditorRun& run, const std::string& shot, const std::string& golden) {
  const Framebuffer fb = run.shot(shot);
  EXPECT_TRUE(test::matches_golden(test::area_of(fb, 159, 184, 320, 110), TAVO_TEST_DATA_DIR, golden)) << shot;
}

TEST(NameRuns, ANameThatIsTakenIsRefusedForANewOrARenamedStructogram) {
  {
    // The stack window's new structogram "B": refused, nothing changed.
    EditorRun run;
    run.write("NEST.SMD", kProgram);
    run.run("wait 1\nclick left " + icon(2) + "\nclick left " + icon(2) +
                "\ntype B\nkey Enter\nwait 1\nshot taken.png\nkey Enter\nclick right 300 200\n" + kEndSavingIfAsked,
            {"/MD", "NEST.SMD"});
    ASSERT_EQ(run.result.status, 0) << run.result.output;
    expect_box(run, "taken.png", "NAME_TAKEN");
    EXPECT_FALSE(run.exists("NEST.BAK"));
  }
  {
    // Renaming B (the active one after loading) to A is refused; its
    // parameters open in the editor all the same.
    EditorRun run;
    run.write("NEST.SMD", kProgram);
    run.run("wait 1\nclick left 62 23\nkey Ctrl+Y\ntype A\nkey Enter\nwait 1\nshot taken.png\nkey Enter\n"
            "key Alt+F4\n" + kEndSavingIfAsked,
            {"/MD", "NEST.SMD"});
    ASSERT_EQ(run.result.status, 0) << run.result.output;
    expect_box(run, "taken.png", "NAME_TAKEN");
    EXPECT_EQ(saved_names(run.read("NEST.SMD")), (std::vector<std::string>{"A", "B"}));
  }
}

TEST(NameRuns, LoadingInAdditionRenamesANewcomerWhoseNameIsTakenAndSaysSo) {
  EditorRun run;
  run.write("NEST.SMD", kProgram);
  run.write("MORE.SMD", crlf("PROGRAM M") + structogram("C") + structogram("A"));
  // "Dazu", MORE.SMD (row 2 after ".."), the box answered.
  run.run("wait 1\nclick left " + icon(5) + "\nclick left " + box_button(1, 3) + "\nclick left 256 205\nmove 600 470\nwait 1\n"
          "shot renamed.png\nkey Enter\n" + kEndSavingIfAsked,
          {"/MD", "NEST.SMD"});
  ASSERT_EQ(run.result.status, 0) << run.result.output;
  expect_box(run, "renamed.png", "RENAMED_ON_LOAD");
  const std::string saved = run.read("NEST.SMD");
  EXPECT_EQ(saved_names(saved), (std::vector<std::string>{"A", "B", "C", "A_2"}));
  EXPECT_NE(saved.find("PROCEDURE A_2\r\n"), std::string::npos);
}

TEST(NameRuns, ClosingTheStackWindowAfterWaehlenLeavesTheCallAsItWas) {
  // H calls X, which does not exist; B does. A double click on the call,
  // "  Wählen" in the box near it, the window closed with a right click or
  // Escape, then everything saved.
  const std::string call = crlf("PROCEDURE X") + crlf("ATTRIBUTE") + crlf("TEXT") + crlf("x(1)") + crlf("TEXTEND") +
                           crlf("NAME") + crlf("X") + crlf("ATTR_END");
  const std::string file = crlf("PROGRAM P") + crlf("PROCEDURE H") + crlf("ATTRIBUTE") + crlf("ATTR_END") +
                           crlf("BEGIN") + call + crlf("END") + crlf("") + structogram("B");
  for (const char* close : {"click right 300 200", "key Esc"}) {
    EditorRun run;
    run.write("CALL.SMD", file);
    // B is active after loading: the stack window's double click opens H first.
    run.run("wait 1\nclick left " + icon(2) + "\ndblclick left " + stack_row(0) + "\ndblclick left 100 51\n" +
                "click left " + box_button(1, 3, 55, 16) + "\n" + close + "\nclick left " + icon(6) +
                "\nclick left " + box_button(0, 3, 160, 304) + "\nkey Enter\nkey Enter\nwait 2\nkey Alt+E\n",
            {"/MD", "CALL.SMD"});
    ASSERT_EQ(run.result.status, 0) << run.result.output;
    ASSERT_TRUE(run.exists("CALL.BAK")) << close;
    const std::string saved = run.read("CALL.SMD");
    EXPECT_NE(saved.find("\r\nPROCEDURE X\r\nATTRIBUTE\r\nTEXT\r\nx(1)\r\nTEXTEND\r\n"), std::string::npos)
        << close << saved;
    EXPECT_EQ(saved_names(saved), (std::vector<std::string>{"H", "X", "B"})) << close;
  }
}

}  // namespace
}  // namespace tavo::e2e
