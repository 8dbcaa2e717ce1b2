#pragma once
// What the installer asks of DOS: the environment, paths, free space, files
// and running programs. The program uses the platform's DOS (dos_host.cpp);
// tests put a recording stand-in here.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/error_code.h"

namespace tavo::installer {

class InstallerHost {
 public:
  virtual ~InstallerHost() = default;
  virtual std::string getenv(std::string_view name) = 0;
  // FSearch: the current directory, then the ";"-separated directories.
  virtual std::string search_path(std::string_view name, std::string_view directories) = 0;
  // The installer's own directory, with its backslash.
  virtual std::string program_directory() = 0;
  // FExpand: full DOS path in capitals.
  virtual std::string expand(std::string_view path) = 0;
  // Free bytes on a drive (1 = A); -1 for a drive that is not there.
  virtual long long disk_free(int drive) = 0;
  virtual bool file_exists(std::string_view path) = 0;
  // The length of the longest path below a directory (with its backslash),
  // counted from there: "SPRACHEN\SPRACHEN.LZH" is 21; 0 for an empty one.
  virtual std::size_t longest_path_below(std::string_view dir) = 0;
  [[nodiscard]] virtual ErrorCode change_dir(std::string_view path) = 0;
  // Runs a program with a command tail; `exit_code` is its errorlevel.
  [[nodiscard]] virtual ErrorCode exec(std::string_view program, std::string_view tail, int& exit_code) = 0;
  // Creates (or truncates) the file and writes it; the error of create, write or close.
  [[nodiscard]] virtual ErrorCode write_file(std::string_view path, const std::string& content) = 0;
  [[nodiscard]] virtual ErrorCode read_file(std::string_view path, std::string& content) = 0;
};

}  // namespace tavo::installer
