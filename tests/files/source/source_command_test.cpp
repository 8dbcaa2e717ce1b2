// The source command: its questions, both file selectors with the retry
// rule, the overwrite question with the backup, and its errors.
#include <string>

#include "files/source/source_command.h"
#include "files/source/source_errors.h"
#include "source_fixture.h"

namespace tavo::source_test {
namespace {

using Result = RecordingDialogs::SelectorResult;

// The directories set here are invented DOS paths, all different, so a test can tell which of them
// a selector was opened with. The real files live in the test directory, which the scripted
// selector results point to.
class SourceCommandTest : public SourceTest {
 protected:
  void SetUp() override {
    SourceTest::SetUp();
    put("LANG.SSD", dos_text(kExampleDefinition));
    load(smd::program("Beispiel", {example_root("Beispiel"), example_root("Zweites")}));
    directories.program_dir = "C:\\HOME\\";
    directories.ssd_dir = "C:\\SSD\\";
    directories.ssd_out_dir = "C:\\OUT\\";
  }
  static std::string example_root(const std::string& name) {
    using namespace smd;
    return root(name, "PARAMETER", stmt("i := 1"));
  }
  // The two selectors answer with the definition and the output file.
  void choose_files(const std::string& output = "OUT.SRC") {
    // The order matters, because the command asks for the definition before the output file.
    // Assigning the list also drops results left over from an earlier run.
    dialogs.selector_results = {Result{kOk, false, path("LANG.SSD"), dir()},
                                Result{kOk, false, path(output), dir()}};
  }
  [[nodiscard]] ErrorCode run(bool from_stack_window) {
    // The context is built anew for each run but works on the fixture's `options` and
    // `directories`, so a changed setting carries over to the next run.
    SourceCommandContext command{program, directories, options, [this](bool on) { busy.push_back(on); }};
    return source_command(command, from_stack_window);
  }

  Directories directories;
  SourceOptions options;
  std::vector<bool> busy;
};

// The two structograms differ only in their names. The blank line after each END comes from the
// double \N that ends the root template.
constexpr const char* kAll = "PROGRAM Beispiel;\r\nPROCEDURE Beispiel(PARAMETER);\r\nBEGIN\r\n\ti := 1;\r\nEND;\r\n\r\n"
                             "PROCEDURE Zweites(PARAMETER);\r\nBEGIN\r\n\ti := 1;\r\nEND;\r\n\r\n";

TEST_F(SourceCommandTest, FromTheMainMenuAllStructogramsWithTheirQuestionsAndSelectors) {
  choose_files();
  dialogs.answers = {1, 2};  // "Alles", "TABs"
  EXPECT_EQ(run(false), kOk);
  EXPECT_EQ(get("OUT.SRC"), kAll);
  ASSERT_EQ(dialogs.boxes.size(), 2u);
  EXPECT_EQ(dialogs.boxes[0],
            "1:Für die Ausgabe im Quelltext|stehen zwei Alternativen zur|Verfügung:| - Alle Struktogramme oder|"
            " - Nur das aktive Struktogramm|als Quelltext ausgeben.");
  // Button 3 ends the command, so the default answer writes nothing.
  EXPECT_EQ(dialogs.defaults[0], 3);
  EXPECT_EQ(dialogs.boxes[1], "1:|Wollen Sie bei der Übersetzung|Tabulatoren in Leerzeichen|(SPACEs) wandeln?");
  EXPECT_EQ(dialogs.defaults[1], 2);
  ASSERT_EQ(dialogs.selections.size(), 2u);
  EXPECT_EQ(dialogs.selections[0].mask, "*.SSD");
  EXPECT_EQ(dialogs.selections[0].title, " Sprachdefinition laden ");
  EXPECT_EQ(dialogs.selections[0].directory, "C:\\SSD\\");
  EXPECT_FALSE(dialogs.selections[0].saving_mode);
  // The mask is the *.SRC line of the chosen definition, so that file has to be read before this
  // selector opens.
  EXPECT_EQ(dialogs.selections[1].mask, "*.SRC");
  EXPECT_EQ(dialogs.selections[1].title, " Quelltext speichern ");
  EXPECT_EQ(dialogs.selections[1].directory, "C:\\OUT\\");
  EXPECT_TRUE(dialogs.selections[1].saving_mode);
  EXPECT_EQ(directories.ssd_dir, dir());
  EXPECT_EQ(busy, (std::vector<bool>{true, false}));
}

TEST_F(SourceCommandTest, TheTabAnswerIsKeptAsTheNextDefault) {
  choose_files();
  dialogs.answers = {1, 1};  // "Alles", "SPACEs"
  ASSERT_EQ(run(false), kOk);
  EXPECT_TRUE(options.convert_tabs);
  EXPECT_NE(get("OUT.SRC").find("        i := 1;"), std::string::npos);
  // A new name avoids the overwrite question, which would otherwise be the last box and take the
  // place of the tab question in `defaults.back()`.
  choose_files("OUT2.SRC");
  // Only the first question has a scripted answer; the tab question falls back to its default.
  dialogs.answers = {1};
  ASSERT_EQ(run(false), kOk);
  EXPECT_EQ(dialogs.defaults.back(), 1);
}

TEST_F(SourceCommandTest, AktivesWritesTheActiveStructogramWithoutPrologue) {
  choose_files();
  dialogs.answers = {2, 2};
  program.active = program.first;
  ASSERT_EQ(run(false), kOk);
  EXPECT_EQ(get("OUT.SRC"), "PROCEDURE Beispiel(PARAMETER);\r\nBEGIN\r\n\ti := 1;\r\nEND;\r\n\r\n");
}

TEST_F(SourceCommandTest, FromTheStackWindowTheSelectedOnesWithoutTheFirstQuestion) {
  choose_files();
  dialogs.answers = {2};
  // Flagging the second structogram shows that the choice follows the flag and not the position.
  // The PROGRAM line is still written, unlike in the run for the active one.
  program.first->next->object->root()->selected = true;
  ASSERT_EQ(run(true), kOk);
  EXPECT_EQ(get("OUT.SRC"), "PROGRAM Beispiel;\r\nPROCEDURE Zweites(PARAMETER);\r\nBEGIN\r\n\ti := 1;\r\nEND;\r\n\r\n");
  ASSERT_EQ(dialogs.boxes.size(), 1u);
  // Nothing selected: all of them.
  program.first->next->object->root()->selected = false;
  choose_files("ALL.SRC");
  dialogs.answers = {2};
  ASSERT_EQ(run(true), kOk);
  EXPECT_EQ(get("ALL.SRC"), kAll);
}

TEST_F(SourceCommandTest, AbbruchAndCancelledSelectorsEndTheCommand) {
  dialogs.answers = {3};
  EXPECT_EQ(run(false), kOk);
  EXPECT_TRUE(dialogs.selections.empty());

  dialogs.selector_results = {Result{kOk, true, "", ""}};
  dialogs.answers = {1};
  EXPECT_EQ(run(false), kOk);
  // The boxes add up over the runs: one from the run ended by button 3 and one from this run.
  EXPECT_EQ(dialogs.boxes.size(), 2u);  // no tab question
  EXPECT_EQ(directories.ssd_dir, "C:\\SSD\\");

  dialogs.selector_results = {Result{kOk, false, path("LANG.SSD"), dir()}, Result{kOk, true, "", ""}};
  dialogs.answers = {1, 2};
  EXPECT_EQ(run(false), kOk);
  EXPECT_FALSE(exists("OUT.SRC"));
  // None of the three runs got as far as the generation, so the busy callback was not called at
  // all.
  EXPECT_TRUE(busy.empty());
}

TEST_F(SourceCommandTest, ASelectorThatCannotReadItsDirectoryStartsAgainAtHome) {
  // Codes 3 and 2 each lead to a second try. Selections 0 and 1 are for the definition, 2 and 3
  // for the output file, and both retries open in `program_dir`.
  dialogs.selector_results = {Result{3, false, "", ""}, Result{kOk, false, path("LANG.SSD"), dir()},
                              Result{2, false, "", ""}, Result{kOk, false, path("OUT.SRC"), dir()}};
  dialogs.answers = {1, 2};
  ASSERT_EQ(run(false), kOk);
  ASSERT_EQ(dialogs.selections.size(), 4u);
  EXPECT_EQ(dialogs.selections[1].directory, "C:\\HOME\\");
  EXPECT_EQ(dialogs.selections[3].directory, "C:\\HOME\\");
  EXPECT_EQ(get("OUT.SRC"), kAll);
  // Any other code ends the command.
  dialogs.selector_results = {Result{999, false, "", ""}};
  dialogs.answers = {1};
  // Cleared so that the size below counts this run alone: one selector and no retry.
  dialogs.selections.clear();
  EXPECT_EQ(run(false), kOk);
  EXPECT_EQ(dialogs.selections.size(), 1u);
}

TEST_F(SourceCommandTest, ABadDefinitionIs1280) {
  // A definition with too few lines and, further down, a missing file give the same error, which
  // is both returned and shown once.
  put("BAD.SSD", "*.X\r\nonly two lines\r\n");
  dialogs.selector_results = {Result{kOk, false, path("BAD.SSD"), dir()}};
  dialogs.answers = {1};
  EXPECT_EQ(run(false), kErrSourceBadDefinition);
  EXPECT_EQ(dialogs.errors, std::vector<ErrorCode>{kErrSourceBadDefinition});
  dialogs.errors.clear();
  dialogs.selector_results = {Result{kOk, false, path("NONE.SSD"), dir()}};
  dialogs.answers = {1};
  EXPECT_EQ(run(false), kErrSourceBadDefinition);
  EXPECT_EQ(dialogs.errors, std::vector<ErrorCode>{kErrSourceBadDefinition});
}

TEST_F(SourceCommandTest, AnExistingFileIsAskedForAndKeptAsBackup) {
  put("OUT.SRC", "old\r\n");
  choose_files();
  // The third answer belongs to the overwrite question: 2 leaves the old file untouched, while 1
  // in the second run writes the new text and keeps the old one in OUT.BAK.
  dialogs.answers = {1, 2, 2};  // "Nein" at the overwrite question
  ASSERT_EQ(run(false), kOk);
  EXPECT_EQ(get("OUT.SRC"), "old\r\n");
  EXPECT_EQ(dialogs.boxes.back(), "1:|Das File »OUT.SRC«|existiert schon!||Wollen Sie es überschreiben?");
  choose_files();
  dialogs.answers = {1, 2, 1};
  ASSERT_EQ(run(false), kOk);
  EXPECT_EQ(get("OUT.SRC"), kAll);
  EXPECT_EQ(get("OUT.BAK"), "old\r\n");
}

TEST_F(SourceCommandTest, GenerationErrorsAreReportedAndKeepWhatWasWritten) {
  // Five is the length of \#;\N, whose first match is the statement template. The include comes
  // after its \N, so the line with i := 1; is already out when the missing file stops the run.
  put("INC.SSD", dos_text(std::string(kExampleDefinition).replace(std::string(kExampleDefinition).find("\\#;\\N"), 5,
                                                                   "\\#;\\N\\IMISSING.INC")));
  dialogs.selector_results = {Result{kOk, false, path("INC.SSD"), dir()}, Result{kOk, false, path("OUT.SRC"), dir()}};
  dialogs.answers = {1, 2};
  EXPECT_EQ(run(false), kErrSourceIncludeNotFound);
  EXPECT_EQ(dialogs.errors, std::vector<ErrorCode>{kErrSourceIncludeNotFound});
  EXPECT_EQ(get("OUT.SRC"), "PROGRAM Beispiel;\r\nPROCEDURE Beispiel(PARAMETER);\r\nBEGIN\r\n\ti := 1;\r\n");
  // A file that cannot be created: its DOS error.
  dialogs.errors.clear();
  // A directory of that name stands where the output file should go, so the file cannot be
  // created. The exact code is left open; the test asks for one report.
  std::filesystem::create_directories(dir_ / "SUB");
  dialogs.selector_results = {Result{kOk, false, path("LANG.SSD"), dir()}, Result{kOk, false, path("SUB"), dir()}};
  dialogs.answers = {1, 2};
  EXPECT_NE(run(false), kOk);
  EXPECT_EQ(dialogs.errors.size(), 1u);
}

}  // namespace
}  // namespace tavo::source_test
