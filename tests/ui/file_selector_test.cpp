/*
 * Runs file_selector over a small real directory tree that is rebuilt for each test and mapped as
 * a DOS drive. A test hands its clicks and keys to script before it calls file_selector, then
 * checks the return code and the FileSelection it passed in. Click positions are offsets from the
 * box origin x_, y_, which SetUp works out once the screen is started. The expected rows depend on
 * the exact files SetUp creates, so adding one there can shift what a click hits.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/dos/dos_directory.h"
#include "platform/dos/dos_file.h"
#include "platform/dos/dos_state.h"
#include "ui/dialogs.h"
#include "ui_fixture.h"
#include "support/scratch_file.h"

// The file selector on a mapped drive C:, driven by a scripted user.

namespace tavo {
namespace {

namespace fs = std::filesystem;

class FileSelectorTest : public test::UiFixture {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's tree.
    root_ = fs::path(::testing::TempDir()) / ("tavo_sel_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "SUB");
    for (const char* name : {"A.SMD", "B.TXT", "A.SSD", "SUB/C.SMD"}) std::ofstream(root_ / name) << name;
    // The content differs from the name, so reading back "lang" proves that the short alias opens
    // this very file.
    std::ofstream(root_ / "Langer Dateiname.smd") << "lang";
    DriveMap drives;
    // Drives count from A: as 0, so index 2 is C:.
    drives.roots[2] = root_.string();
    reset_dos_state(drives, "C:\\");
    start_screen();
    x_ = 8 * ui->selector.sel_col;
    y_ = 10 * ui->selector.sel_row;
  }
  void TearDown() override {
    test::UiFixture::TearDown();
    fs::remove_all(root_);
  }
  std::string at(int dx, int dy) const { return std::to_string(x_ + dx) + " " + std::to_string(y_ + dy); }
  std::string click_row(int row) const { return "click left " + at(80, 45 + 10 * row) + "\n"; }

  FileSelection selection(const std::string& dir, const std::string& mask = "*.SMD") {
    FileSelection s;
    s.directory = dir;
    s.mask = mask;
    s.title = " Neu-Laden ";
    return s;
  }

  fs::path root_;
  int x_ = 0;
  int y_ = 0;
};

TEST_F(FileSelectorTest, ListingGoldenAndEscapeKeepsTheDirectory) {
  const std::string shot = test::scratch_file("ui_selector_shot.png");
  script("move 0 0\nshot " + shot + "\nkey Esc");
  FileSelection s = selection("C:\\SUB\\");
  EXPECT_EQ(file_selector(s), 0);
  // Escape returns 0 just as a choice does; only aborted tells them apart.
  EXPECT_TRUE(s.aborted);
  EXPECT_EQ(s.directory, "C:\\SUB\\");
  Framebuffer taken;
  ASSERT_EQ(read_png(shot, taken), 0);
  expect_golden_area(taken, "file_selector", x_, y_, 268, 194);
}

TEST_F(FileSelectorTest, ChoosingAFileAndTheAliasOfALongName) {
  // C:\ shows SUB, A.SMD, LANGER~1.SMD (B.TXT and A.SSD do not match).
  script(click_row(3));
  FileSelection s = selection("C:\\");
  EXPECT_EQ(file_selector(s), 0);
  EXPECT_FALSE(s.aborted);
  EXPECT_EQ(s.file_name, "C:\\LANGER~1.SMD");
  DosHandle h{};
  ASSERT_EQ(dos_open(s.file_name, DosOpenMode::kRead, h), 0);
  char text[8] = {};
  std::size_t count = 0;
  EXPECT_EQ(dos_read(h, text, sizeof text, count), kOk);
  EXPECT_EQ(dos_close(h), kOk);
  EXPECT_EQ(std::string(text, count), "lang");
}

TEST_F(FileSelectorTest, EveryPixelLineOfARowOpensThatRow) {
  // C:\ shows SUB, A.SMD, LANGER~1.SMD; row k is drawn on Y + 39 + 10 k ... + 9.
  for (int row = 2; row <= 3; ++row) {
    // Row 2 covers offsets 59 to 68 and row 3 covers 69 to 78, so an error of one line at the
    // border opens the wrong file.
    for (int dy = 0; dy < 10; ++dy) {
      script("click left " + at(80, 39 + 10 * row + dy));
      FileSelection s = selection("C:\\");
      EXPECT_EQ(file_selector(s), 0);
      EXPECT_EQ(s.file_name, row == 2 ? "C:\\A.SMD" : "C:\\LANGER~1.SMD") << "row " << row << " line " << dy;
    }
  }
}

TEST_F(FileSelectorTest, DotDotGoesUpAndDirectoriesGoDown) {
  // In C:\SUB\: "..", C.SMD. Up to C:\, into SUB again, then C.SMD.
  script(click_row(1) + click_row(1) + click_row(2));
  // The root lists no "..", so the second click on row 1 hits SUB.
  FileSelection s = selection("C:\\SUB\\");
  EXPECT_EQ(file_selector(s), 0);
  EXPECT_EQ(s.file_name, "C:\\SUB\\C.SMD");
  EXPECT_EQ(s.directory, "C:\\SUB\\");
}

TEST_F(FileSelectorTest, ExtensionWithAQuestionMark) {
  // The new mask also lets A.SSD in, which pushes LANGER~1.SMD from row 3 to row 4.
  script("click left " + at(228, 103) + "\ntype S?D\nkey Enter\n" + click_row(3));
  FileSelection s = selection("C:\\");
  EXPECT_EQ(file_selector(s), 0);
  EXPECT_EQ(s.mask, "*.S?D");
  EXPECT_EQ(s.file_name, "C:\\A.SSD");
}

TEST_F(FileSelectorTest, PageUpFromTheFirstPageShowsTheLast) {
  // Three-digit numbers make name order equal number order. From entry 3 on, entry n is F(97 + n),
  // so entry 15 is F112.
  for (int i = 0; i < 22; ++i) std::ofstream(root_ / "SUB" / ("F" + std::to_string(100 + i) + ".SMD")) << i;
  // 24 entries: "..", C.SMD, F100 ... F121; the last page starts at entry 15, F112.
  script("key PgUp\n" + click_row(1));
  FileSelection s = selection("C:\\SUB\\");
  EXPECT_EQ(file_selector(s), 0);
  EXPECT_EQ(s.file_name, "C:\\SUB\\F112.SMD");
}

TEST_F(FileSelectorTest, SavingModeTakesATypedName) {
  script("click left " + at(200, 118) + "\ntype neu\nkey Enter");
  FileSelection s = selection("C:\\");
  s.saving_mode = true;
  s.file_name = "OHNENAME.SMD";
  EXPECT_EQ(file_selector(s), 0);
  // The typed name replaces the proposed one whole, is upper-cased and gains extension and
  // directory.
  EXPECT_EQ(s.file_name, "C:\\NEU.SMD");
}

TEST_F(FileSelectorTest, UnreadableDirectoryGivesTheDosErrorForARetry) {
  script("key Enter");  // the DOS error box
  FileSelection s = selection("C:\\FEHLT\\");
  // 3 is the DOS code for path not found.
  EXPECT_EQ(file_selector(s), 3);
  EXPECT_FALSE(s.aborted);
  EXPECT_EQ(s.directory, "C:\\FEHLT\\");
}

}  // namespace
}  // namespace tavo
