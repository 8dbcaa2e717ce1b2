/*
 * Decides whether a directory's mode bits keep group and others from writing, and prepares the
 * per-user state folder under that same test. DOS paths are resolved to host directories for the
 * test, while the state folder is built as a host path and turned into a DOS path last.
 */
#include "platform/dos/private_folders.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>

#include "platform/dos/dos_error.h"
#include "platform/dos/dos_state.h"
#include "platform/dos/host_lookup.h"

namespace tavo {

namespace {

bool private_host_directory(const std::string& host_dir) {
  struct stat info {};
  if (stat(host_dir.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return false;
  return (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// Makes every missing folder of an absolute host path with mode 0700.
bool make_private_folders(const std::string& host_dir) {
  // Takes each longer prefix in turn: "/home/u" makes "/home", then "/home/u" when no slash is
  // left. EEXIST passes whatever has the name, even a file.
  for (std::size_t slash = host_dir.find('/', 1); ; slash = host_dir.find('/', slash + 1)) {
    const std::string part = host_dir.substr(0, slash);
    if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos) return true;
  }
}

}  // namespace

bool dos_directory_is_private(std::string_view dos_dir) {
  std::string host_dir;
  std::string full;
  if (resolve_dos_directory(dos_state(), dos_dir, host_dir, full) != kOk) return false;
  return private_host_directory(host_dir);
}

ErrorCode user_state_directory(std::string& dos_dir) {
  dos_dir.clear();
  std::string host;
  const char* state = std::getenv("XDG_STATE_HOME");
  if (state != nullptr && state[0] == '/') {
    host = state;
  } else {
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/') return kDosPathNotFound;
    host = std::string(home) + "/.local/state";
  }
  while (host.size() > 1 && host.back() == '/') host.pop_back();
  host += "/tavo";
  // mkdir leaves the mode of an existing folder alone, so the finished path is still tested.
  if (!make_private_folders(host) || !private_host_directory(host)) return kDosPathNotFound;
  if (const ErrorCode e = host_path_to_dos(dos_state(), host, dos_dir); e != kOk) return e;
  if (dos_dir.empty() || dos_dir.back() != '\\') dos_dir += '\\';
  return kOk;
}

}  // namespace tavo
