/*
 * Tests how command-line parameters become start options and file paths, and how the display is
 * judged to be colour or monochrome. The driver and mode passed to parse_start_options are what an
 * adapter option replaces.
 */
#include "config/start_options.h"

#include <gtest/gtest.h>

#include "config/display_state.h"
#include "platform/graphics/graphics.h"

namespace tavo {
namespace {

TEST(StartOptions, AnyCaseAndTheLaterAdapterWins) {
  StartOptions o = parse_start_options({"/vga"}, kVga, kVgaHi);
  EXPECT_EQ(o.driver, kVga);
  o = parse_start_options({"/EGA", "/VGA"}, kVga, kVgaHi);
  EXPECT_EQ(o.mode, kVgaHi);
  // /SuperVGA comes after /HercMono and decides driver and mode, but mono stays set. Parameters
  // without a slash may stand between options.
  o = parse_start_options({"/HercMono", "demo", "/x", "/mono", "/md", "/SuperVGA"}, kVga, kVgaHi);
  EXPECT_EQ(o.driver, kVga);
  EXPECT_EQ(o.mode, kVgaSuper);
  EXPECT_TRUE(o.mono);
  EXPECT_TRUE(o.no_version_screen);
  EXPECT_EQ(o.files, std::vector<std::string>{"demo"});
  o = parse_start_options({"/EGA"}, kVga, kVgaHi);
  EXPECT_EQ(o.driver, kEga);
  EXPECT_EQ(o.mode, kEgaHi);
  EXPECT_FALSE(o.mono);
}

// A leading slash alone does not make an option: /home/u/a.smd has further slashes and is kept as
// a file.
TEST(StartOptions, HostPathsAreFilesNotOptions) {
  const StartOptions o = parse_start_options({"/home/u/a.smd", "/VGA"}, kEga, kEgaHi);
  EXPECT_EQ(o.files, std::vector<std::string>{"/home/u/a.smd"});
}

TEST(StartOptions, FileNamesOfTheCommandLine) {
  struct Case {
    const char* parameter;
    const char* path;
  };
  // The directory is added only to a bare name, and .SMD only where there is no extension.
  for (const Case& c : {Case{"DEMO", "C:\\SMD\\DEMO.SMD"}, Case{"D:\\X\\DEMO", "D:\\X\\DEMO.SMD"},
                        Case{"DEMO.TXT", "C:\\SMD\\DEMO.TXT"}, Case{"/home/u/a", "/home/u/a.SMD"}})
    EXPECT_EQ(structogram_file_path(c.parameter, "C:\\SMD\\"), c.path) << c.parameter;
}

TEST(DisplayState, TheEquipmentWordDecidesColour) {
  // Bits 4 and 5 decide, and only both together mean monochrome: 0x33 has both, 0x27 just bit 5.
  EXPECT_FALSE(colour_display_from_equipment(0x30));
  EXPECT_FALSE(colour_display_from_equipment(0x0033));
  EXPECT_TRUE(colour_display_from_equipment(0x0027));
  EXPECT_TRUE(colour_display_from_equipment(0x0010));
  DisplayState d;
  d.mono_palette = true;
  EXPECT_TRUE(monochrome_colour_sets(d));
}

}  // namespace
}  // namespace tavo
