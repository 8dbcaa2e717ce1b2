#pragma once
// A file name below the system's temporary directory that is this process's
// own: test programs running side by side, in one run or in runs of other
// build trees, never write into each other's files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

namespace tavo::test {

inline std::string scratch_file(const std::string& name) {
  return ::testing::TempDir() + "tavo" + std::to_string(::getpid()) + "_" + name;
}

}  // namespace tavo::test
