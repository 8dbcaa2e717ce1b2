// `cmake --install` into a temporary prefix, and tavo (scripted) and tavo-cli
// run from that tree in folders of their own, as an unprivileged user where
// the machine allows: where each file is read and written. The data folder
// P/share/tavo is only read; documents stay in the start directory; settings
// are found in the start directory, ~/.config/tavo, P/etc/tavo and the data
// folder and saved in the user's own place; UTF-8 names open and save.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "cli/cli_fixture.h"
#include "config/settings.h"
#include "config/settings_files.h"
#include "platform/graphics/framebuffer.h"
#include "platform/graphics/png_image.h"

namespace tavo::cli_test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSmall =
    "PROGRAM Klein\r\nPROCEDURE Haupt\r\nATTRIBUTE\r\nATTR_END\r\nBEGIN\r\nANWEISUNG\r\nATTRIBUTE\r\nTEXT\r\n"
    "a := 1\r\nTEXTEND\r\nATTR_END\r\nEND\r\n\r\n";

// The main screen's places (VGA): the program name, the command icons
// (field 13 the settings, 15 saving), the save box's "Alles", the system
// dialog's "Extra-Hilfe" and "OK", and the error box's text row.
std::string command_icon(int k) { return std::to_string(40 + 43 * k + 16) + " 459"; }
const std::string kRename = "click left 300 8\ntype X\nkey Enter\n";
const std::string kSaveAll = "click left " + command_icon(6) + "\nclick left 224 395\n";
// Rename, save all, OK on the offered name, "Ja" to overwrite.
const std::string kSaveBack = kRename + kSaveAll + "key Enter\nkey Enter\nwait 1\n";
// The system settings: switch "Extra-Hilfe" off, save the configuration ("Ja"), OK.
const std::string kSaveSettings = "wait 1\nclick left " + command_icon(4) + "\nclick left 369 113\nclick left " +
                                  command_icon(6) + "\nkey Enter\nclick left 264 408\nwait 1\n";

// Every file below a folder with its size: what a run left there.
std::map<std::string, std::uintmax_t> listing(const fs::path& root) {
  std::map<std::string, std::uintmax_t> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    files[fs::relative(entry.path(), root).string()] = entry.is_regular_file() ? entry.file_size() : 0;
  }
  return files;
}

std::vector<std::uint8_t> system_settings_with_text_factor(double factor) {
  Settings settings;
  settings.text_factor = factor;
  return encode_system_settings(settings);
}

class InstalledTree : public CliTest {
 protected:
  static fs::path prefix() { return fs::temp_directory_path() / ("TAVOPFX" + std::to_string(::getpid())); }

  static void SetUpTestSuite() {
    fs::remove_all(prefix());
    const std::string command = std::string("'") + CMAKE_COMMAND_PATH + "' --install '" + TAVO_BUILD_DIR +
                                "' --prefix '" + prefix().string() + "' >/dev/null";
    installed_ = std::system(command.c_str()) == 0;
    // Others may enter and read the tree, as in /usr.
    fs::permissions(prefix(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
    // The user: nobody when the machine lets root become it.
    if (::getuid() == 0 &&
        std::system("setpriv --reuid=65534 --regid=65534 --clear-groups true >/dev/null 2>&1") == 0) {
      user_ = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
    }
  }
  static void TearDownTestSuite() { fs::remove_all(prefix()); }

  void SetUp() override {
    CliTest::SetUp();
    // A short folder: its DOS paths stay within 80 characters.
    fs::remove_all(dir_);
    static int count = 0;
    dir_ = fs::temp_directory_path() / ("TVI" + std::to_string(::getpid()) + "_" + std::to_string(++count));
    fs::remove_all(dir_);
    make_open_folder(dir_);
    ASSERT_TRUE(installed_) << "cmake --install failed";
    for (const char* folder : {"home", "proj", "other", "shots"}) make_open_folder(dir_ / folder);
    data_before_ = listing(prefix());
  }
  void TearDown() override {
    // No run wrote into the installed tree.
    EXPECT_EQ(listing(prefix()), data_before_);
    CliTest::TearDown();
  }

  void make_open_folder(const fs::path& folder) const {
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::all);
  }
  bool unprivileged() const { return !user_.empty() || ::getuid() != 0; }

  // PROGRAM ARGS as the user, started in FOLDER (below the test's own), with
  // HOME there and no XDG_CONFIG_HOME of the machine.
  CliRun as_user(const std::string& folder, const std::string& program, const std::string& args,
                 const std::string& env = "") const {
    const fs::path start = dir_ / folder;
    const std::string out = (dir_ / "stdout").string();
    const std::string err = (dir_ / "stderr").string();
    const std::string command = "cd '" + start.string() + "' && " + user_ + "env -u XDG_CONFIG_HOME -u XDG_STATE_HOME HOME='" +
                                (dir_ / "home").string() + "' TAVO_VIDEO=headless " + env + " '" +
                                (prefix() / "bin" / program).string() + "' " + args + " >" + out + " 2>" + err;
    CliRun r;
    const int raw = std::system(command.c_str());
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = slurp(out);
    r.err = slurp(err);
    return r;
  }

  // The editor run from FOLDER with SCRIPT; a "shot NAME" goes to shots/NAME.
  CliRun editor(const std::string& folder, const std::string& script, const std::string& args) const {
    const std::string script_file = (dir_ / "shots" / "script.txt").string();
    std::string absolute = script;
    for (std::size_t at = absolute.find("shot "); at != std::string::npos; at = absolute.find("shot ", at + 5)) {
      absolute.insert(at + 5, (dir_ / "shots").string() + "/");
    }
    std::ofstream(script_file, std::ios::binary) << absolute;
    fs::permissions(script_file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read |
                                     fs::perms::group_read);
    return as_user(folder, "tavo", "/MD " + args, "TAVO_SCRIPT='" + script_file + "'");
  }
  std::string shot_path(const std::string& name) const { return (dir_ / "shots" / name).string(); }

  // Whether the error box stands at its default place in a shot.
  bool error_box_shown(const std::string& name) const {
    Framebuffer fb;
    EXPECT_EQ(read_png(shot_path(name), fb), 0) << name;
    int drawn = 0;
    for (int x = 159; x < 159 + 322; ++x) drawn += fb.get(x, 184 + 56) != 15;
    return drawn > 0;
  }

  std::string in(const std::string& relative) const { return slurp(dir_ / relative); }
  void put_in(const std::string& relative, const std::string& bytes) const {
    std::ofstream(dir_ / relative, std::ios::binary) << bytes;
    fs::permissions(dir_ / relative, fs::perms::all);
  }
  fs::path user_config() const { return dir_ / "home" / ".config" / "tavo"; }

  static inline bool installed_ = false;
  static inline std::string user_;
  std::map<std::string, std::uintmax_t> data_before_;
};

TEST_F(InstalledTree, TheLayoutAndItsData) {
  const fs::path p = prefix();
  for (const char* file : {"bin/tavo", "bin/tavo-cli", "bin/tavo-install", "share/tavo/ERROR.MSG",
                           "share/tavo/TAVO.HLP", "share/tavo/EGAVGA.BGI", "share/tavo/SANS.CHR",
                           "share/tavo/PS.PRT", "share/tavo/C.SSD", "share/tavo/examples/BEISPIEL.SMD",
                           "etc/tavo/TAVO.INI", "share/man/man1/tavo.1", "share/man/man1/tavo-cli.1",
                           "share/man/man1/tavo-install.1", "share/applications/example.c_seed_3148cfcf.tavo.desktop",
                           "share/icons/hicolor/scalable/apps/tavo.svg", "share/mime/packages/tavo.xml",
                           "share/metainfo/example.c_seed_3148cfcf.tavo.metainfo.xml",
                           "share/bash-completion/completions/tavo-cli", "lib/tavo/dist/INSTALL.EXE",
                           "lib/tavo/COMMAND.COM"}) {
    EXPECT_TRUE(fs::exists(p / file)) << file;
  }
  // Never coreutils' install, never data beside the programs, no example
  // in the folder the editor reads by name.
  EXPECT_FALSE(fs::exists(p / "bin/install"));
  EXPECT_FALSE(fs::exists(p / "bin/ERROR.MSG"));
  EXPECT_FALSE(fs::exists(p / "share/tavo/BEISPIEL.SMD"));
  // The distribution holds stripped programs.
  for (const char* program : {"lib/tavo/dist/INSTALL.EXE"}) {
    const std::string command = "file -L '" + (p / program).string() + "' >'" + (dir_ / "file.txt").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_NE(get("file.txt").find(", stripped"), std::string::npos) << get("file.txt");
  }

  // tavo-cli from another folder: a skeleton the compiler accepts, ERROR.MSG of the tree.
  const std::string share = (p / "share/tavo/").string();
  CliRun r = as_user("other", "tavo-cli", "source " + share + "examples/C.SMD " + share + "C.SSD prog.c");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(std::system(("cd '" + (dir_ / "other").string() + "' && gcc -fsyntax-only -x c prog.c").c_str()), 0);
  r = as_user("other", "tavo-cli", "error 2");
  EXPECT_EQ(r.out, run("error 2").out);

  // The installed editor draws the example as the build tree does.
  put_in("proj/BEISPIEL.SMD", slurp(p / "share/tavo/examples/BEISPIEL.SMD"));
  r = editor("proj", "wait 5\nshot installed.png\n", "BEISPIEL");
  ASSERT_EQ(r.status, 0) << r.err;
  put("shot.txt", "wait 5\nshot build.png\n");
  r = run_program("/usr/bin/env", "TAVO_SCRIPT=shot.txt '" + bin_file("tavo") + "' /MD BEISPIEL");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(slurp(shot_path("installed.png")) == get("build.png")) << "the installed editor draws another screen";

  r = as_user("other", "tavo-install", "/?");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(r.out.starts_with("INSTALL [/MONO]")) << r.out;
}

TEST_F(InstalledTree, DocumentsStayInTheStartDirectory) {
  // A file of the start directory with the name of a shipped example opens
  // and saves there, with its backup.
  const std::string original = slurp(prefix() / "share/tavo/examples/C.SMD");
  put_in("proj/C.SMD", original);
  CliRun r = editor("proj", kSaveBack, "C.SMD");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(in("proj/C.BAK"), original);
  EXPECT_NE(in("proj/C.SMD"), original);
  EXPECT_NE(in("proj/C.SMD").find("PROGRAM "), std::string::npos);

  // A new program is offered and saved as OHNENAME.SMD in the start directory.
  r = editor("proj", kRename + kSaveAll + "key Enter\nwait 1\n", "");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(in("proj/OHNENAME.SMD").rfind("PROGRAM UNBEKANNTX\r\n", 0), 0u);
  EXPECT_EQ(listing(dir_ / "proj").size(), 3u);
}

TEST_F(InstalledTree, ASelectorThatCannotReadItsFolderStartsAgainInTheStartDirectory) {
  // TAVO.INI names a structogram directory that is not there: after the
  // DOS error box the save selector starts again in the start directory,
  // never in the data folder.
  put_in("proj/TAVO.INI", "SMD      :C:\\NO\\SUCH\\DIR\\\r\n");
  const CliRun r = editor("proj", kRename + kSaveAll + "key Enter\nkey Enter\nwait 1\nshot saved.png\n", "");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(error_box_shown("saved.png"));
  EXPECT_EQ(in("proj/OHNENAME.SMD").rfind("PROGRAM UNBEKANNTX\r\n", 0), 0u);
}

TEST_F(InstalledTree, SettingsAreSavedInTheUsersFolderWithoutTheDataFolder) {
  CliRun r = editor("proj", kSaveSettings + "shot saved.png\n", "");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(error_box_shown("saved.png"));
  EXPECT_TRUE(listing(dir_ / "proj").empty());
  ASSERT_TRUE(fs::exists(user_config() / "TAVO_CS.CFG"));
  ASSERT_TRUE(fs::exists(user_config() / "TAVO.INI"));
  // Field 17, "Extra-Hilfe", switched off.
  EXPECT_EQ(in("home/.config/tavo/TAVO_CS.CFG").substr(16, 1), std::string(1, '\0'));
  // All directories are the defaults: the file names none, so no moved or
  // removed package can pin it.
  EXPECT_EQ(in("home/.config/tavo/TAVO.INI"), "");

  // The next start in another folder reads them; saving again rewrites them.
  r = editor("other", kSaveSettings, "");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(listing(dir_ / "other").empty());
  EXPECT_EQ(listing(user_config()).size(), 2u + (fs::exists(user_config() / "TAVO_CS.BAK") ? 1 : 0));
}

TEST_F(InstalledTree, AReadOnlyStartDirectoryKeepsItsFilesAndTheSaveGoesToTheUsersFolder) {
  if (!unprivileged()) GTEST_SKIP() << "root without setpriv: a read-only folder refuses nothing";
  put_in("proj/TAVO.INI", "SSD_OUT  :C:\\TMP\\\r\n");
  const std::vector<std::uint8_t> own = system_settings_with_text_factor(1.25);
  put_in("proj/TAVO_CS.CFG", std::string(own.begin(), own.end()));
  fs::permissions(dir_ / "proj", fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec |
                                     fs::perms::group_read | fs::perms::group_exec);
  fs::permissions(dir_ / "proj/TAVO.INI", fs::perms::owner_read | fs::perms::others_read);
  fs::permissions(dir_ / "proj/TAVO_CS.CFG", fs::perms::owner_read | fs::perms::others_read);
  const auto before = listing(dir_ / "proj");
  const CliRun r = editor("proj", kSaveSettings + "shot saved.png\n", "");
  fs::permissions(dir_ / "proj", fs::perms::all);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(error_box_shown("saved.png"));
  EXPECT_EQ(listing(dir_ / "proj"), before);
  // The user's folder has both files; TAVO.INI keeps the start directory's one directory.
  EXPECT_EQ(in("home/.config/tavo/TAVO.INI"), "SSD_OUT  :C:\\TMP\\\r\n");
  // The values read from the start directory's file, with "Extra-Hilfe" off.
  const std::string saved = in("home/.config/tavo/TAVO_CS.CFG");
  ASSERT_GE(saved.size(), 20u);
  EXPECT_EQ(saved.substr(16, 4), std::string("\0\x01\x02\x05", 4));
}

TEST_F(InstalledTree, EachSettingsFileComesFromTheFirstPlaceThatHoldsIt) {
  struct Place {
    fs::path folder;
    double factor;
  };
  const Place places[] = {{dir_ / "proj", 1.25},
                          {user_config(), 1.5},
                          {prefix() / "etc/tavo", 1.75},
                          {prefix() / "share/tavo", 2.0}};
  put_in("proj/KLEIN.SMD", kSmall);
  for (std::size_t first = 0; first <= std::size(places); ++first) {
    for (std::size_t i = first; i < std::size(places); ++i) {
      fs::create_directories(places[i].folder);
      const std::vector<std::uint8_t> bytes = system_settings_with_text_factor(places[i].factor);
      std::ofstream(places[i].folder / "TAVO_CS.CFG", std::ios::binary)
          .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    const CliRun r = as_user("proj", "tavo-cli", "dump KLEIN.SMD");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string expected =
        first < std::size(places) ? std::to_string(places[first].factor).substr(0, 4) : std::string("0.3");
    std::string shown = r.out.substr(r.out.find("\"TEXTFAKTOR\":") + 13);
    shown = shown.substr(0, shown.find(','));
    EXPECT_EQ(std::stod(shown), std::stod(expected)) << "first place " << first;
    for (const Place& place : places) fs::remove(place.folder / "TAVO_CS.CFG");
  }
  data_before_ = listing(prefix());  // the settings files put there are gone again
}

TEST_F(InstalledTree, Utf8NamesOpenAndSaveTheirRealFiles) {
  for (const std::string name : {"Übung", "日本"}) {
    put_in("proj/" + name + ".smd", kSmall);
    const CliRun r = editor("proj", kSaveBack, name + ".smd");
    ASSERT_EQ(r.status, 0) << name << r.err;
    EXPECT_EQ(in("proj/" + name + ".smd").rfind("PROGRAM KleinX\r\n", 0), 0u) << name;
    EXPECT_EQ(in("proj/" + name + ".bak"), kSmall) << name;
  }
  EXPECT_EQ(listing(dir_ / "proj").size(), 4u);
  // tavo-cli reads them as given, from another folder too.
  const CliRun r = as_user("other", "tavo-cli", "dump ../proj/Übung.smd");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.rfind("{\"program\":\"KleinX\"", 0), 0u) << r.out;
}

}  // namespace
}  // namespace tavo::cli_test
