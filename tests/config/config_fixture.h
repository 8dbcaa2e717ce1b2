/*
 * Gives each test a scratch directory on the host, named after the process id and the running
 * test, and resets the DOS state so that D: is that directory and D:\START the current one. Tests
 * place and check files through host paths, while the code under test reaches the same files
 * through DOS paths.
 */
#pragma once
// A fresh host directory reached as a DOS path, and a DOS machine whose
// current directory is there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/dos/dos_state.h"

namespace tavo::test {

class DosDirFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    host = std::filesystem::temp_directory_path() / ("tavo_config_" + std::to_string(::getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(host);
    std::filesystem::create_directories(host / "start");
    std::filesystem::create_directories(host / "prog");
    DriveMap drives;
    // Drive letters count from A: as 0, so index 2 is C:.
    drives.roots[2] = "/";
    drives.roots[3] = host.string();  // D: is the test's own directory
    reset_dos_state(drives, "D:\\START");
  }
  void TearDown() override { std::filesystem::remove_all(host); }

  void write(const std::string& relative, const std::string& text) {
    std::ofstream(host / relative, std::ios::binary) << text;
  }
  void write_bytes(const std::string& relative, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(host / relative, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  // A file that cannot be opened reads as an empty string, so a non-empty result also proves that
  // it exists.
  std::string read(const std::string& relative) {
    std::ifstream in(host / relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::filesystem::path host;
};

}  // namespace tavo::test
