// tavo-cli source: the shipped Pascal example through the shipped language
// definition, its questions answered by the flags, the skeleton compiled by
// fpc where it is installed.
#include <cstdlib>
#include <string>

#include "cli_fixture.h"

namespace tavo::cli_test {
namespace {

// Turns PASCAL.SMD into Pascal text through PASCAL.SSD and checks the written file, stderr and the
// exit status. The tests go through source(), which puts the options last on the command line, or
// call run() where the files themselves differ. Where fpc is found, compiles() hands it the result
// as a second judge besides the text searches.
constexpr const char* kChoiceQuestion =
    "Für die Ausgabe im Quelltext stehen zwei Alternativen zur Verfügung: - Alle Struktogramme oder - Nur das "
    "aktive Struktogramm als Quelltext ausgeben.\n";
constexpr const char* kTabQuestion = "Wollen Sie bei der Übersetzung Tabulatoren in Leerzeichen (SPACEs) wandeln?\n";

bool fpc_installed() { return std::system("command -v fpc >/dev/null 2>&1") == 0; }

class SourceTest : public CliTest {
 protected:
  CliRun source(const std::string& out, const std::string& options = "") {
    return run("source " + bin_file("PASCAL.SMD") + " " + bin_file("PASCAL.SSD") + " " + out + " " + options);
  }
  // fpc's verdict on FILE in the test directory, with its log on failure.
  ::testing::AssertionResult compiles(const std::string& file) const {
    // The cd puts fpc's products and its log into the test directory, where get() can read the
    // log. -Sew makes fpc stop on warnings as on errors, so a skeleton that merely compiles with
    // warnings is refused.
    const std::string command = "cd '" + dir_.string() + "' && fpc -vw -Sew " + file + " >fpc.log 2>&1";
    if (std::system(command.c_str()) == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << get(file) << "\n--- fpc:\n" << get("fpc.log");
  }
};

TEST_F(SourceTest, TabsOrSpacesAndTheCompilerAcceptsBoth) {
  struct Case {
    const char* options;
    const char* file;    // written under the name given
    const char* indent;  // of the statement in the body of Drucken
  };
  // One indentation level is a single tab whatever the width; --spaces with --tab-width 3 makes it
  // three blanks.
  const Case cases[] = {
      {"", "tabs.pas", "\r\n\tWriteLn("},
      {"--spaces --tab-width 3", "spaces.pas", "\r\n   WriteLn("},
      {"--tabs --tab-width 3", "tabs3.pas", "\r\n\tWriteLn("},
  };
  for (const Case& c : cases) {
    const CliRun r = source(c.file, c.options);
    ASSERT_EQ(r.status, 0) << c.options << ": " << r.err;
    // All structograms, the tab question answered by the flags: neither is shown.
    EXPECT_EQ(r.err, "") << c.options;
    ASSERT_TRUE(exists(c.file)) << c.options;
    const std::string text = get(c.file);
    EXPECT_TRUE(text.starts_with("PROGRAM Zinsen;\r\n")) << text;
    EXPECT_NE(text.find(c.indent), std::string::npos) << c.options << "\n" << text;
    // Checks both directions: with --spaces no tab may remain anywhere in the file, and in the
    // other rows at least one must be there.
    EXPECT_EQ(text.find('\t') == std::string::npos, std::string(c.options).starts_with("--spaces")) << c.options;
    for (const char* name : {"PROCEDURE Drucken(", "PROCEDURE Suche("}) {
      EXPECT_NE(text.find(name), std::string::npos) << name;
    }
    if (fpc_installed()) {
      EXPECT_TRUE(compiles(c.file)) << c.options;
    }
  }
  if (!fpc_installed()) GTEST_SKIP() << "fpc is not installed; the skeletons were not compiled";
  // --verbose shows the questions the run answered.
  const CliRun verbose =
      run("--verbose source " + bin_file("PASCAL.SMD") + " " + bin_file("PASCAL.SSD") + " verbose.pas");
  EXPECT_EQ(verbose.status, 0) << verbose.err;
  // The order counts: first the choice between all structograms and the active one, then the tabs,
  // both under the name of the output file.
  EXPECT_EQ(verbose.err, std::string("tavo-cli: verbose.pas: ") + kChoiceQuestion + "tavo-cli: verbose.pas: " + kTabQuestion);
}

TEST_F(SourceTest, ActiveOnlyWritesThatStructogram) {
  const CliRun r = source("ONE.PAS", "--active Suche");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string text = get("ONE.PAS");
  EXPECT_NE(text.find("PROCEDURE Suche("), std::string::npos) << text;
  EXPECT_EQ(text.find("Drucken"), std::string::npos) << text;
  // A single structogram comes without the program heading that opens the full output.
  EXPECT_EQ(text.find("PROGRAM"), std::string::npos) << text;
}

TEST_F(SourceTest, UsageErrorsWriteNothing) {
  // 1 and 21 lie just outside the allowed 2 to 20, 4x has a letter after its number, and EXTRA is
  // one file too many.
  for (const char* options : {"--tab-width 21", "--tab-width 1", "--tab-width", "--tab-width 4x", "--active Keiner",
                              "--active", "--wide", "EXTRA"}) {
    const CliRun r = source("OUT.PAS", options);
    EXPECT_EQ(r.status, 2) << options;
    EXPECT_NE(r.err.find("usage: tavo-cli source"), std::string::npos) << options << ": " << r.err;
    EXPECT_FALSE(exists("OUT.PAS")) << options;
  }
  EXPECT_EQ(run("source " + bin_file("PASCAL.SMD") + " " + bin_file("PASCAL.SSD")).status, 2);
}

TEST_F(SourceTest, AMissingLanguageDefinitionIsAnError) {
  const CliRun r = run("source " + bin_file("PASCAL.SMD") + " FEHLT.SSD OUT.PAS");
  // The command line itself is well formed, so this is status 1 and not the 2 of a usage error.
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("error 1280: "), std::string::npos) << r.err;
  EXPECT_FALSE(exists("OUT.PAS"));
}

}  // namespace
}  // namespace tavo::cli_test
