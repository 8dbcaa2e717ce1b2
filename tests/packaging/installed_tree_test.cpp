// `cmake --install` into a temporary prefix and the Debian packages unpacked
// there: the layout, and tavo-cli and a scripted tavo run from that tree,
// finding their data in share/tavo.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "cli/cli_fixture.h"

namespace tavo::cli_test {
namespace {

namespace fs = std::filesystem;

class InstalledTree : public CliTest {
 protected:
  int shell(const std::string& command) const {
    return std::system(("cd '" + dir_.string() + "' && " + command + " >>setup.log 2>&1").c_str());
  }
  std::string log() const { return get("setup.log"); }

  // The installed programs at PREFIX work from a directory without TAVO.INI.
  void expect_working_tree(const fs::path& prefix) {
    for (const char* file : {"bin/tavo", "bin/tavo-cli", "bin/tavo-install", "share/tavo/ERROR.MSG",
                             "share/tavo/TAVO.HLP", "share/tavo/EGAVGA.BGI", "share/tavo/SANS.CHR",
                             "share/tavo/PS.PRT", "share/tavo/C.SSD", "share/tavo/BEISPIEL.SMD",
                             "share/man/man1/tavo.1", "share/man/man1/tavo-cli.1",
                             "share/applications/tavo.desktop", "share/icons/hicolor/scalable/apps/tavo.svg",
                             "share/bash-completion/completions/tavo-cli", "lib/tavo/dist/INSTALL.EXE",
                             "lib/tavo/COMMAND.COM"}) {
      EXPECT_TRUE(fs::exists(prefix / file)) << file;
    }
    // Never coreutils' install, never data beside the programs.
    EXPECT_FALSE(fs::exists(prefix / "bin/install"));
    EXPECT_FALSE(fs::exists(prefix / "bin/ERROR.MSG"));

    const std::string share = (prefix / "share/tavo/").string();
    CliRun r = run_program((prefix / "bin/tavo-cli").string(), "source " + share + "C.SMD " + share + "C.SSD prog.c");
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_TRUE(exists("prog.c"));
    EXPECT_EQ(std::system(("cd '" + dir_.string() + "' && gcc -fsyntax-only -x c prog.c 2>gcc.log").c_str()), 0)
        << get("gcc.log");
    // ERROR.MSG of the tree, not a missing-file fallback.
    r = run_program((prefix / "bin/tavo-cli").string(), "error 2");
    EXPECT_EQ(r.out, run("error 2").out);

    // A scripted editor run: the example from the SMD directory (the data
    // folder, as no TAVO.INI names another), drawn as the build tree draws it.
    put("shot.txt", "wait 5\nshot installed.png\n");
    r = run_program("/usr/bin/env", "TAVO_SCRIPT=shot.txt '" + (prefix / "bin/tavo").string() + "' /MD BEISPIEL");
    ASSERT_EQ(r.status, 0) << r.err;
    put("shot2.txt", "wait 5\nshot build.png\n");
    r = run_program("/usr/bin/env", "TAVO_SCRIPT=shot2.txt '" + bin_file("tavo") + "' /MD BEISPIEL");
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_FALSE(get("installed.png").empty());
    EXPECT_TRUE(get("installed.png") == get("build.png")) << "the installed editor draws another screen";

    r = run_program((prefix / "bin/tavo-install").string(), "/?");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.out.starts_with("INSTALL [/MONO]")) << r.out;
  }
};

TEST_F(InstalledTree, CmakeInstall) {
  const fs::path prefix = dir_ / "prefix";
  ASSERT_EQ(shell(std::string("'") + CMAKE_COMMAND_PATH + "' --install '" + TAVO_BUILD_DIR + "' --prefix '" +
                  prefix.string() + "'"),
            0)
      << log();
  expect_working_tree(prefix);
}

// The packages tavo-cli (no display or audio library) and tavo (the editor, with them).
// (Short test names keep the DOS form of the unpacked data folder within 80 characters.)
TEST_F(InstalledTree, DebPackages) {
  if (std::system("command -v dpkg-deb >/dev/null 2>&1") != 0) GTEST_SKIP() << "dpkg-deb is not installed";
  // Uncompressed, so the test stays quick; the packages are the same otherwise.
  ASSERT_EQ(shell(std::string("'") + CPACK_COMMAND_PATH + "' -G DEB -D CPACK_DEBIAN_COMPRESSION_TYPE=none -B '" + dir_.string() +
                  "/packages' --config '" +
                  TAVO_BUILD_DIR + "/CPackConfig.cmake'"),
            0)
      << log();
  const fs::path root = dir_ / "root";
  for (const char* package : {"tavo-cli", "tavo"}) {
    const std::string deb = dir_.string() + "/packages/" + package + "_" + TAVO_VERSION_TEXT + "_amd64.deb";
    ASSERT_TRUE(fs::exists(deb)) << deb << "\n" << log();
    ASSERT_EQ(shell("dpkg-deb -x '" + deb + "' '" + root.string() + "'"), 0) << log();
    const std::string depends = "dpkg-deb -f '" + deb + "' Depends >'" + (dir_ / package).string() + ".depends'";
    ASSERT_EQ(std::system(depends.c_str()), 0);
  }
  // tavo-cli and the data come without any display or audio library; the
  // editor carries those and needs tavo-cli's package for its data.
  const std::string cli_depends = get("tavo-cli.depends");
  for (const char* library : {"sdl", "x11", "wayland", "pulse", "asound"}) {
    EXPECT_EQ(cli_depends.find(library), std::string::npos) << cli_depends;
  }
  for (const char* library : {"libsdl2", "libcairo2"}) {
    EXPECT_NE(get("tavo.depends").find(library), std::string::npos) << get("tavo.depends");
  }
  EXPECT_NE(get("tavo.depends").find("tavo-cli (= "), std::string::npos) << get("tavo.depends");
  expect_working_tree(root / "usr");
}

}  // namespace
}  // namespace tavo::cli_test
