#pragma once
// What the fuzz targets share: dialogs that answer without a screen, a
// scratch folder in memory and the input written there as a file.
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/heap_budget.h"
#include "ui/dialogs.h"

namespace tavo::fuzz {

// Every question takes its default answer; nothing is shown.
class SilentDialogs : public Dialogs {
 public:
  int message_box(int, std::string_view, int default_button, std::string_view) override {
    return default_button > 0 ? default_button : 1;
  }
  void show_error(ErrorCode, std::string_view, std::string_view) override {}
};

// The folder of this process below /dev/shm (else the temporary folder),
// with its trailing slash; removed when the process exits.
inline const std::string& scratch_dir() {
  // Never destroyed: the exit handler that removes the folder runs after
  // the static destructors.
  static const std::string& dir = *new std::string([] {
    const std::string base = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    std::string d = base + "/TAVOFZ" + std::to_string(::getpid());
    ::mkdir(d.c_str(), 0700);
    std::atexit([] {
      std::error_code ignored;  // a folder that cannot go stays: nothing else depends on it
      std::filesystem::remove_all(scratch_dir(), ignored);
    });
    return d + "/";
  }());
  return dir;
}

inline std::string write_input(const std::string& name, const std::uint8_t* data, std::size_t size) {
  const std::string path = scratch_dir() + name;
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return path;
}

inline std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Silent dialogs and a fresh heap budget of 8 MB, for each input.
inline void start_input() {
  static SilentDialogs dialogs;
  set_dialogs(&dialogs);
  heap_budget().reset(8u << 20);
}

}  // namespace tavo::fuzz
