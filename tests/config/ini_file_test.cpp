/*
 * Tests how TAVO.INI is found, parsed and written. A test usually puts a file into the start or
 * program directory, lets read_ini_file fill a Directories and a DriverSettings, and compares the
 * resulting DOS paths; single lines go straight to apply_ini_line. Relative values depend on the
 * current directories that the fixture sets, and each reading begins with a new Directories so
 * that nothing from an earlier one can pass for a result.
 */
#include "config/ini_file.h"

#include <gtest/gtest.h>

#include "config_fixture.h"
#include "platform/cp437.h"

namespace tavo::test {
namespace {

using namespace tavo::literals;

class IniFile : public DosDirFixture {
 protected:
  // Sets just the two places where the ini is looked for. Both end in a backslash, as the expected
  // directories do.
  Directories dirs_for_test() {
    Directories d;
    d.start_dir = "D:\\START\\";
    d.program_dir = "D:\\PROG\\";
    return d;
  }
  // Relative values are resolved against this: the fixture starts in D:\START, so "x" becomes
  // D:\START\X\.
  CurrentDirectories current() const { return dos_state().current; }
};

// This fallback holds only when no file is found at all. Once one is found, a key it lacks gives
// the root "\" instead, as the next test shows.
TEST_F(IniFile, WithoutAnyIniEveryDirectoryIsTheProgramDirectory) {
  Directories d = dirs_for_test();
  DriverSettings drv;
  const IniReadResult r = read_ini_file(d, drv, current());
  EXPECT_FALSE(r.found);
  for (const std::string* dir : {&d.drivers_dir, &d.fonts_dir, &d.printers_dir, &d.outputs_dir, &d.smd_dir,
                                 &d.smd_current_dir, &d.ssd_dir, &d.ssd_out_dir})
    EXPECT_EQ(*dir, "D:\\PROG\\");
  EXPECT_TRUE(drv.ext_bgi_name.empty());
}

TEST_F(IniFile, TheStartDirectoryComesBeforeTheProgramDirectory) {
  write("prog/TAVO.INI", "FONTS:D:\\PROGFONTS\r\n");
  Directories d = dirs_for_test();
  DriverSettings drv;
  EXPECT_EQ(read_ini_file(d, drv, current()).path, "D:\\PROG\\TAVO.INI");
  EXPECT_EQ(d.fonts_dir, "D:\\PROGFONTS\\");
  // Keys the file does not name stay at the root of the current drive.
  EXPECT_EQ(d.drivers_dir, "\\");
  // The program directory still has its ini, so both exist now and the order of the search
  // decides. The name is in lower case here, yet it is found and reported as TAVO.INI.
  write("start/tavo.ini", "fonts:x\r\n");
  d = dirs_for_test();
  EXPECT_EQ(read_ini_file(d, drv, current()).path, "D:\\START\\TAVO.INI");
  EXPECT_EQ(d.fonts_dir, "D:\\START\\X\\");
}

// A value is upper-cased, made absolute and closed with one backslash, whether or not it already
// had one. From D:\START, "..\OUT" goes up to the root and gives D:\OUT\.
TEST_F(IniFile, LinesAndTheirEffects) {
  struct Case {
    const char* line;
    // A pointer to member lets each row name the directory that its key sets.
    std::string Directories::*field;
    const char* expected;
  };
  const Case cases[] = {
      {"DRIVERS  :C:\\TAVO\\BGI\\", &Directories::drivers_dir, "C:\\TAVO\\BGI\\"},
      {"ssd_out:c:\\x", &Directories::ssd_out_dir, "C:\\X\\"},
      {"SSD      :C:\\LANG", &Directories::ssd_dir, "C:\\LANG\\"},
      {"  printers  :  sub\\dir  ", &Directories::printers_dir, "D:\\START\\SUB\\DIR\\"},  // blanks dropped
      {"OUTPUTS:..\\OUT", &Directories::outputs_dir, "D:\\OUT\\"},
      {"SMD: c:\\a:b", &Directories::smd_dir, "C:\\A:B\\"},  // after the first colon only
      {"Fonts:c:\\für"_cp437, &Directories::fonts_dir, "C:\\FÜR\\"_cp437},  // CP437 umlaut upper-cased
  };
  for (const Case& c : cases) {
    Directories d = dirs_for_test();
    DriverSettings drv;
    // Lines with an unknown key or without a colon return true as well, as the next test shows.
    // The false results in these tests come from a bad EXTMODE.
    EXPECT_TRUE(apply_ini_line(c.line, current(), d, drv)) << c.line;
    EXPECT_EQ(d.*c.field, c.expected) << c.line;
  }
}

TEST_F(IniFile, AKeyCountsOnlyInFrontOfItsColon) {
  // Each line leaves every directory but its own alone, whatever its value holds.
  struct Case {
    const char* line;
    std::string Directories::*field;  // the one that changes, or null
  };
  // The values hold other keys on purpose: "SSD_OUT  :C:\SMD_PROJ\SRC\" has SMD behind its colon
  // and SSD at the start of its own key, yet it sets ssd_out_dir alone. A key must also match as a
  // whole, so "MY SMD" and "SMDX" set nothing.
  const Case cases[] = {
      {"SSD_OUT  :C:\\SMD_PROJ\\SRC\\", &Directories::ssd_out_dir},
      {"OUTPUTS  :C:\\SMD\\FONTS", &Directories::outputs_dir},
      {"SSD :C:\\DRIVERS", &Directories::ssd_dir},
      {"MY SMD:C:\\X", nullptr},
      {"SMDX:C:\\X", nullptr},
      {"C:\\SMD", nullptr},
      {"; FONTS are in C:\\F", nullptr},
  };
  for (const Case& c : cases) {
    Directories d = dirs_for_test();
    // A marker that none of the lines can produce, so any directory that was touched shows up.
    set_all_directories(d, "KEEP\\");
    DriverSettings drv;
    EXPECT_TRUE(apply_ini_line(c.line, current(), d, drv)) << c.line;
    for (std::string Directories::*f : {&Directories::drivers_dir, &Directories::fonts_dir, &Directories::printers_dir,
                                        &Directories::outputs_dir, &Directories::smd_dir, &Directories::smd_current_dir,
                                        &Directories::ssd_dir, &Directories::ssd_out_dir}) {
      if (f == c.field) EXPECT_NE(d.*f, "KEEP\\") << c.line;
      else EXPECT_EQ(d.*f, "KEEP\\") << c.line;
    }
  }
}

TEST_F(IniFile, TheWrittenFileReadsBackWithTheSmdDirectoryItNames) {
  Directories d = dirs_for_test();
  set_all_directories(d, "C:\\SMD_PROJ\\");
  d.ssd_out_dir = "C:\\SMD_PROJ\\SRC\\";
  DriverSettings drv;
  ASSERT_EQ(write_ini_file(d, drv), kOk);
  Directories back = dirs_for_test();
  read_ini_file(back, drv, current());
  EXPECT_EQ(back.smd_dir, "C:\\SMD_PROJ\\");
  EXPECT_EQ(back.smd_current_dir, "C:\\SMD_PROJ\\");
  EXPECT_EQ(back.ssd_dir, "C:\\SMD_PROJ\\");
  EXPECT_EQ(back.ssd_out_dir, "C:\\SMD_PROJ\\SRC\\");
}

TEST_F(IniFile, ExtBgiIsCutAndExtModeMustBeAnInteger) {
  Directories d = dirs_for_test();
  DriverSettings drv;
  EXPECT_TRUE(apply_ini_line("EXTBGI:VESA16LONGNAMES", current(), d, drv));
  // Cut to 12 characters.
  EXPECT_EQ(drv.ext_bgi_name, "VESA16LONGNA");
  // Blanks around the key and the number are allowed, and so is a hexadecimal number with $. The
  // limit is that of a signed 16-bit integer: 32767 passes and 40000 does not.
  for (const char* good : {"EXTMODE:3", "EXTMODE : -2 ", "EXTMODE:$10", "EXTMODE:32767"})
    EXPECT_TRUE(apply_ini_line(good, current(), d, drv)) << good;
  EXPECT_EQ(drv.ext_mode, 32767);
  for (const char* bad : {"EXTMODE:x", "EXTMODE:", "EXTMODE:3 4", "EXTMODE:40000", "EXTMODE:1.5"})
    EXPECT_FALSE(apply_ini_line(bad, current(), d, drv)) << bad;
  // In a whole file the bad mode is reported through a flag of the result.
  write("start/TAVO.INI", "FONTS:C:\\F\r\nEXTMODE:zwei\r\nSMD:C:\\S\r\n");
  d = dirs_for_test();
  const IniReadResult r = read_ini_file(d, drv, current());
  EXPECT_TRUE(r.bad_ext_mode);
}

TEST_F(IniFile, WritingGivesTheFixedLinesAndReadsBack) {
  Directories d = dirs_for_test();
  set_all_directories(d, "C:\\A\\");
  d.ssd_out_dir = "C:\\OUT\\";
  // Differs from smd_dir so that the reading below can show which of the two was kept.
  d.smd_current_dir = "C:\\ELSEWHERE\\";
  DriverSettings drv;
  ASSERT_EQ(write_ini_file(d, drv), kOk);
  // Compared byte for byte: each key is padded to nine columns in front of the colon, and without
  // a driver name no EXTBGI or EXTMODE line appears.
  EXPECT_EQ(read("start/TAVO.INI"),
            "DRIVERS  :C:\\A\\\r\nFONTS    :C:\\A\\\r\nPRINTERS :C:\\A\\\r\nOUTPUTS  :C:\\A\\\r\n"
            "SMD      :C:\\A\\\r\nSSD      :C:\\A\\\r\nSSD_OUT  :C:\\OUT\\\r\n");
  drv.ext_bgi_name = "VESA";
  drv.ext_mode = 3;
  ASSERT_EQ(write_ini_file(d, drv), kOk);
  Directories back = dirs_for_test();
  // A new object, so the driver name and mode checked below can only come from the file.
  DriverSettings back_drv;
  read_ini_file(back, back_drv, current());
  EXPECT_EQ(back.ssd_out_dir, "C:\\OUT\\");
  EXPECT_EQ(back.ssd_dir, "C:\\A\\");
  EXPECT_EQ(back.smd_current_dir, "C:\\A\\");  // not written: it follows SMD
  EXPECT_EQ(back_drv.ext_bgi_name, "VESA");
  EXPECT_EQ(back_drv.ext_mode, 3);
}

// The place of reading does not decide the place of writing. From then on the new file is the one
// found first.
TEST_F(IniFile, AnIniReadFromTheProgramDirectoryIsWrittenToTheStartDirectory) {
  write("prog/TAVO.INI", "SMD:C:\\S\r\n");
  Directories d = dirs_for_test();
  DriverSettings drv;
  read_ini_file(d, drv, current());
  ASSERT_EQ(write_ini_file(d, drv), kOk);
  EXPECT_NE(read("start/TAVO.INI").find("SMD      :C:\\S\\"), std::string::npos);
}

TEST_F(IniFile, DamagedFilesStillGiveDirectories) {
  // Control characters, a line far beyond 255 characters, a path over 80 characters, no line end.
  write("start/TAVO.INI", std::string("\x01\x1f garbage\r\nDRIVERS:") + std::string(300, 'A') +
                              "\r\nFONTS:C:\\" + std::string(90, 'B') + "\r\nSMD:C:\\OK");
  Directories d = dirs_for_test();
  DriverSettings drv;
  const IniReadResult r = read_ini_file(d, drv, current());
  EXPECT_TRUE(r.found);
  EXPECT_FALSE(r.bad_ext_mode);
  EXPECT_EQ(d.drivers_dir, "\\");  // too long for a directory: left alone
  EXPECT_EQ(d.fonts_dir, "\\");
  EXPECT_EQ(d.smd_dir, "C:\\OK\\");
}

}  // namespace
}  // namespace tavo::test
