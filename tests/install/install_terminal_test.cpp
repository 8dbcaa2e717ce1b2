// The installer in a terminal (tmux): installations from the built
// distribution tree into temporary directories, driven by keys and read off
// the screen, with the command processor, XCOPY and LHARC of the build.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>

#include "terminal_fixture.h"

namespace tavo::installer {
namespace {

using namespace testing;

// The text is checked once from the program run directly and three times on the terminal through
// the launcher, where the launcher's handling of the parameter counts too.
TEST_F(InstallTerminal, UsageText) {
  const auto direct = testing::run_process({(kDist / "INSTALL.EXE").string(), "/?"});
  EXPECT_EQ(direct.status, 0);
  EXPECT_EQ(direct.output,
            "INSTALL [/MONO]\n"
            "   Installationsprogramm f\xC3\xBCr den \"Graphischen Editor f\xC3\xBCr Struktogramme\".\n"
            "   /MONO schaltet auf Schwarz-Wei\xC3\x9F-Darstellung um.\n");
  // The strings go into a shell line unquoted. The backslash form carries its own single quotes,
  // since the shell would otherwise eat the backslash. The other two are glob patterns and reach
  // the installer unchanged because the start directory holds no file they match.
  for (const char* parameter : {"?", "'\\?'", "-?"}) {
    auto t = start(parameter);
    ASSERT_TRUE(t->wait_for("EXIT=0")) << t->screen();
    EXPECT_NE(t->screen().find("/MONO schaltet auf Schwarz-Wei\xC3\x9F-Darstellung um."), std::string::npos);
    // The trailing space matters: the usage text itself contains "Installationsprogramm", which
    // this search must not hit. What must be absent is installer text with the word standing
    // alone.
    EXPECT_EQ(t->screen().find("Installation "), std::string::npos);
  }
}

// A full installation to d:\x typed in lower case, then the choices for an
// existing installation in the same place.
TEST_F(InstallTerminal, FullInstallationAndTheExistingInstallationChoices) {
  // The path is typed in lower case, but the directory on the host must be upper case, so this
  // name also checks the conversion.
  const fs::path target = drive_d() / "X";
  {
    auto t = start();
    ASSERT_TRUE(t->wait_for("Verzeichnis:C:\\TAVO\\")) << t->screen();
    t->type("d:\\x");
    ASSERT_TRUE(t->wait_for("Verzeichnis:D:\\X ")) << t->screen();
    t->keys({"Enter"});
    ASSERT_TRUE(t->wait_for("installieren?"));
    EXPECT_NE(t->screen().find(" D:\\X "), std::string::npos);
    t->keys({"Enter"});
    // With false the helper sends Right and Enter, which takes the second button, the fast
    // version.
    choose_version(*t, false);
    ASSERT_TRUE(t->wait_for("READ.ME lesen? (J/N)")) << t->screen();
    t->keys({"n"});
    ASSERT_TRUE(t->wait_for("EXIT=0")) << t->screen();
    EXPECT_NE(t->screen().find("  Die Installation von TAVO II ist hiermit abgeschlossen!"), std::string::npos);
    // The warning about a newer version belongs to overwriting an installation. The target was
    // empty here, so it has to be absent; the third run below expects it.
    EXPECT_EQ(t->screen().find("neuere Version"), std::string::npos);
  }
  // The helper puts the directory in place of the % of each line, so the first line has to read
  // "DRIVERS  :D:\X\TREIBER\" with CR LF at its end.
  EXPECT_EQ(testing::read_text(target / "TAVO.INI"), expected_ini("D:\\X\\"));
  // The three archives are in the list as well: they stay in the target after their contents have
  // been unpacked.
  for (const char* file : {"TREIBER/EGAVGA.BGI", "TREIBER/HERC.BGI", "FONTS/SANS.CHR", "ERROR.MSG", "TAVO.EXE",
                           "TAVO_O.LZH", "TAVO.LZH", "COMP.LZH", "READ.ME"}) {
    EXPECT_TRUE(fs::is_regular_file(target / file)) << file;
  }
  for (const char* dir : {"AUSGABEN", "PASCAL", "SPRACHEN", "BEISPIEL", "DRUCKER"}) {
    EXPECT_TRUE(fs::is_directory(target / dir)) << dir;
  }
  // The build directory holds these files side by side while the target sorts them into
  // subdirectories, so equal counts by extension show that none was left out. The counting ignores
  // the case of the extension.
  EXPECT_EQ(count_files(target / "DRUCKER", ".PRT"), count_files(kBin, ".PRT"));
  EXPECT_EQ(count_files(target / "FONTS", ".CHR"), count_files(kBin, ".CHR"));
  EXPECT_EQ(count_files(target / "BEISPIEL", ".SMD"), count_files(kBin, ".SMD"));
  EXPECT_EQ(count_files(target / "SPRACHEN", ".SSD"), count_files(kBin, ".SSD"));
  // The help file is asked for only when the build has one.
  if (fs::exists(kBin / "TAVO.HLP")) {
    EXPECT_TRUE(fs::exists(target / "TAVO.HLP"));
  }
  // "Geschwind." unpacked the plain build (without its debugging information), runnable.
  const fs::path plain = target.parent_path() / "plain_tavo";
  // The reference is made by the same strip step on the built editor. It is written beside the
  // target, not into it, so the installed tree stays as the installer left it.
  ASSERT_EQ(std::system(("'" TAVO_STRIP "' --strip-debug -o '" + plain.string() + "' '" + (kBin / "tavo").string() + "'").c_str()),
            0);
  EXPECT_EQ(testing::read_text(target / "TAVO.EXE"), testing::read_text(plain));
  fs::remove(plain);
  // A copy with the right bytes could still lack the execute permission, which the last test needs
  // to start the editor.
  EXPECT_EQ(access((target / "TAVO.EXE").c_str(), X_OK), 0);

  // "Opt.ändern": nothing copied (READ.ME stays away), TAVO.INI as it was,
  // the other program version unpacked.
  const std::string own_ini = "DRIVERS  :D:\\X\\TREIBER\\\r\nFONTS    :D:\\ANDERS\\\r\n";
  // The FONTS line points to a directory the installer would not choose, so a rewritten TAVO.INI
  // cannot pass for the old one.
  testing::write_text_file(target / "TAVO.INI", own_ini);
  // The missing READ.ME serves as a probe: if this run copied anything from the distribution, the
  // file would be back afterwards.
  fs::remove(target / "READ.ME");
  {
    auto t = start();
    give_target(*t, "D:\\X");
    ASSERT_TRUE(t->wait_for("existiert bereits eine neue")) << t->screen();
    EXPECT_NE(t->screen().find("Opt.\xC3\xA4ndern"), std::string::npos);
    // Right moves from the preselected button to the second one, "Opt.ändern".
    t->keys({"Right", "Enter"});
    choose_version(*t, true);
    // This path ends directly after the choice of version. No question about READ.ME comes, so
    // confirm_and_finish, which waits for one, cannot be used here.
    ASSERT_TRUE(t->wait_for("EXIT=0")) << t->screen();
    EXPECT_EQ(t->screen().find("neuere Version"), std::string::npos);
  }
  EXPECT_EQ(testing::read_text(target / "TAVO.INI"), own_ini);
  EXPECT_FALSE(fs::exists(target / "READ.ME"));
  EXPECT_LT(fs::file_size(target / "TAVO.EXE"), fs::file_size(kBin / "tavo"));  // the small build

  // "Überschr.": copied and unpacked again, TAVO.INI new, the warning at the end.
  {
    auto t = start();
    give_target(*t, "D:\\X");
    ASSERT_TRUE(t->wait_for("existiert bereits eine neue")) << t->screen();
    // Enter alone takes the preselected button, "Überschr.". From there the run goes through the
    // same confirmation, version and READ.ME steps as a first installation.
    t->keys({"Enter"});
    confirm_and_finish(*t, false);
    EXPECT_NE(t->screen().find("Sie haben eine neuere Version installiert."), std::string::npos);
    EXPECT_NE(t->screen().find("Dateien in ALLEN Verzeichnissen!"), std::string::npos);
  }
  // The changed FONTS line from above is gone, which proves that overwriting does not spare a
  // user's own TAVO.INI.
  EXPECT_EQ(testing::read_text(target / "TAVO.INI"), expected_ini("D:\\X\\"));
  EXPECT_TRUE(fs::exists(target / "READ.ME"));
}

// A TAVO.EXE that is not the new version, here three bytes of text, is enough to bring up the
// question about version 1.x. Aborting counts as a normal end with status 0 and must leave the
// directory as it was.
TEST_F(InstallTerminal, OldVersionQuestionCanAbort) {
  fs::create_directory(drive_d() / "ALT");
  testing::write_text_file(drive_d() / "ALT" / "TAVO.EXE", "old");
  auto t = start();
  give_target(*t, "D:\\ALT");
  ASSERT_TRUE(t->wait_for("Version 1.x!")) << t->screen();
  t->keys({"Right", "Enter"});
  ASSERT_TRUE(t->wait_for("EXIT=0")) << t->screen();
  EXPECT_NE(t->screen().find("Abbruch der Installation!"), std::string::npos);
  EXPECT_EQ(testing::read_text(drive_d() / "ALT" / "TAVO.EXE"), "old");
  EXPECT_FALSE(fs::exists(drive_d() / "ALT" / "TAVO.INI"));
}

TEST_F(InstallTerminal, AbortAtTheConfirmation) {
  auto t = start();
  give_target(*t, "D:\\NEU");
  ASSERT_TRUE(t->wait_for("installieren?")) << t->screen();
  t->keys({"Right", "Enter"});
  ASSERT_TRUE(t->wait_for("EXIT=0")) << t->screen();
  // At column 28 (after the frame's "║", three bytes in UTF-8).
  std::istringstream lines(t->screen());
  std::string line;
  // The search returns a byte offset, not a column. The frame in column 1 takes three bytes and
  // the 26 cells of columns 2 to 27 one byte each, so text starting in column 28 is found at 3 +
  // 26 = 29. One matching row is enough.
  bool found = false;
  while (std::getline(lines, line)) found = found || line.find("Abbruch der Installation!") == 3 + 26;
  EXPECT_TRUE(found) << t->screen();
  // Until the confirmation the target is only a name; aborting there must not leave an empty
  // directory behind.
  EXPECT_FALSE(fs::exists(drive_d() / "NEU"));
}

TEST_F(InstallTerminal, FortyCharacterTargetOnTwoLines) {
  const std::string typed = "D:\\ABCDEFGHIJKLMNOPQRSTUVWXYZ\\0123456789";
  // The length is 3 for the drive and root, 26 letters, a backslash and 10 digits. The row checks
  // below depend on it.
  ASSERT_EQ(typed.size(), 40u);
  auto t = start();
  give_target(*t, typed);
  ASSERT_TRUE(t->wait_for("installieren?")) << t->screen();
  // Box rows: "Wollen Sie TAVO in dem", "Verzeichnis", 32 characters, 8 characters.
  EXPECT_NE(t->row(10).find(" " + typed.substr(0, 32) + " "), std::string::npos) << t->screen();
  // The first 32 characters end with "\01", so this row holds the remaining eight, "23456789". The
  // two spaces after them show that the path ends there.
  EXPECT_NE(t->row(11).find(" " + typed.substr(32) + "  "), std::string::npos) << t->screen();
  // The second path row pushes the question down to row 12.
  EXPECT_NE(t->row(12).find(" installieren?"), std::string::npos) << t->screen();
  t->keys({"Right", "Enter"});
  ASSERT_TRUE(t->wait_for("EXIT=0")) << t->screen();
}

TEST_F(InstallTerminal, ReadmeOfTenLinesWithPageDown) {
  // The test works on its own copy of the distribution, because it replaces READ.ME and the other
  // tests share the built tree.
  const fs::path dist = temp_.path() / "disk";
  fs::copy(kDist, dist, fs::copy_options::recursive);
  std::string readme;
  for (int i = 1; i <= 10; ++i) readme += "Zeile " + std::to_string(i) + " der Datei\r\n";
  testing::write_text_file(dist / "READ.ME", readme);
  auto t = start("/M", dist);
  give_target(*t, "D:\\R");
  ASSERT_TRUE(t->wait_for("installieren?")) << t->screen();
  t->keys({"Enter"});
  choose_version(*t, false);
  ASSERT_TRUE(t->wait_for("READ.ME lesen? (J/N)")) << t->screen();
  t->keys({"j"});
  ASSERT_TRUE(t->wait_for("<<<<<< Datei-Ende >>>>>>")) << t->screen();
  // Ten lines and the end mark fit on one screen, so PageDown has nowhere to go. The first pass
  // checks the picture before the key, the second checks that the key has changed nothing.
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(t->row(i), "Zeile " + std::to_string(i) + " der Datei") << pass;
    EXPECT_EQ(t->row(11), "<<<<<< Datei-Ende >>>>>>");
    EXPECT_NE(t->row(25).find("-Zeile hoch/tief  Bild"), std::string::npos);
    t->keys({"PageDown"});
    // No new text is expected, so there is nothing to wait for. The pause gives a wrong scroll
    // time to become visible before the second pass reads the rows.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
  }
  t->keys({"Escape"});
  ASSERT_TRUE(t->wait_for("EXIT=0")) << t->screen();
}

TEST_F(InstallTerminal, SecondDiskIsAskedFor) {
  const fs::path dist = temp_.path() / "disk";
  fs::copy(kDist, dist, fs::copy_options::recursive);
  // HERC.BGI is the file by which the installer recognises the second disk. Without it the tree
  // looks like a first disk alone.
  fs::remove(dist / "TREIBER" / "HERC.BGI");
  auto t = start("/M", dist);
  give_target(*t, "D:\\Z");
  ASSERT_TRUE(t->wait_for("installieren?")) << t->screen();
  t->keys({"Enter"});
  ASSERT_TRUE(t->wait_for("Bitte legen Sie die 2. Diskette")) << t->screen();
  // The file has to be back before Enter is sent, as that key tells the installer that the disk
  // has been changed.
  fs::copy_file(kDist / "TREIBER" / "HERC.BGI", dist / "TREIBER" / "HERC.BGI");
  t->keys({"Enter"});
  choose_version(*t, false);
  ASSERT_TRUE(t->wait_for("READ.ME lesen? (J/N)")) << t->screen();
  t->keys({"n"});
  ASSERT_TRUE(t->wait_for("EXIT=0")) << t->screen();
  EXPECT_TRUE(fs::exists(drive_d() / "Z" / "TREIBER" / "HERC.BGI"));
}

// Both runs start INSTALL.EXE itself instead of the launcher, so that the PATH and COMSPEC given
// on the shell line are what the program sees. The two failures have different exit codes, 1 for
// XCOPY and 2 for the command processor.
TEST_F(InstallTerminal, MissingXcopyAndComspec) {
  const std::string exe = sh_word(kDist / "INSTALL.EXE");
  {
    TmuxSession t(temp_.path(), "cd " + sh_word(start_dir()) + " && PATH=/usr/bin:/bin " + exe + " /M");
    ASSERT_TRUE(t.wait_for("DOS-Pfad gefunden!")) << t.screen();
    t.keys({"Right", "Enter"});  // "Hilfe"
    ASSERT_TRUE(t.wait_for("EXIT=1")) << t.screen();
    EXPECT_NE(t.screen().find("Ihrem DOS-Handbuch nach."), std::string::npos);
  }
  {
    // One PATH serves two readers: the part up to the semicolon is a DOS entry in which XCOPY is
    // found, the part after it holds the host's own directories. The quoting keeps the semicolon
    // from ending the shell command. COMSPEC is set but empty.
    TmuxSession t(temp_.path(), "cd " + sh_word(start_dir()) + " && PATH=" + sh_word("C:" + kBin.string() + ";:/usr/bin:/bin") +
                                    " COMSPEC= " + exe + " /M");
    ASSERT_TRUE(t.wait_for("wurde nicht gefunden!")) << t.screen();
    t.keys({"Enter"});  // "ENDE"
    ASSERT_TRUE(t.wait_for("EXIT=2")) << t.screen();
    EXPECT_EQ(t.screen().find("Kommando-Prozessor"), std::string::npos);
  }
}

TEST_F(InstallTerminal, CopyFailureShowsTheDosErrorBox) {
  // D:\DATEI is a plain file, so no directory SUB can be made below it and the copying has to
  // fail.
  testing::write_text_file(drive_d() / "DATEI", "a file where a directory should be");
  auto t = start();
  give_target(*t, "D:\\DATEI\\SUB");
  ASSERT_TRUE(t->wait_for("installieren?")) << t->screen();
  t->keys({"Enter"});
  ASSERT_TRUE(t->wait_for("Es trat der DOS-Fehler")) << t->screen();
  EXPECT_NE(t->screen().find("Pos.:1"), std::string::npos);
  // The screen is taken once, so that the position found and the text cut out belong to the same
  // picture.
  const std::string screen = t->screen();
  const auto at = screen.find("Es trat der DOS-Fehler ");
  // The searched text is 23 characters long, so the code starts right behind it. Two characters
  // are cut out and stoi stops at the first one that is not a digit, so codes of one and of two
  // digits both work.
  const int code = std::stoi(screen.substr(at + 23, 2));
  t->keys({"Enter"});
  // The number in the box must also be the exit status, so a calling batch file learns the same
  // code as the user.
  ASSERT_TRUE(t->wait_for("EXIT=" + std::to_string(code))) << t->screen();
  EXPECT_NE(code, 0);
}

TEST_F(InstallTerminal, ColourTestAndShellCharactersInTheTarget) {
  // The other tests pass /M, which skips the colour question. The empty parameter replaces that
  // default and brings the question up.
  auto t = start("");
  ASSERT_TRUE(t->wait_for("Sehen Sie in dieser Box 16 verschiedene Farben? (J/N)")) << t->screen();
  t->keys({"n"});
  // Characters a shell would act on stay part of the one path XCOPY gets;
  // ";" is outside the allowed set and is not taken.
  give_target(*t, "D:\\A&B$(TOUCH)`ID`;'Z'%PATH%");
  ASSERT_TRUE(t->wait_for("installieren?")) << t->screen();
  EXPECT_NE(t->screen().find("D:\\A&B$(TOUCH)`ID`'Z'%PATH%"), std::string::npos) << t->screen();
  // The helper waits for the confirmation again; it is still on the screen, so the wait succeeds
  // at once.
  confirm_and_finish(*t, false);
  const fs::path target = drive_d() / "A&B$(TOUCH)`ID`'Z'%PATH%";
  EXPECT_TRUE(fs::is_regular_file(target / "TAVO.EXE"));
  EXPECT_EQ(testing::read_text(target / "TAVO.INI"), expected_ini("D:\\A&B$(TOUCH)`ID`'Z'%PATH%\\"));
  // A shell that split the line at & or ran the substitutions could leave further files or a
  // shortened directory name on the drive. One single entry rules that out.
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(drive_d())) ++entries;
  EXPECT_EQ(entries, 1u);  // nothing else was made
}

// The editor as installed: started headless with a script from its
// directory, it finds drivers, fonts and examples through the TAVO.INI the
// installer wrote, and the example named on its command line is loaded.
TEST_F(InstallTerminal, InstalledTavoStartsWithItsExample) {
  {
    // The block ends the terminal session before the editor is started on the same files.
    auto t = start();
    give_target(*t, "D:\\X");
    confirm_and_finish(*t, false);
  }
  const fs::path target = drive_d() / "X";
  std::string example;
  // Any example will do, so the last one the directory yields is taken. Its name is kept without
  // the extension, as a user would type it.
  for (const auto& entry : fs::directory_iterator(target / "BEISPIEL")) {
    if (entry.path().extension() == ".SMD") example = entry.path().stem().string();
  }
  ASSERT_FALSE(example.empty()) << "no example in the distribution";

  // The name of the shot also names its script and its picture, so the two runs do not overwrite
  // each other's files. The names are relative and resolve because the process starts in the
  // target directory.
  const auto run_tavo = [&](const std::string& shot, const std::vector<std::string>& arguments) {
    testing::write_text_file(target / (shot + ".script"), "wait 20\nshot " + shot + ".png\n");
    std::vector<std::string> argv = {(target / "TAVO").string()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return testing::run_process(argv,
                                {"TAVO_VIDEO=headless", "TAVO_SCRIPT=" + shot + ".script",
                                 "TAVO_DRIVE_D=" + drive_d().string(), "TAVO_DOS_CWD=D:\\X"},
                                target.string());
  };
  const auto with_example = run_tavo("example", {example});
  ASSERT_EQ(with_example.status, 0) << with_example.output;
  // A message about the BGI driver would mean that the DRIVERS path in TAVO.INI did not lead to
  // the installed drivers.
  EXPECT_EQ(with_example.output.find("BGI-Treiber"), std::string::npos) << with_example.output;
  ASSERT_TRUE(fs::exists(target / "example.png")) << with_example.output;

  // The example makes a difference to the empty start.
  const auto empty = run_tavo("empty", {});
  ASSERT_EQ(empty.status, 0) << empty.output;
  // Without this comparison an editor that ignored its argument would pass, since it makes a
  // picture in both runs.
  EXPECT_NE(testing::read_text(target / "example.png"), testing::read_text(target / "empty.png"));
}

}  // namespace
}  // namespace tavo::installer
