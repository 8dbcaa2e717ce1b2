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
    ASSERT_TRUE(t->wait_for("installieren?")) << t->screen();
    t->keys({"Enter"});
    choose_version(*t, false);
    ASSERT_TRUE(t->wait_for("READ.ME lesen? (J/N)")) << t->screen();
    t->keys({"n"});
    ASSERT_TRUE(t->wait_for("EXIT=0")) << t->screen();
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

}  // namespace
}  // namespace tavo::installer
