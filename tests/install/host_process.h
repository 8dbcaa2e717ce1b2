#pragma once
// Test helpers: temporary directories and host programs run without a shell.
#include <filesystem>
#include <string>
#include <vector>

namespace tavo::installer::testing {

// A fresh directory below /tmp, removed again at the end.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

struct ProcessResult {
  int status = -1;  // exit status, or 128 + signal
  std::string output;  // standard output and error together
};

// Runs argv[0] (looked up along PATH) with `env` added to the environment.
ProcessResult run_process(const std::vector<std::string>& argv, const std::vector<std::string>& env = {},
                          const std::string& cwd = "");

std::string read_text(const std::filesystem::path& path);
void write_text_file(const std::filesystem::path& path, const std::string& content);

// The DOS path of a host path on drive C: (the host root).
std::string dos_path_of(const std::filesystem::path& host);

}  // namespace tavo::installer::testing
