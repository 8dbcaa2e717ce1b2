#include "ui/help/help_viewer.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "../ui_fixture.h"
#include "platform/dos/dos_state.h"
#include "ui/help/help_file.h"
#include "support/scratch_file.h"

// The help viewer over a help file on a mapped drive C:, paged by a scripted
// user; pages are checked through screenshots of the work area.

namespace tavo {
namespace {

namespace fs = std::filesystem;

class HelpViewerTest : public test::UiFixture {
 protected:
  void SetUp() override {
    root_ = fs::path(::testing::TempDir()) / ("tavo_help_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_);
    std::ofstream f(root_ / "TAVO.HLP", std::ios::binary);
    f << "Kopf\r\nTOPIC_START\r\nLang\r\nGeteilt\r\nTabelle\r\nTOPIC_END\r\n";
    f << "TOPIC\r\nLang\r\n";
    for (int i = 1; i <= 30; ++i) f << "Zeile " << i << "\r\n";
    f << "TOPIC_END\r\nTOPIC\r\nGeteilt\r\nerste Seite\r\nMD\r\nzweite Seite\r\nMDX versteckt\r\ndritte\r\nTOPIC_END\r\n";
    f << "TOPIC\r\nTabelle\r\n\xDA\xC4\xC2\xC4\xBF\r\n\xB3" "a\xB3" "b\xBA\r\nTOPIC_END\r\n";
    f.close();
    DriveMap drives;
    drives.roots[2] = root_.string();
    reset_dos_state(drives, "C:\\");
    start_screen();
  }
  void TearDown() override {
    test::UiFixture::TearDown();
    fs::remove_all(root_);
  }
  std::string shot(const std::string& name) { return "shot " + test::scratch_file(name + ".png") + "\n"; }
  // The top 272 rows of the work area in a shot against the reviewed
  // picture in help/data.
  void expect_page(const std::string& name) {
    Framebuffer taken;
    ASSERT_EQ(read_png(test::scratch_file(name + ".png"), taken), 0);
    EXPECT_TRUE(test::matches_golden(test::area_of(taken, area.x, area.y, area.width, 272),
                                     std::string(TAVO_SOURCE_DIR) + "/tests/ui/help/data", name));
  }
  std::vector<HelpPage> pages_of(const std::string& title) {
    DosTextReader file;
    EXPECT_EQ(file.open(help_file_path("C:\\")), 0);
    EXPECT_TRUE(find_help_topic(file, title));
    std::vector<HelpPage> pages;
    for (;;) {
      pages.push_back(read_help_page(file));
      if (pages.back().topic_ended() || pages.back().end_of_file) break;
    }
    return pages;
  }

  fs::path root_;
  WorkArea area;
};

TEST_F(HelpViewerTest, ThirtyLinesArePagedAs24And6) {
  const std::vector<HelpPage> pages = pages_of("Lang");
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].lines.size(), 24u);
  EXPECT_FALSE(pages[0].topic_ended());
  EXPECT_EQ(pages[1].lines.size(), 6u);
  EXPECT_TRUE(pages[1].topic_ended());
  // The second left press ends the topic on its "Zurück" page.
  script("move 300 300\n" + shot("help_page1") + "click left\n" + shot("help_page2") + "click left\n");
  EXPECT_EQ(show_help_topic(*ui, "C:\\", area, "Lang"), 0);
  expect_page("help_page1");
  expect_page("help_page2");
}

TEST_F(HelpViewerTest, MdLinesEndPagesAndAreNotShown) {
  const std::vector<HelpPage> pages = pages_of("Geteilt");
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(pages[0].lines, std::vector<std::string>{"erste Seite"});
  EXPECT_EQ(pages[1].lines, std::vector<std::string>{"zweite Seite"});  // "MDX ..." ends it too
  EXPECT_EQ(pages[2].lines, std::vector<std::string>{"dritte"});
}

TEST_F(HelpViewerTest, RightClickClosesTheFirstPage) {
  script("click right 300 300\n");
  EXPECT_EQ(show_help_topic(*ui, "C:\\", area, "Lang"), 0);
}

TEST_F(HelpViewerTest, TableLinesAreJoinedAcrossRows) {
  script("move 600 470\n" + shot("help_table") + "click right\n");
  EXPECT_EQ(show_help_topic(*ui, "C:\\", area, "Tabelle"), 0);
  expect_page("help_table");
}

TEST_F(HelpViewerTest, IndexIgnoresPressesBelowTheTopicsAndOpensByPosition) {
  // Below the three titles: ignored; the second title (y = 16 + 50 + 15) opens "Geteilt".
  script("move 300 300\n" + shot("help_index") + "click left 100 300\nclick left 100 83\n" + shot("help_chosen") +
         "click right\n");
  EXPECT_TRUE(help_index(*ui, "C:\\", area));
  expect_page("help_index");
  Framebuffer chosen;
  ASSERT_EQ(read_png(test::scratch_file("help_chosen.png"), chosen), 0);
  // "erste Seite" stands at the top of the work area: its first pixel row is not blank.
  bool ink = false;
  for (int x = area.x + 10; x < area.x + 100; ++x) ink = ink || chosen.get(x, area.y + 10 + 3) != settings.work_bg;
  EXPECT_TRUE(ink);
}

TEST_F(HelpViewerTest, MissingFileAndMissingTopic) {
  EXPECT_EQ(show_help_topic(*ui, "C:\\NIRGENDS\\", area, "Lang"), 3);
  script("key Enter\n");  // the error box of the missing topic
  EXPECT_EQ(show_help_topic(*ui, "C:\\", area, "Gibt es nicht"), 0);
  script("key Enter\n");  // the error box of the missing file; nothing else drawn
  EXPECT_FALSE(help_index(*ui, "C:\\NIRGENDS\\", area));
}

TEST(HelpLineJoints, SingleAndDoubleVerticals) {
  EXPECT_EQ(help_line_joint(0xB3), 0xB3);
  EXPECT_EQ(help_line_joint(0xC5), 0xB3);
  EXPECT_EQ(help_line_joint(0xD8), 0xB3);
  EXPECT_EQ(help_line_joint(0xD7), 0xBA);
  EXPECT_EQ(help_line_joint(0xBA), 0xBA);
  EXPECT_EQ(help_line_joint(0xCE), 0xBA);
  EXPECT_EQ(help_line_joint('a'), 0);
}

// The shipped help holds every topic the program opens by name.
TEST(ShippedHelp, HoldsTheNamedTopics) {
  DriveMap drives;
  drives.roots[2] = TAVO_BIN_DIR;
  reset_dos_state(drives, "C:\\");
  for (const char* title : {kHelpEditors, kHelpStack, kHelpPrinterSettings, kHelpHardwareSettings,
                            kHelpSystemSettings}) {
    DosTextReader file;
    ASSERT_EQ(file.open("C:\\TAVO.HLP"), 0);
    EXPECT_TRUE(find_help_topic(file, title)) << title;
  }
  DosTextReader file;
  ASSERT_EQ(file.open("C:\\TAVO.HLP"), 0);
  ASSERT_TRUE(skip_to_topic_list(file));
  EXPECT_GE(read_topic_titles(file).size(), 10u);
}

}  // namespace
}  // namespace tavo
