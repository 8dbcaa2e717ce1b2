// The installer in a terminal under faults: no input, Ctrl+C, odd characters
// in its own path, a second run over the user's edited files, a target too
// long for the DOS paths, a full disk; each run checks the target afterwards.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "terminal_fixture.h"

namespace tavo::installer {
namespace {

using namespace testing;

// Every file below `dir`, as paths relative to it.
std::set<std::string> tree(const fs::path& dir) {
  std::set<std::string> files;
  if (!fs::exists(dir)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    files.insert(fs::relative(entry.path(), dir).string() + (entry.is_directory() ? "/" : ""));
  }
  return files;
}

// At each question, the end of the input ends the run with 124 and a
// message, instead of reading on for ever.
TEST_F(InstallTerminal, EndOfInputEndsTheRun) {
  const struct {
    std::string parameters;
    std::string question;  // where the run stops
  } cases[] = {
      {"", "16 verschiedene Farben"},
      {"/M", "Verzeichnis:C:\\TAVO\\"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.parameters);
    const fs::path err = temp_.path() / "stderr.txt";
    auto t = start(c.parameters + " </dev/null 2>" + sh_word(err));
    ASSERT_TRUE(t->wait_for("EXIT=124")) << t->screen();
    EXPECT_NE(t->screen().find(c.question), std::string::npos) << t->screen();
    EXPECT_EQ(read_text(err), "install: Eingabe beendet\n");
    EXPECT_TRUE(tree(drive_d()).empty());
  }
}

// Ctrl+C at a question before anything was copied, and at the version
// question after the copy: 130, the message, and no TAVO.INI.
TEST_F(InstallTerminal, CtrlCEndsWith130) {
  const fs::path err = temp_.path() / "stderr.txt";
  // The terminal's Ctrl+C reaches the session's shell too, which stays to
  // report the status.
  const auto start = [&] { return std::make_unique<TmuxSession>(temp_.path(), "trap true INT\n" + launch_line("/M 2>" + sh_word(err))); };
  {
    auto t = start();
    ASSERT_TRUE(t->wait_for("Verzeichnis:C:\\TAVO\\")) << t->screen();
    t->keys({"C-c"});
    ASSERT_TRUE(t->wait_for("EXIT=130")) << t->screen();
    EXPECT_TRUE(tree(drive_d()).empty());
  }
  EXPECT_NE(read_text(err).find("Abbruch mit Strg+C - die Installation ist m\xC3\xB6glicherweise unvollst\xC3\xA4ndig."),
            std::string::npos)
      << read_text(err);
  {
    auto t = start();
    give_target(*t, "D:\\X");
    ASSERT_TRUE(t->wait_for("installieren?")) << t->screen();
    t->keys({"Enter"});
    ASSERT_TRUE(t->wait_for("Soll TAVO m\xC3\xB6glichst viel")) << t->screen();
    t->keys({"C-c"});
    ASSERT_TRUE(t->wait_for("EXIT=130")) << t->screen();
  }
  EXPECT_TRUE(fs::exists(drive_d() / "X" / "COMP.LZH"));
  EXPECT_FALSE(fs::exists(drive_d() / "X" / "TAVO.INI"));
  EXPECT_NE(read_text(err).find("Strg+C"), std::string::npos);
}

// The installer started from folders whose names hold characters that a
// directory list, a command line or a shell would act on: the disk is
// found whole, and the copy is runnable (XCOPY keeps the mode bits).
TEST_F(InstallTerminal, OddCharactersInTheInstallersOwnPath) {
  for (const std::string folder : {"disk;2", "Disk 2 & $(x) 'y'", "\xC3\xA4\xC3\xB6;%PATH%"}) {
    SCOPED_TRACE(folder);
    const fs::path dist = temp_.path() / folder;
    fs::copy(kDist, dist, fs::copy_options::recursive);
    auto t = start("/M", dist);
    give_target(*t, "D:\\T");
    confirm_and_finish(*t, false);
    EXPECT_EQ(tree(drive_d() / "T").count("TREIBER/HERC.BGI"), 1u);
    for (const char* program : {"INSTALL.EXE", "INSTALL", "TAVO.EXE", "TAVO"}) {
      EXPECT_EQ(access((drive_d() / "T" / program).c_str(), X_OK), 0) << program;
    }
    fs::remove_all(drive_d() / "T");
    fs::remove_all(dist);
  }
}

// A target whose copied paths would pass 80 characters is refused before
// anything is copied, with the limit; a shorter one then installs.
TEST_F(InstallTerminal, TooLongTargetIsRefusedWithTheLimit) {
  const std::string long_dir = "D:\\" + std::string(56, 'L');  // 59 characters
  const std::string fitting = "D:\\" + std::string(55, 'F');   // 58 characters
  auto t = start();
  give_target(*t, long_dir);
  ASSERT_TRUE(t->wait_for("Das Verzeichnis ist zu lang!")) << t->screen();
  EXPECT_NE(t->screen().find("Es darf h\xC3\xB6""chstens 58 Zeichen"), std::string::npos) << t->screen();
  EXPECT_NE(t->screen().find("stallation 80 Zeichen"), std::string::npos) << t->screen();
  EXPECT_TRUE(tree(drive_d()).empty());
  t->keys({"Enter"});  // "Neuer Pfad"
  give_target(*t, fitting);
  confirm_and_finish(*t, false);
  const fs::path target = drive_d() / std::string(55, 'F');
  EXPECT_TRUE(fs::is_regular_file(target / "SPRACHEN" / "SPRACHEN.LZH"));
  EXPECT_TRUE(fs::is_regular_file(target / "TAVO.EXE"));
  EXPECT_EQ(tree(drive_d()).count(std::string(56, 'L') + "/"), 0u);
}

// "Opt.ändern" over a tree the user worked in: the changed example, printer
// and language definitions stay, the archives' versions lie beside them as
// NAME.NEU, the screen names them; unchanged files get no NAME.NEU.
TEST_F(InstallTerminal, SecondRunKeepsTheUsersFiles) {
  const fs::path target = drive_d() / "X";
  {
    auto t = start();
    give_target(*t, "D:\\X");
    confirm_and_finish(*t, false);
  }
  const std::string prt = fs::directory_iterator(target / "DRUCKER")->path().filename().string();
  const std::string ssd = fs::directory_iterator(target / "SPRACHEN")->path().filename().string();
  const std::vector<std::string> edited = {"BEISPIEL/BEISPIEL.SMD", "DRUCKER/" + prt, "SPRACHEN/" + ssd};
  for (const std::string& file : edited) write_text_file(target / file, "edited " + file + "\r\n");
  const std::set<std::string> before = tree(target);
  {
    auto t = start();
    give_target(*t, "D:\\X");
    ASSERT_TRUE(t->wait_for("existiert bereits eine neue")) << t->screen();
    t->keys({"Right", "Enter"});  // "Opt.ändern"
    ASSERT_TRUE(t->wait_for("sie bleiben erhalten")) << t->screen();
    for (const std::string& file : edited) {
      std::string dos = file;
      dos.replace(dos.find('/'), 1, "\\");
      EXPECT_NE(t->screen().find("   " + dos), std::string::npos) << dos << t->screen();
    }
    t->keys({"Enter"});
    choose_version(*t, true);
    ASSERT_TRUE(t->wait_for("EXIT=0")) << t->screen();
  }
  std::set<std::string> expected = before;
  for (const std::string& file : edited) {
    EXPECT_EQ(read_text(target / file), "edited " + file + "\r\n");
    const std::string beside = file.substr(0, file.rfind('.')) + ".NEU";
    EXPECT_EQ(read_text(target / beside), read_text(kBin / fs::path(file).filename())) << beside;
    expected.insert(beside);
  }
  EXPECT_EQ(tree(target), expected);  // nothing else new, the list file gone
}

// A disk that fills up: on the first run XCOPY finds it full; on a second
// run the program's archive does, after the old program was deleted. Each
// time the box names a full disk, the status is its DOS error, and no half
// program is left: the launcher says that TAVO.EXE is missing.
TEST_F(InstallTerminal, FullDiskLeavesNoBrokenProgram) {
  const fs::path target = drive_d() / "X";
  {
    TmuxSession full(temp_.path(), "export TAVO_FAIL_WRITE=ENOSPC:2000000\n" + launch_line());
    give_target(full, "D:\\X");
    ASSERT_TRUE(full.wait_for("installieren?")) << full.screen();
    full.keys({"Enter"});
    ASSERT_TRUE(full.wait_for("Es trat der DOS-Fehler 101 auf:")) << full.screen();
    EXPECT_NE(full.screen().find("Datentr\xC3\xA4ger voll"), std::string::npos) << full.screen();
    EXPECT_NE(full.screen().find("Pos.:1"), std::string::npos) << full.screen();
    full.keys({"Enter"});
    ASSERT_TRUE(full.wait_for("EXIT=101")) << full.screen();
  }
  for (const std::string& file : tree(target)) EXPECT_NE(file, "TAVO.EXE");
  EXPECT_FALSE(fs::exists(target / "TAVO.INI"));
  fs::remove_all(target);

  {
    auto t = start();
    give_target(*t, "D:\\X");
    confirm_and_finish(*t, false);
  }
  {
    // The data archives fit, the program does not.
    TmuxSession full(temp_.path(), "export TAVO_FAIL_WRITE=ENOSPC:500000\n" + launch_line());
    give_target(full, "D:\\X");
    ASSERT_TRUE(full.wait_for("existiert bereits eine neue")) << full.screen();
    full.keys({"Right", "Enter"});
    choose_version(full, true);
    ASSERT_TRUE(full.wait_for("Es trat der DOS-Fehler 101 auf:")) << full.screen();
    EXPECT_NE(full.screen().find("Pos.:3"), std::string::npos) << full.screen();
    full.keys({"Enter"});
    ASSERT_TRUE(full.wait_for("EXIT=101")) << full.screen();
  }
  const std::set<std::string> after = tree(target);
  EXPECT_EQ(after.count("TAVO.EXE"), 0u);
  for (const std::string& file : after) EXPECT_EQ(file.find(".lharc"), std::string::npos) << file;
  const auto launcher = run_process({(target / "TAVO").string()});
  EXPECT_EQ(launcher.status, 1);
  EXPECT_NE(launcher.output.find("TAVO.EXE fehlt"), std::string::npos) << launcher.output;
}

}  // namespace
}  // namespace tavo::installer
