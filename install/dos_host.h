#pragma once
// The installer's DOS: the platform layer's environment, paths, drives and
// files, and its DOS Exec for the command processor.
#include <cstdint>

#include "installer_host.h"

namespace tavo::installer {

class DosHost : public InstallerHost {
 public:
  std::string getenv(std::string_view name) override;
  std::string search_path(std::string_view name, std::string_view directories) override;
  std::string program_directory() override;
  std::string expand(std::string_view path) override;
  long long disk_free(int drive) override;
  bool file_exists(std::string_view path) override;
  std::size_t longest_path_below(std::string_view dir) override;
  [[nodiscard]] ErrorCode change_dir(std::string_view path) override;
  [[nodiscard]] ErrorCode exec(std::string_view program, std::string_view tail, int& exit_code) override;
  [[nodiscard]] ErrorCode write_file(std::string_view path, const std::string& content) override;
  [[nodiscard]] ErrorCode read_file(std::string_view path, std::string& content) override;
};

// The BIOS equipment word (INT 11h): TAVO_EQUIPMENT when set (0x30 in bits
// 4-5 is a monochrome adapter), else a colour adapter.
std::uint16_t equipment_word();
bool monochrome_adapter(std::uint16_t equipment);

}  // namespace tavo::installer
