#pragma once
// A scripted run of tavo in a fresh start directory whose TAVO.INI points
// the drivers, fonts and definitions at the build tree and the structogram
// directory at the start directory itself.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/graphics/png_image.h"
#include "run_program.h"
#include "support/golden_image.h"

namespace tavo::e2e {

// The DOS path of a host directory (C: is the host root), with a backslash.
inline std::string dos_dir(const std::string& host) {
  std::string dos = "C:" + host;
  for (char& c : dos) {
    if (c == '/') c = '\\';
  }
  if (dos.back() != '\\') dos += '\\';
  return dos;
}

struct EditorRun {
  std::string dir = fresh_dir("tavo_e2e_editor");
  Finished result;

  EditorRun() { write_ini(""); }
  // The start directory stays for a look when the test failed.
  ~EditorRun() {
    if (!::testing::Test::HasFailure()) std::filesystem::remove_all(dir);
  }
  EditorRun(const EditorRun&) = delete;
  EditorRun& operator=(const EditorRun&) = delete;

  void write_ini(const std::string& extra, const std::string& drivers = TAVO_BIN_DIR) {
    const std::string bin = dos_dir(TAVO_BIN_DIR);
    std::ofstream(dir + "/TAVO.INI") << "DRIVERS  :" << dos_dir(drivers) << "\r\nFONTS    :" << bin
                                     << "\r\nPRINTERS :" << bin << "\r\nOUTPUTS  :" << dos_dir(dir)
                                     << "\r\nSMD      :" << dos_dir(dir) << "\r\nSSD      :" << bin
                                     << "\r\nSSD_OUT  :" << dos_dir(dir) << "\r\n"
                                     << extra;
  }
  // One directory line of the TAVO.INI ("SMD      :") set to a host directory.
  void set_ini_directory(const std::string& key, const std::string& host_dir) const {
    std::string ini = read("TAVO.INI");
    const std::size_t at = ini.find(key) + key.size();
    ini.replace(at, ini.find("\r\n", at) - at, dos_dir(host_dir));
    write("TAVO.INI", ini);
  }
  void write(const std::string& name, const std::string& text) const {
    std::ofstream(dir + "/" + name, std::ios::binary) << text;
  }
  std::string file(const std::string& name) const { return dir + "/" + name; }
  std::string read(const std::string& name) const { return read_file(file(name)); }
  bool exists(const std::string& name) const { return std::filesystem::exists(file(name)); }

  const Finished& run(const std::string& script, std::vector<std::string> options = {"/MD"},
                      std::vector<std::string> env = {}) {
    write("run.script", script);
    Launch l;
    l.args = {tavo_binary()};
    for (auto& o : options) l.args.push_back(o);
    l.env = std::move(env);
    l.env.push_back("TAVO_SCRIPT=run.script");
    l.env.push_back("TAVO_SOUND_LOG=" + file("sound.log"));
    l.dir = dir;
    result = run_program(l);
    return result;
  }

  Framebuffer shot(const std::string& name) const {
    Framebuffer fb;
    EXPECT_EQ(read_png(file(name), fb), 0) << name;
    return fb;
  }
};

// Places on the VGA main screen and in its centred message box.
inline constexpr int kRowY = 479 - 36 + 16;
inline int command_icon_x(int k) { return 40 + 43 * k + 16; }
// Button i of a box with n buttons at the box's default place (159, 184).
inline std::string box_button(int i, int n, int box_x = 159, int box_y = 184) {
  const int left = n <= 2 ? 16 + 8 * (12 / n) : 16;
  return std::to_string(box_x + left + 96 * i + 48) + " " + std::to_string(box_y + 91);
}

// Exact comparison with a reviewed PNG; TAVO_REGENERATE_GOLDEN=1 writes it.
inline void expect_golden(const std::string& actual_png, const std::string& name) {
  Framebuffer shown;
  ASSERT_EQ(read_png(actual_png, shown), 0) << actual_png;
  EXPECT_TRUE(test::matches_golden(shown, TAVO_TEST_DATA_DIR, name));
}

}  // namespace tavo::e2e
