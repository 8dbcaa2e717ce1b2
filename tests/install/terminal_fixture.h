#pragma once
// The installer in a terminal (tmux) on the built distribution tree: a
// temporary drive D: and start directory, the launcher, and the steps most
// runs share.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <memory>
#include <string>

#include "host_process.h"
#include "tmux_session.h"

namespace tavo::installer::testing {

namespace fs = std::filesystem;

inline const fs::path kDist = TAVO_DIST_DIR;
inline const fs::path kBin = TAVO_BIN_DIR;

// A path as one word of a shell line, whatever it holds.
inline std::string sh_word(const fs::path& path) {
  std::string word = "'";
  for (const char c : path.string()) word += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return word + "'";
}

class InstallTerminal : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(kDist / "install")) << "the distribution tree is missing: build tavo_distribution";
    fs::create_directory(drive_d());
    fs::create_directory(start_dir());
  }
  fs::path drive_d() const { return temp_.path() / "d"; }
  fs::path start_dir() const { return temp_.path() / "start"; }

  // The installer through the distribution's launcher, D: mapped into the temporary directory.
  std::unique_ptr<TmuxSession> start(const std::string& parameters = "/M", const fs::path& dist = kDist) {
    return std::make_unique<TmuxSession>(temp_.path(), launch_line(parameters, dist));
  }
  std::string launch_line(const std::string& parameters = "/M", const fs::path& dist = kDist) const {
    return "cd " + sh_word(start_dir()) + " && TAVO_DRIVE_D=" + sh_word(drive_d()) + " " + sh_word(dist / "install") +
           " " + parameters;
  }

  // Types the target and confirms it.
  void give_target(TmuxSession& t, const std::string& target) {
    ASSERT_TRUE(t.wait_for("Verzeichnis:C:\\TAVO\\")) << t.screen();
    t.type(target);
    t.keys({"Enter"});
  }

  // From the confirmation to the end: "Ja", the version, no READ.ME.
  void confirm_and_finish(TmuxSession& t, bool speicher) {
    ASSERT_TRUE(t.wait_for("installieren?")) << t.screen();
    t.keys({"Enter"});
    choose_version(t, speicher);
    ASSERT_TRUE(t.wait_for("READ.ME lesen? (J/N)")) << t.screen();
    t.keys({"n"});
    ASSERT_TRUE(t.wait_for("EXIT=0")) << t.screen();
  }

  void choose_version(TmuxSession& t, bool speicher) {
    ASSERT_TRUE(t.wait_for("Soll TAVO m\xC3\xB6glichst viel")) << t.screen();
    if (speicher) {
      t.keys({"Enter"});
    } else {
      t.keys({"Right", "Enter"});
    }
  }

  TempDir temp_;
};

inline std::string expected_ini(const std::string& dir) {
  std::string ini;
  for (const char* line : {"DRIVERS  :%TREIBER\\", "FONTS    :%FONTS\\", "PRINTERS :%DRUCKER\\",
                           "OUTPUTS  :%AUSGABEN\\", "SMD      :%BEISPIEL\\", "SSD      :%SPRACHEN\\",
                           "SSD_OUT  :%PASCAL\\"}) {
    std::string text = line;
    text.replace(text.find('%'), 1, dir);
    ini += text + "\r\n";
  }
  return ini;
}

inline std::size_t count_files(const fs::path& dir, const std::string& extension) {
  std::size_t count = 0;
  if (!fs::is_directory(dir)) return 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    std::string ext = entry.path().extension().string();
    for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (ext == extension) ++count;
  }
  return count;
}

}  // namespace tavo::installer::testing
