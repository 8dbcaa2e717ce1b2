// Where TAVO.INI and the settings files are read and saved: the build tree's
// start and program directories, and an installed tree's start directory,
// user's folder, system folder and data folder.
#include "config/settings_places.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "config/ini_file.h"
#include "config_fixture.h"
#include "platform/dos/dos_error.h"

namespace tavo::test {
namespace {

namespace fs = std::filesystem;

class SettingsPlacesTest : public DosDirFixture {
 protected:
  // D:\START\ the start directory, D:\PROG\ the data folder, D:\SYS\ the
  // system folder, host/user/tavo/ the user's folder (made when needed).
  Directories installed() {
    fs::create_directories(host / "sys");
    Directories d;
    d.start_dir = "D:\\START\\";
    d.program_dir = "D:\\PROG\\";
    d.places.installed = true;
    d.places.user_host_dir = (host / "user" / "tavo").string() + "/";
    d.places.system_dir = "D:\\SYS\\";
    return d;
  }
  void make_user_folder() { fs::create_directories(host / "user" / "tavo"); }
  CurrentDirectories current() const { return dos_state().current; }
};

TEST_F(SettingsPlacesTest, AnInstalledTreeWithoutIniKeepsDocumentsInTheStartDirectory) {
  Directories d = installed();
  DriverSettings drv;
  EXPECT_FALSE(read_ini_file(d, drv, current()).found);
  for (const std::string* dir : {&d.drivers_dir, &d.fonts_dir, &d.printers_dir, &d.ssd_dir}) {
    EXPECT_EQ(*dir, "D:\\PROG\\");
  }
  for (const std::string* dir : {&d.outputs_dir, &d.smd_dir, &d.smd_current_dir, &d.ssd_out_dir}) {
    EXPECT_EQ(*dir, "D:\\START\\");
  }
}

TEST_F(SettingsPlacesTest, EachFileComesFromTheFirstPlaceThatHoldsIt) {
  struct Case {
    std::vector<const char*> holders;  // host folders holding the file
    const char* expected;              // the DOS directory it is read from
  };
  const Case cases[] = {
      {{"start", "user/tavo", "sys", "prog"}, "D:\\START\\"},
      {{"user/tavo", "sys", "prog"}, "D:\\USER\\TAVO\\"},
      {{"sys", "prog"}, "D:\\SYS\\"},
      {{"prog"}, "D:\\PROG\\"},
      {{}, ""},
  };
  for (const char* name : {"TAVO.INI", "TAVO_CS.CFG", "TAVO_MP.CFG"}) {
    for (const Case& c : cases) {
      fs::remove_all(host);
      for (const char* folder : {"start", "prog", "sys", "user/tavo"}) fs::create_directories(host / folder);
      for (const char* folder : c.holders) write(std::string(folder) + "/" + name, "x");
      Directories d = installed();
      EXPECT_EQ(settings_read_dir(d, name), c.expected) << name << " " << c.holders.size();
    }
  }
  // The build tree: settings files only in the start directory, TAVO.INI
  // in the program directory too.
  fs::remove_all(host);
  fs::create_directories(host / "start");
  fs::create_directories(host / "prog");
  write("prog/TAVO.INI", "x");
  write("prog/TAVO_CS.CFG", "x");
  Directories build;
  build.start_dir = "D:\\START\\";
  build.program_dir = "D:\\PROG\\";
  EXPECT_EQ(settings_read_dir(build, "TAVO.INI"), "D:\\PROG\\");
  EXPECT_EQ(settings_read_dir(build, "TAVO_CS.CFG"), "D:\\START\\");
}

TEST_F(SettingsPlacesTest, AnInstalledTreeFillsWhatTheFileLeavesOutAndNeverTakesTheDataFolderForDocuments) {
  Directories d = installed();
  // An old file that pinned every directory to the data folder.
  write("sys/TAVO.INI",
        "DRIVERS  :D:\\PROG\\\r\nFONTS    :D:\\FONTS\\\r\nOUTPUTS  :D:\\PROG\\\r\nSMD      :D:\\PROG\\\r\n");
  DriverSettings drv;
  ASSERT_TRUE(read_ini_file(d, drv, current()).found);
  EXPECT_EQ(d.drivers_dir, "D:\\PROG\\");
  EXPECT_EQ(d.fonts_dir, "D:\\FONTS\\");
  EXPECT_EQ(d.printers_dir, "D:\\PROG\\");  // not named: the data folder
  EXPECT_EQ(d.outputs_dir, "D:\\START\\");
  EXPECT_EQ(d.smd_dir, "D:\\START\\");
  EXPECT_EQ(d.smd_current_dir, "D:\\START\\");
  EXPECT_EQ(d.ssd_out_dir, "D:\\START\\");  // not named: the start directory

  // Written back, only what differs from those defaults is kept.
  d.ssd_out_dir = "D:\\OUT\\";
  EXPECT_EQ(ini_file_lines(d, drv), (std::vector<std::string>{"FONTS    :D:\\FONTS\\", "SSD_OUT  :D:\\OUT\\"}));
  // The build tree writes every line, as always.
  d.places.installed = false;
  EXPECT_EQ(ini_file_lines(d, drv).size(), 7u);
}

TEST_F(SettingsPlacesTest, SavesGoToTheUsersOwnFileOrElseToTheUserFolder) {
  struct Case {
    const char* read_from;  // host folder of the file read, "" for none
    bool start_refuses;     // the start directory refuses the write
    const char* saved_to;   // DOS directory written
  };
  const Case cases[] = {
      {"start", false, "D:\\START\\"},
      {"start", true, "D:\\USER\\TAVO\\"},
      {"user/tavo", false, "D:\\USER\\TAVO\\"},
      {"sys", false, "D:\\USER\\TAVO\\"},
      {"prog", false, "D:\\USER\\TAVO\\"},
      {"", false, "D:\\USER\\TAVO\\"},
  };
  for (const Case& c : cases) {
    fs::remove_all(host);
    for (const char* folder : {"start", "prog", "sys"}) fs::create_directories(host / folder);
    if (std::string(c.read_from) == "user/tavo") make_user_folder();
    if (*c.read_from) write(std::string(c.read_from) + "/TAVO_CS.CFG", "x");
    Directories d = installed();
    settings_read_dir(d, "TAVO_CS.CFG");
    std::vector<std::string> tried;
    std::string subject;
    const ErrorCode e = save_settings_file(
        d, "TAVO_CS.CFG",
        [&](const std::string& dir) {
          tried.push_back(dir);
          return c.start_refuses && dir == "D:\\START\\" ? kDosAccessDenied : kOk;
        },
        subject);
    EXPECT_EQ(e, kOk) << c.read_from;
    ASSERT_FALSE(tried.empty());
    EXPECT_EQ(tried.back(), c.saved_to) << c.read_from;
    // The message would name the host file.
    EXPECT_EQ(subject, (host / (std::string(c.saved_to) == "D:\\START\\" ? "start" : "user/tavo") / "TAVO_CS.CFG")
                           .string())
        << c.read_from;
    // The next read finds the file where it was saved (the fake wrote none).
    EXPECT_EQ(d.places.used_dir["TAVO_CS.CFG"], c.saved_to);
  }
}

TEST_F(SettingsPlacesTest, AFailureThatIsNoRefusalIsReportedWithTheHostPath) {
  write("start/TAVO.INI", "x");
  Directories d = installed();
  settings_read_dir(d, "TAVO.INI");
  int calls = 0;
  std::string subject;
  EXPECT_EQ(save_settings_file(
                d, "TAVO.INI", [&](const std::string&) { return ++calls, kDosDiskWriteError; }, subject),
            kDosDiskWriteError);
  EXPECT_EQ(calls, 1);  // a full disk is no reason to write elsewhere
  EXPECT_EQ(subject, (host / "start" / "TAVO.INI").string());

  // The build tree writes into the start directory even after reading the
  // program directory's file.
  write("prog/TAVO.INI", "x");
  fs::remove(host / "start" / "TAVO.INI");
  Directories build;
  build.start_dir = "D:\\START\\";
  build.program_dir = "D:\\PROG\\";
  EXPECT_EQ(settings_read_dir(build, "TAVO.INI"), "D:\\PROG\\");
  std::string written;
  EXPECT_EQ(save_settings_file(
                build, "TAVO.INI", [&](const std::string& dir) { return written = dir, kOk; }, subject),
            kOk);
  EXPECT_EQ(written, "D:\\START\\");
}

}  // namespace
}  // namespace tavo::test
