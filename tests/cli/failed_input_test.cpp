// An input that cannot be read, and a command that fails later, leave every
// output as it was: every command against every kind of failed input, the
// whole folder compared afterwards. A program read in part still writes,
// but never over its own file, and no output replaces an input of another
// kind.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "cli_fixture.h"

namespace tavo::cli_test {
namespace {

// One run of the program is put together as before + " " + IN + " " + after, so the input file
// sits between the two halves. The source entry with kurz.smd, for example, runs as "source
// kurz.smd <PASCAL.SSD> out.pas".
struct Command {
  const char* name;
  std::string before;  // tavo-cli arguments in front of IN
  std::string after;   // and behind it
};

// The names do more than label failures: the NSD test picks entries to drop by the prefix "convert
// ", so a new or renamed entry must keep that in mind. Most targets are files that put_old_outputs
// lays down, where an overwrite shows as changed content; "alle" and out.svg do not exist
// beforehand and would show as new entries. dump and hierarchy name no output file.
std::vector<Command> smd_commands() {
  return {
      {"convert", "convert", "out.smd"},
      {"convert to NSD", "convert", "out.nsd"},
      {"convert --all", "convert", "alle --all"},
      {"source", "source", bin_file("PASCAL.SSD") + " out.pas"},
      {"render", "render", "out.png"},
      {"screen", "screen", "out.png"},
      {"print LASER", "print", bin_file("LASER.PRT") + " out.prn"},
      {"print PDF", "print", bin_file("PDF.PRT") + " out.pdf"},
      {"export", "export", "out.pdf"},
      {"export --all", "export", "out.svg --all"},
      {"dump", "dump", ""},
      {"hierarchy", "hierarchy", ""},
  };
}

class FailedInput : public CliTest {
 protected:
  // The outputs as an earlier run left them, with a backup of the one before.
  void put_old_outputs() {
    // The two texts differ on purpose: if a failed run moved an old output to out.bak, that file
    // would change from "noch aelter" to "alt" and the folder comparison would see it.
    for (const char* name : {"out.smd", "out.nsd", "out.pas", "out.png", "out.prn", "out.pdf"}) put(name, "alt\n");
    put("out.bak", "noch aelter\n");
  }
  // The inputs that cannot be read, by the extension of the reader.
  void put_bad_inputs(const std::string& ext, const std::string& good) {
    // A directory that carries the extension of a readable input, so the name alone does not give
    // it away.
    std::filesystem::create_directories(dir_ / ("ordner" + ext));
    // A complete file of a foreign format under the right extension.
    put("bild" + ext, slurp(bin_file("EGAVGA.BGI")));
    // The first four fifths of a good file in whole-number arithmetic: 1000 bytes leave 800. The
    // start is therefore genuine, and the fault shows only once reading is under way.
    put("kurz" + ext, good.substr(0, good.size() * 4 / 5));
  }

  // Runs each command against each bad input. put_bad_inputs must have been called with the same
  // ext, and no file "fehlt" + ext may exist, since its absence is the first case.
  void expect_nothing_written(const std::vector<Command>& commands, const std::string& ext) {
    struct Input {
      std::string name;
      const char* told;  // what the message says
    };
    const Input inputs[] = {
        {"fehlt" + ext, "existiert nicht!"},
        {"ordner" + ext, "ist ein Verzeichnis und kein File!"},
        {"bild" + ext, ext == ".nsd" ? "Fehler im NSD-File" : "error 12"},
        {"kurz" + ext, ext == ".nsd" ? "Fehler im NSD-File" : "error 12"},
    };
    // Taken once for all runs, so a file changed by one command also fails the comparisons after
    // it; the first failure reported is the one to look at.
    const auto before = folder();
    for (const Command& c : commands) {
      for (const Input& in : inputs) {
        const std::string what = std::string(c.name) + " " + in.name;
        const CliRun r = run(c.before + " " + in.name + " " + c.after);
        EXPECT_EQ(r.status, 1) << what << "\n" << r.err;
        EXPECT_NE(r.err.find(in.told), std::string::npos) << what << "\n" << r.err;
        EXPECT_EQ(r.out, "") << what;
        EXPECT_EQ(folder(), before) << what << "\n" << r.err;
      }
    }
  }
};

TEST_F(FailedInput, NoCommandWritesAfterAStructogramFileThatWasNotRead) {
  put_old_outputs();
  put_bad_inputs(".smd", slurp(example()));
  expect_nothing_written(smd_commands(), ".smd");
}

TEST_F(FailedInput, NoCommandWritesAfterAnNsdFileThatWasNotRead) {
  // The good NSD text comes from the program's own conversion. ASSERT stops here if that fails, as
  // the shortened input below would otherwise be cut from nothing useful.
  ASSERT_EQ(run("convert " + example() + " gut.nsd --structogram Notenrechner").status, 0);
  const std::string good = get("gut.nsd");
  std::filesystem::remove(dir_ / "gut.nsd");
  put_old_outputs();
  put_bad_inputs(".nsd", good);
  std::vector<Command> commands = smd_commands();
  // The trailing space matters: "convert to NSD" and "convert --all" are dropped, while plain
  // "convert", which writes out.smd, stays.
  std::erase_if(commands, [](const Command& c) { return std::string(c.name).starts_with("convert "); });
  expect_nothing_written(commands, ".nsd");
}

TEST_F(FailedInput, AFailedGenerationKeepsTheOldSourceFile) {
  // The language definition without the file its prologue includes: 1275.
  put("PASCAL.SSD", slurp(bin_file("PASCAL.SSD")));
  put("out.pas", "alt\n");
  put("out.bak", "noch aelter\n");
  const auto before = folder();
  // The second run starts from what the first failure left behind, so a backup step that shows
  // only on repetition is caught as well.
  for (int run_number = 1; run_number <= 2; ++run_number) {
    const CliRun r = run("source " + bin_file("PASCAL.SMD") + " PASCAL.SSD out.pas");
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("error 1275"), std::string::npos) << r.err;
    EXPECT_EQ(folder(), before) << "run " << run_number;
  }
}

TEST_F(FailedInput, APrintToPdfWithoutCairoFailsAndWritesNothing) {
  // Files that are no libraries stand in for libcairo, which then cannot be loaded.
  std::filesystem::create_directories(dir_ / "lib");
  put("lib/libcairo.so.2", "");
  put("lib/libcairo.so", "");
  const auto before = folder();
  // env sets the variable for this one child process only. The path "lib" is relative and is
  // resolved against the child's working directory, which must be the test folder.
  const CliRun r = run_program("env", "LD_LIBRARY_PATH=lib " + bin_file("tavo-cli") + " print " + example() + " " +
                                          bin_file("PDF.PRT") + " out.pdf");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("error 1185"), std::string::npos) << r.err;
  EXPECT_EQ(folder(), before);
}

// A structogram past the nesting limit, which the reader passes over.
std::string program_with_a_deep_structogram() {
  auto crlf = [](const std::string& line) { return line + "\r\n"; };
  auto block = [&](const std::string& text) {
    return crlf("ATTRIBUTE") + crlf("TEXT") + crlf(text) + crlf("TEXTEND") + crlf("ATTR_END");
  };
  auto structogram = [&](const std::string& name, const std::string& body) {
    return crlf("PROCEDURE " + name) + block("*") + crlf("BEGIN") + body + crlf("END") + crlf("");
  };
  std::string deep;
  // 256 nested loops, one more than the 255 levels named in the message. The second loop writes an
  // END for each WHILE, and structogram() adds the one for BEGIN, so depth is the only thing wrong
  // with TIEF.
  for (int i = 0; i < 256; ++i) deep += crlf("WHILE") + block("w");
  deep += crlf("ANWEISUNG") + block("innen");
  for (int i = 0; i < 256; ++i) deep += crlf("END");
  return crlf("PROGRAM P") + structogram("A", crlf("ANWEISUNG") + block("a")) + structogram("TIEF", deep);
}

TEST_F(FailedInput, AProgramReadInPartIsWrittenButNeverOverItsOwnFile) {
  put("TEIL.SMD", program_with_a_deep_structogram());
  const auto before = folder();
  CliRun r = run("convert TEIL.SMD TEIL.SMD");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("wurde nur zum Teil gelesen"), std::string::npos) << r.err;
  EXPECT_EQ(folder(), before);

  // Elsewhere it is written, with the report and status 1.
  r = run("convert TEIL.SMD NEU.SMD");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("ist tiefer als 255 Ebenen"), std::string::npos) << r.err;
  // The readable structogram A survives, and TIEF is missing altogether rather than cut off at the
  // limit.
  EXPECT_NE(get("NEU.SMD").find("PROCEDURE A\r\n"), std::string::npos);
  EXPECT_EQ(get("NEU.SMD").find("TIEF"), std::string::npos);

  // A program read whole replaces its own file, keeping the backup.
  put("GANZ.SMD", get("NEU.SMD"));
  r = run("convert GANZ.SMD GANZ.SMD");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(get("GANZ.BAK"), get("NEU.SMD"));
}

TEST_F(FailedInput, NoOutputReplacesAnInputOfAnotherKind) {
  put("A.SMD", slurp(example()));
  put("LASER.PRT", slurp(bin_file("LASER.PRT")));
  put("PASCAL.SSD", slurp(bin_file("PASCAL.SSD")));
  const auto before = folder();
  const char* commands[] = {
      "render A.SMD A.SMD",
      "screen A.SMD A.SMD",
      "export A.SMD A.SMD.pdf --structogram A.SMD",
      "print A.SMD LASER.PRT A.SMD",
      "print A.SMD LASER.PRT LASER.PRT",
      "source A.SMD PASCAL.SSD A.SMD",
      "source A.SMD PASCAL.SSD PASCAL.SSD",
      "convert A.SMD A.SMD --all",
  };
  for (const char* c : commands) {
    const CliRun r = run(c);
    // Any nonzero status counts as a refusal here, unlike the exact 1 expected in the other tests.
    EXPECT_NE(r.status, 0) << c;
    EXPECT_EQ(folder(), before) << c << "\n" << r.err;
  }
  const CliRun r = run("render A.SMD A.SMD");
  EXPECT_NE(r.err.find("ist eine Eingabe und wird"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace tavo::cli_test

namespace tavo::cli_test {
namespace {

TEST_F(FailedInput, AFileTheUserMayNotReadIsToldAndWritesNothing) {
  // Root is needed to change to another user, and file permissions do not hold root back, so the
  // program itself must run as someone else. The user is checked first, which spares the shell
  // call for everybody but root.
  if (geteuid() != 0 || std::system("command -v setpriv >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "needs root and setpriv to run as an unprivileged user";
  }
  put("geheim.smd", slurp(example()));
  std::filesystem::permissions(dir_ / "geheim.smd", std::filesystem::perms::none);
  std::filesystem::create_directories(dir_ / "aus");
  // The output folder and the old output are open to everyone, so the input is the only obstacle:
  // a write that was attempted would succeed and show up in the comparison.
  std::filesystem::permissions(dir_ / "aus", std::filesystem::perms::all);
  put("aus/out.smd", "alt\n");
  std::filesystem::permissions(dir_ / "aus/out.smd", std::filesystem::perms::all);
  const auto before = folder();
  for (const std::string command : {"convert geheim.smd aus/out.smd", "dump geheim.smd"}) {
    const CliRun r = run_program("setpriv", "--reuid=65534 --regid=65534 --clear-groups " + bin_file("tavo-cli") +
                                                " " + command);
    // The program reports its own refusal in German, so the English text points to setpriv or the
    // loader failing to start it. That says nothing about the input, and the test is skipped.
    if (r.err.find("Permission denied") != std::string::npos) GTEST_SKIP() << "the build is not readable: " << r.err;
    EXPECT_EQ(r.status, 1) << command;
    EXPECT_EQ(r.err, "tavo-cli: geheim.smd: error 5: Zugriff verweigert\n") << command;
    EXPECT_EQ(r.out, "") << command;
    EXPECT_EQ(folder(), before) << command;
  }
}

}  // namespace
}  // namespace tavo::cli_test
