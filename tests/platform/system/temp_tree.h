/*
 * Makes a unique directory under /tmp, points the DOS drive map at it and removes it on
 * destruction. The helpers work on the host side, past the DOS layer, so a test can check what the
 * DOS calls really left. Construction resets the global DOS state, so a tree made later takes D:
 * over from an earlier one.
 */
#pragma once
// A scratch directory tree for the DOS tests, mapped as drive D:.
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/dos/dos_state.h"
#include "platform/ports/printer_port.h"

namespace tavo::testing {

class TempTree {
 public:
  TempTree() {
    char pattern[] = "/tmp/tavo-dos-XXXXXX";
    root_ = mkdtemp(pattern);
    DriveMap drives;
    // Drives count from A, so index 2 is C: and index 3 is D:.
    drives.roots[2] = "/";
    drives.roots[3] = root_.string();
    reset_dos_state(drives, "D:\\");
  }
  ~TempTree() {
    std::error_code ignored;
    // Emptying the directory needs the owner's rights on it, so they are restored first in case a
    // test took them away.
    std::filesystem::permissions(root_, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(root_, ignored);
  }
  TempTree(const TempTree&) = delete;
  TempTree& operator=(const TempTree&) = delete;

  const std::filesystem::path& root() const { return root_; }
  std::filesystem::path host(const std::string& relative) const { return root_ / relative; }

  void file(const std::string& relative, const std::string& contents) const {
    std::filesystem::create_directories(host(relative).parent_path());
    std::ofstream(host(relative), std::ios::binary) << contents;
  }
  void dir(const std::string& relative) const { std::filesystem::create_directories(host(relative)); }
  std::string read(const std::string& relative) const {
    std::ifstream in(host(relative), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  std::filesystem::path root_;
};

}  // namespace tavo::testing
