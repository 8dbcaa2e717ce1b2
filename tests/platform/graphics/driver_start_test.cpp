// Detection, driver files, init, modes and the graphics results of bad files.
#include <gtest/gtest.h>

#include <filesystem>

#include "graphics_fixture.h"

namespace tavo {
namespace {

using test::make_temp_dir;
using test::write_bytes;

// Starts graphics from the shipped driver files and from files built or damaged in temporary
// folders, and checks which result comes back. init_graph takes driver and mode by reference: it
// fills them in on detection and puts the error into `driver` on failure, so both are set again
// before another attempt. graph_result gives the last result and clears it by being read. Further
// tests cover the screen's memory in the heap budget, user drivers, and leaving and re-entering a
// graphics mode.
const std::string kShipped = TAVO_BIN_DIR;

TEST(DriverStart, DetectionAnswersVgaHigh) {
  int driver = -1, mode = -1;
  detect_graph(driver, mode);
  EXPECT_EQ(driver, kVga);
  EXPECT_EQ(mode, kVgaHi);
}

// xasp is the pixel's width for a height of 10000 on a 4:3 picture: 640 by 350 gives 350 * 4 / 3 /
// 640 = 0.7292, so 7292.
struct ShippedMode {
  int driver, mode, width, height, max_colour, xasp;
};

TEST(DriverStart, ShippedDriverFilesGiveTheirModes) {
  const ShippedMode cases[] = {
      {kVga, kVgaHi, 640, 480, 15, 10000},  {kVga, kVgaMed, 640, 350, 15, 7292},
      {kVga, kVgaLo, 640, 200, 15, 4167},   {kVga, kVgaSuper, 800, 600, 15, 10000},
      {kEga, kEgaHi, 640, 350, 15, 7292},   {kEga, kEgaLo, 640, 200, 15, 4167},
      {kHercMono, kHercMonoHi, 720, 348, 1, 6444},
  };
  for (const ShippedMode& c : cases) {
    Graphics g;
    // Copies, because init_graph may write to both and the table is constant.
    int driver = c.driver, mode = c.mode;
    init_graph(g, driver, mode, kShipped);
    SCOPED_TRACE(std::to_string(c.driver) + "/" + std::to_string(c.mode));
    ASSERT_EQ(graph_result(g), grOk);
    EXPECT_EQ(driver, c.driver);
    EXPECT_EQ(get_max_x(g), c.width - 1);
    EXPECT_EQ(get_max_y(g), c.height - 1);
    EXPECT_EQ(get_max_colour(g), c.max_colour);
    int xasp, yasp;
    get_aspect_ratio(g, xasp, yasp);
    EXPECT_EQ(xasp, c.xasp);
    EXPECT_EQ(yasp, 10000);
    EXPECT_EQ(get_colour(g), c.max_colour);
  }
}

TEST(DriverStart, DetectDriverStartsVgaAndLooksUpFilesWithoutCase) {
  const std::string dir = make_temp_dir();
  // The file gets a lower-case name on purpose, while the driver's own name for it is in capitals.
  std::filesystem::copy_file(kShipped + "/EGAVGA.BGI", dir + "/egavga.bgi");
  Graphics g;
  int driver = kDetect, mode = 0;
  init_graph(g, driver, mode, dir);
  EXPECT_EQ(graph_result(g), grOk);
  EXPECT_EQ(driver, kVga);
  EXPECT_EQ(mode, kVgaHi);
  EXPECT_EQ(g.screen.width, 640);
  int lo, hi;
  get_mode_range(g, kVga, lo, hi);
  EXPECT_EQ(lo, 0);
  EXPECT_EQ(hi, 4);
}

// Two modes, 64 by 48 with 16 colours and 80 by 60 with 2. The damage below relies on the layout:
// version at byte 8, number of modes at 10, entries from 12 on, each with its width at offset 4
// and its colours at offset 8, low byte first.
std::vector<std::uint8_t> good_file() { return encode_driver_file(DriverFile{{{kVga, 2, 64, 48, 16}, {kVga, 3, 80, 60, 2}}}); }

TEST(DriverStart, DamagedOrMissingDriverFilesGiveTheBgiResults) {
  struct Case {
    const char* what;
    bool exists;
    std::vector<std::uint8_t> bytes;
    int driver, mode, result;
  };
  std::vector<std::uint8_t> bad_magic = good_file();
  bad_magic[0] = 'X';
  std::vector<std::uint8_t> truncated = good_file();
  // Seven bytes end before the version and the number of modes, so neither may be read.
  truncated.resize(7);
  std::vector<std::uint8_t> table_past_end = good_file();
  table_past_end[10] = 5;  // five entries, the file holds two
  std::vector<std::uint8_t> no_modes = good_file();
  no_modes[10] = 0;
  std::vector<std::uint8_t> version = good_file();
  version[8] = 7;
  std::vector<std::uint8_t> colours = good_file();
  colours[12 + 8] = 0;  // 256 colours
  colours[12 + 9] = 1;
  std::vector<std::uint8_t> zero_width = good_file();
  // A width of 64 fits into the low byte, so clearing that byte makes the width 0.
  zero_width[12 + 4] = 0;
  // `exists` keeps a missing file apart from an empty one: neither has bytes, but the first is not
  // found and the second is an invalid driver. Number 42 is refused as unknown although a good
  // file is there, while kCga is a known driver whose own file is absent.
  const Case cases[] = {
      {"no file", false, {}, kVga, 2, grFileNotFound},
      {"bad magic", true, bad_magic, kVga, 2, grInvalidDriver},
      {"truncated header", true, truncated, kVga, 2, grInvalidDriver},
      {"mode table past the end", true, table_past_end, kVga, 2, grInvalidDriver},
      {"no modes", true, no_modes, kVga, 2, grInvalidDriver},
      {"unknown version", true, version, kVga, 2, grInvalidVersion},
      {"impossible colours", true, colours, kVga, 2, grInvalidDriver},
      {"zero width", true, zero_width, kVga, 2, grInvalidDriver},
      {"mode not in the file", true, good_file(), kVga, 1, grInvalidMode},
      {"mode of another driver", true, good_file(), kEga, 2, grInvalidMode},
      {"empty file", true, {}, kVga, 2, grInvalidDriver},
      {"unknown driver number", true, good_file(), 42, 0, grInvalidDriver},
      {"driver without a file here", true, good_file(), kCga, 0, grFileNotFound},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string dir = make_temp_dir();
    if (c.exists) write_bytes(dir + "/EGAVGA.BGI", c.bytes);
    Graphics g;
    int driver = c.driver, mode = c.mode;
    init_graph(g, driver, mode, dir);
    // The result arrives twice, in `driver` and through graph_result, and reading the latter
    // clears it for the next line.
    EXPECT_EQ(driver, c.result);
    EXPECT_EQ(graph_result(g), c.result);
    EXPECT_EQ(graph_result(g), grOk) << "graph_result resets";
    EXPECT_FALSE(g.active);
    // No screen means a width of 0, so the highest x is -1.
    EXPECT_EQ(get_max_x(g), -1);
    // Drawing on a closed screen is harmless.
    line(g, 0, 0, 10, 10);
    bar(g, 0, 0, 5, 5);
    out_text_xy(g, 0, 0, "x");
  }
}

TEST(DriverStart, MissingDirectoryIsFileNotFound) {
  Graphics g;
  int driver = kVga, mode = kVgaHi;
  init_graph(g, driver, mode, "/nonexistent/tavo/drivers");
  EXPECT_EQ(driver, grFileNotFound);
}

TEST(DriverStart, ScreenMemoryComesFromTheHeapBudget) {
  const std::size_t limit = heap_budget().limit();
  // The next allocation from the budget fails. It is switched back before the checks, and the
  // limit must come out unchanged.
  heap_budget().fail_after(0);
  Graphics g;
  int driver = kVga, mode = kVgaHi;
  init_graph(g, driver, mode, kShipped);
  heap_budget().fail_after(-1);
  EXPECT_EQ(driver, grNoLoadMem);
  EXPECT_EQ(graph_result(g), grNoLoadMem);
  EXPECT_EQ(heap_budget().limit(), limit);

  const std::size_t before = heap_budget().used_bytes();
  // The failed start left its error code in `driver`, so the number has to be put back.
  driver = kVga;
  mode = kVgaHi;
  init_graph(g, driver, mode, kShipped);
  ASSERT_EQ(graph_result(g), grOk);
  // The screen takes one byte per pixel, 307,200 in all, and the start leaves nothing else charged
  // to the budget. close_graph gives back exactly that.
  EXPECT_EQ(heap_budget().used_bytes(), before + 640u * 480u);
  close_graph(g);
  EXPECT_EQ(heap_budget().used_bytes(), before);
}

TEST(DriverStart, UserDriversAddModes) {
  const std::string dir = make_temp_dir();
  // The entries carry driver number 0, yet they start under the number that install_user_driver
  // hands out. The name is matched without regard to case, both in the table and on disk.
  write_bytes(dir + "/SvGa.bgi", encode_driver_file(DriverFile{{{0, 3, 1024, 768, 16}, {0, 5, 100, 80, 4}}}));
  Graphics g;
  const int number = install_user_driver(g, "svga");
  EXPECT_EQ(number, kFirstUserDriver);
  EXPECT_EQ(install_user_driver(g, "SVGA"), number) << "the same name again";
  int driver = number, mode = 5;
  init_graph(g, driver, mode, dir);
  ASSERT_EQ(graph_result(g), grOk);
  EXPECT_EQ(g.screen.width, 100);
  EXPECT_EQ(get_max_colour(g), 3);

  driver = number;
  // Mode 4 lies between the file's modes 3 and 5 but is not listed, so it is refused and not
  // rounded to a neighbour.
  mode = 4;
  init_graph(g, driver, mode, dir);
  EXPECT_EQ(driver, grInvalidMode);

  // Registering a name does not look for its file; that it is missing shows when the driver is
  // started.
  driver = install_user_driver(g, "NOFILE");
  mode = 0;
  init_graph(g, driver, mode, dir);
  EXPECT_EQ(driver, grFileNotFound);
}

TEST(DriverStart, UserDriverTableHoldsTen) {
  Graphics g;
  for (int i = 0; i < 10; ++i) EXPECT_EQ(install_user_driver(g, "D" + std::to_string(i)), kFirstUserDriver + i);
  EXPECT_EQ(install_user_driver(g, "ONEMORE"), grError);
  EXPECT_EQ(graph_result(g), grError);
  EXPECT_EQ(install_user_driver(g, ""), grError);
  EXPECT_EQ(install_user_driver(g, "TOOLONGNAME"), grError);
  // A full table still finds a name it already holds and returns its old number.
  EXPECT_EQ(install_user_driver(g, "D3"), kFirstUserDriver + 3);
}

TEST(DriverStart, RestoreCrtModeAndBackKeepTheDriver) {
  Graphics g;
  int driver = kEga, mode = kEgaHi;
  init_graph(g, driver, mode, kShipped);
  restore_crt_mode(g);
  EXPECT_FALSE(g.active);
  // Leaving graphics keeps the driver and its modes, so a mode number is enough to come back,
  // without a folder or a new init_graph.
  set_graph_mode(g, kEgaLo);
  EXPECT_EQ(graph_result(g), grOk);
  EXPECT_TRUE(g.active);
  EXPECT_EQ(g.screen.height, 200);
  set_graph_mode(g, 7);
  EXPECT_EQ(graph_result(g), grInvalidMode);
  // Unlike restore_crt_mode, this forgets the driver, so even a mode that worked before now needs
  // init_graph first.
  close_graph(g);
  set_graph_mode(g, kEgaHi);
  EXPECT_EQ(graph_result(g), grNoInitGraph);
}

TEST(DriverStart, ErrorMessagesNameTheResult) {
  EXPECT_EQ(graph_error_message(grFileNotFound), "Device driver file not found");
  EXPECT_EQ(graph_error_message(grInvalidMode), "Invalid graphics mode for selected driver");
}

}  // namespace
}  // namespace tavo
