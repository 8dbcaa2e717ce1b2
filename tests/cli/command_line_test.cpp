// tavo-cli as a Linux tool: names used as given, "-" for the standard
// streams, help and version, compact JSON; tavo's own --help and --version.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cli_fixture.h"

namespace tavo::cli_test {
namespace {

// Runs the built programs as child processes through the shell and checks their exit status,
// stdout, stderr and the files they leave. The fixture gives each test an empty start directory,
// so relative names in the arguments land there and leftovers can be searched for. Inputs are the
// sample files beside the programs in the bin directory, which must therefore be built before the
// tests run. Expected results are either fixed text or the outcome of a second run that should
// agree with the first.
class CommandLineTest : public CliTest {};

TEST_F(CommandLineTest, OutputsAreWrittenUnderTheNamesGiven) {
  std::filesystem::create_directories(dir_ / "Out Dir");
  struct Case {
    std::string args;
    const char* file;
  };
  // The single quotes are for the shell, which splits `args` into words; `file` holds the bare
  // name as it must appear on disk.
  const Case cases[] = {
      {"convert " + example() + " 'Out Dir/b.smd'", "Out Dir/b.smd"},
      {"source " + bin_file("C.SMD") + " " + bin_file("C.SSD") + " prog.c", "prog.c"},
      {"print " + example() + " " + bin_file("PCX.PRT") + " page.pcx", "page.pcx"},
      {"render " + example() + " Shot.png", "Shot.png"},
  };
  for (const Case& c : cases) {
    const CliRun r = run(c.args);
    EXPECT_EQ(r.status, 0) << c.args << ": " << r.err;
    EXPECT_TRUE(exists(c.file)) << c.args;
  }
  // All four outputs are still in place here, so one walk finds a stray copy or a renamed output
  // from any of the commands. stdout and stderr are listed because the fixture redirects each run
  // into this same directory.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir_)) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(name == "stdout" || name == "stderr" || name == "Out Dir" || name == "b.smd" || name == "prog.c" ||
                name == "page.pcx" || name == "Shot.png")
        << "unexpected " << name;
  }
}

TEST_F(CommandLineTest, NoCaseFoldingForNamesThatDifferByCase) {
  // Needs a file system that tells case apart; otherwise B.SMD and b.smd would be one file.
  put("B.SMD", "the user's other file");
  // Written: the lower-case name, the upper-case file untouched and no backup.
  CliRun r = run("convert " + example() + " b.smd");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(get("b.smd"), slurp(example()));
  EXPECT_EQ(get("B.SMD"), "the user's other file");
  EXPECT_FALSE(exists("B.BAK") || exists("b.BAK") || exists("b.bak"));
  // Read: only the name given; "c.smd" does not stand for C.SMD.
  put("C.SMD", slurp(example()));
  // C.SMD holds a valid document, so the failure can only come from the name.
  r = run("dump c.smd");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "tavo-cli: c.smd: Ein File unter dem Namen »c.smd« existiert nicht!\n");
}

TEST_F(CommandLineTest, LongHostPathsPassTheDosLimit) {
  std::filesystem::path deep = dir_;
  // Each level adds 31 characters with its slash, so six add 186 and the path passes 80 wherever
  // the temporary directory lies.
  for (int i = 0; i < 6; ++i) deep /= "a directory with a long name " + std::to_string(i);
  std::filesystem::create_directories(deep);
  const std::string out = (deep / "Result.smd").string();
  ASSERT_GT(out.size(), 80u);
  const CliRun r = run("convert " + example() + " '" + out + "'");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(slurp(out), slurp(example()));
  // The same long path must also work for reading.
  EXPECT_EQ(run("dump '" + out + "'").status, 0);
}

TEST_F(CommandLineTest, DashIsStandardInputAndOutput) {
  struct Case {
    std::string to_file;  // the command writing FILE
    std::string to_dash;  // the same command writing "-", reading stdin where it says "<"
  };
  const std::string smd = example();
  const std::string prt = bin_file("PCX.PRT");
  const std::string pascal = bin_file("PASCAL.SMD");
  const std::string ssd = bin_file("PASCAL.SSD");
  const Case cases[] = {
      {"convert " + smd + " FILE", "convert - - <" + smd},
      {"convert " + smd + " FILE --active Einlesen", "convert " + smd + " - --active Einlesen"},
      {"source " + pascal + " " + ssd + " FILE", "source - " + ssd + " - <" + pascal},
      {"print " + smd + " " + prt + " FILE", "print - " + prt + " - <" + smd},
      {"render " + smd + " FILE", "render - - <" + smd},
      {"screen - FILE <" + smd, "screen - - <" + smd},
  };
  // Each command runs twice, once with a named file and once with "-", and the first run supplies
  // the expected bytes and messages for the second.
  for (const Case& c : cases) {
    const CliRun file = run(c.to_file);
    ASSERT_EQ(file.status, 0) << c.to_file << ": " << file.err;
    const CliRun dash = run(c.to_dash);
    EXPECT_EQ(dash.status, 0) << c.to_dash << ": " << dash.err;
    // The messages name standard output where the others name FILE.
    std::string told = file.err;
    // The pattern is 8 characters long, and the replacement doesn't contain it, so the loop ends.
    for (std::size_t at; (at = told.find(": FILE: ")) != std::string::npos;) told.replace(at, 8, ": Standardausgabe: ");
    EXPECT_EQ(dash.err, told) << c.to_dash;
    // Without this, two empty outputs would count as equal.
    EXPECT_FALSE(get("FILE").empty()) << c.to_file;
    // Compared as a bool so that a mismatch doesn't print binary data.
    EXPECT_TRUE(dash.out == get("FILE")) << c.to_dash << ": stdout differs from the file";
    // Removed so that a later case can't pass on this one's output.
    std::filesystem::remove(dir_ / "FILE");
    // A "-" taken as an ordinary name would leave a file called that.
    EXPECT_FALSE(exists("-")) << c.to_dash;
  }
  // The reports that always go to stdout read stdin too.
  for (const std::string command : {"dump", "hierarchy"}) {
    const CliRun file = run(command + " " + smd);
    const CliRun dash = run(command + " - <" + smd);
    EXPECT_EQ(dash.status, 0) << command << ": " << dash.err;
    EXPECT_EQ(dash.out, file.out) << command;
  }
}

TEST_F(CommandLineTest, HelpAndVersionGoToStdout) {
  struct Case {
    const char* args;
    const char* expected;  // at the start of stdout
  };
  // The texts are only prefixes, so the version may change after "0.". in.smd doesn't exist in the
  // fresh directory, so --help has to win over opening the input.
  const Case cases[] = {
      {"--help", "usage: tavo-cli [--ini FILE] [--heap BYTES] COMMAND ARGS\n"},
      {"help", "usage: tavo-cli [--ini FILE] [--heap BYTES] COMMAND ARGS\n"},
      {"help dump", "usage: tavo-cli dump FILE.SMD [--layout] [--print-image] [--font FILE.CHR] [--pretty]\n"},
      {"source --help", "usage: tavo-cli source IN.SMD LANG.SSD OUT "},
      {"print in.smd --help", "usage: tavo-cli print IN.SMD DEVICE.PRT OUT "},
      {"--version", "tavo-cli 0."},
  };
  for (const Case& c : cases) {
    const CliRun r = run(c.args);
    EXPECT_EQ(r.status, 0) << c.args;
    EXPECT_TRUE(r.out.starts_with(c.expected)) << c.args << ": " << r.out;
    EXPECT_EQ(r.err, "") << c.args;
  }
  const CliRun all = run("--help");
  for (const char* command : {"dump", "convert", "render", "screen", "source", "hierarchy", "print", "font", "error"}) {
    // The line break and two blanks before the name, and the blank after it, match an entry in the
    // command list rather than the word elsewhere in the text.
    EXPECT_NE(all.out.find(std::string("\n  ") + command + " "), std::string::npos) << command;
  }
  const CliRun unknown = run("help nothing");
  // A usage mistake gives 2, while a missing input file gives 1.
  EXPECT_EQ(unknown.status, 2);
  EXPECT_EQ(unknown.out, "");
}

TEST_F(CommandLineTest, TavoHelpAndVersionStartNoGraphics) {
  // Neither a display nor a headless screen: the answer comes before either.
  const CliRun help = run_program("/usr/bin/env", "-u DISPLAY -u WAYLAND_DISPLAY -u TAVO_VIDEO '" + bin_file("tavo") + "' --help");
  // env removes the three variables for this child alone, leaving the test's own environment as it
  // was.
  EXPECT_EQ(help.status, 0) << help.err;
  EXPECT_TRUE(help.out.starts_with("usage: tavo ")) << help.out;
  for (const char* text : {"/VGA", "/EGA", "/HERCMONO", "/SUPERVGA", "/MONO", "/MD", "TAVO_VIDEO", "TAVO_SCRIPT",
                           "TAVO_HEAP", "TAVO_DRIVE_", "TAVO_LPT1", "TAVO_SOUND_LOG"}) {
    EXPECT_NE(help.out.find(text), std::string::npos) << text;
  }
  const CliRun version = run_program(bin_file("tavo"), "--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_TRUE(version.out.starts_with("tavo 0.")) << version.out;
  // Guards against the option being taken as a document name, in either case.
  EXPECT_FALSE(exists("--help.SMD") || exists("--HELP.SMD"));
}

TEST_F(CommandLineTest, JsonIsCompactUnlessPretty) {
  // The option carries its own leading blank because it is appended directly to the file name.
  for (const char* layout : {"", " --layout"}) {
    const CliRun compact = run("dump " + example() + layout);
    const CliRun pretty = run("dump " + example() + layout + " --pretty");
    ASSERT_EQ(compact.status, 0) << compact.err;
    ASSERT_EQ(pretty.status, 0) << pretty.err;
    // One line, no blank outside the strings: the size follows the symbols, not their depth.
    EXPECT_EQ(compact.out.find('\n'), compact.out.size() - 1) << layout;
    EXPECT_EQ(compact.out.find("\n  "), std::string::npos);
    EXPECT_NE(pretty.out.find("\n  \"settings\": {\n    \"THCENTER\": false,"), std::string::npos) << pretty.out;
    // Parsed values are compared, so layout doesn't count; text that isn't valid JSON throws and
    // fails the test.
    EXPECT_EQ(nlohmann::json::parse(compact.out), nlohmann::json::parse(pretty.out)) << layout;
  }
}

}  // namespace
}  // namespace tavo::cli_test
