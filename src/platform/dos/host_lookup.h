#pragma once
// From DOS paths to host paths and back: case-insensitive lookup of every
// component, 8.3 aliases, and the 80-character limit.
#include <cstdint>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <vector>

#include "platform/dos/dos_state.h"
#include "platform/error_code.h"

namespace tavo {

// One host directory entry with the names DOS sees.
struct HostEntry {
  std::string host_name;  // bytes as on the host
  std::string long_name;  // CP437 form, upper case; empty when the host name has none
  std::string dos_name;   // 8.3 name or alias, CP437, upper case
  struct stat info {};
};

// Every entry of a host directory (without "." and ".."), symbolic links
// followed, dangling ones left out. 3 when it is missing, 5 when unreadable.
[[nodiscard]] ErrorCode list_host_directory(const std::string& host_dir, std::vector<HostEntry>& entries);

// The entry a DOS name stands for: the host name itself, then its
// case-insensitive long form, then the 8.3 name or alias. Null when none.
const HostEntry* find_entry(const std::vector<HostEntry>& entries, std::string_view dos_name);

struct ResolvedPath {
  std::string dos_path;  // full DOS path, upper case
  std::string host_path;
  std::string host_dir;  // host directory that holds the last component
  std::string name;      // last component as given (CP437)
  bool exists = false;
  bool is_directory = false;
  bool dangling_link = false;  // missing, but the name is a symbolic link to nothing (host_path is the link)
};

// Expands a DOS path against the current directory and finds it on the host.
// 3 when the full path exceeds 80 characters, the drive is unmapped, or a
// directory on the way is missing; otherwise 0, with `exists` telling whether
// the last component is there. A missing last component gets the host name
// that a new file of that name would have (upper case).
[[nodiscard]] ErrorCode resolve_dos_path(const DosState& state, std::string_view path, ResolvedPath& out);

// The host directory of a DOS directory path (3 when it is not one).
[[nodiscard]] ErrorCode resolve_dos_directory(const DosState& state, std::string_view path, std::string& host_dir,
                                std::string& dos_dir);

// The DOS path of a host path (relative ones against the host's working
// directory): the drive whose root holds it most closely, the components in
// upper case. A component without a CP437 form, or a path that would exceed
// 80 characters, uses the 8.3 aliases of existing components; when it still
// does not fit, 3. With `reserve`, the aliases are used already when the
// full names leave fewer than that many characters (room for names below a
// directory).
[[nodiscard]] ErrorCode host_path_to_dos(const DosState& state, std::string_view host_path, std::string& dos_path,
                           std::size_t reserve = 0);

// A file name from the host's command line (UTF-8) as a DOS name: its CP437
// form when every character has one (the lookup finds the host file by it);
// else, for an existing file, its DOS path with the 8.3 alias of each
// component CP437 cannot show; else the CP437 form with "_" for those
// characters. ASCII names and bytes that are no UTF-8 stay as they are.
std::string dos_form_of_host_name(std::string_view name);

// The host name a new file of the CP437 name gets: its upper-case UTF-8 form.
std::string host_name_for_new_file(std::string_view cp437_name);

}  // namespace tavo
