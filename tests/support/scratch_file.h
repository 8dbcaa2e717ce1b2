#pragma once
// Names below the system's temporary directory that are this process's own:
// test programs running side by side, in one run or in runs of other build
// trees, never write into each other's files. What a test program leaves
// there is removed when it ends without a failure, and kept to look at when
// one failed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace tavo::test {

namespace detail {

class ScratchCleaner : public ::testing::EmptyTestEventListener {
 public:
  void OnTestProgramEnd(const ::testing::UnitTest& unit) override {
    if (!unit.Passed()) return;
    for (const std::string& path : paths) {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
  }
  std::vector<std::string> paths;
};

// The cleaner joins gtest's listeners (which own it) at its first use.
inline ScratchCleaner& scratch_cleaner() {
  static ScratchCleaner* const cleaner = [] {
    auto* made = new ScratchCleaner;
    ::testing::UnitTest::GetInstance()->listeners().Append(made);
    return made;
  }();
  return *cleaner;
}

}  // namespace detail

// `path` (a file or a folder) goes when the test program passes.
inline void remove_when_passed(const std::string& path) {
  std::vector<std::string>& paths = detail::scratch_cleaner().paths;
  if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(path);
}

inline std::string scratch_file(const std::string& name) {
  std::string path = ::testing::TempDir() + "tavo" + std::to_string(::getpid()) + "_" + name;
  remove_when_passed(path);
  return path;
}

}  // namespace tavo::test
