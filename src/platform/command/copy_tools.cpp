#include "platform/command/copy_tools.h"

#include <sys/stat.h>

#include <fcntl.h>
#include <vector>

#include "platform/dos/dos_directory.h"
#include "platform/dos/dos_error.h"
#include "platform/dos/dos_file.h"
#include "platform/dos/dos_path.h"

namespace tavo {

std::string with_backslash(std::string path) {
  // A colon is left alone because "C:" means the current directory of that drive, while "C:\"
  // would mean its root.
  if (path.empty() || (!is_path_separator(path.back()) && path.back() != ':')) path += '\\';
  return path;
}

ErrorCode make_dir_chain(std::string_view dos_dir) {
  const std::string full = full_path(dos_dir);
  std::string path = full.substr(0, 3);
  // For C:\A\B this tests C:\A, then C:\A\B; a plain file in the way gives access denied.
  for (const std::string& part : path_components(full)) {
    path += part;
    std::uint8_t attr = 0;
    const ErrorCode exists = dos_get_attributes(path, attr);
    if (exists == kOk && (attr & kAttrDirectory) == 0) return kDosAccessDenied;
    if (exists != kOk) {
      const ErrorCode error = make_dir(path);
      if (error != kOk) return error;
    }
    path += '\\';
  }
  return kOk;
}

namespace {

[[nodiscard]] ErrorCode read_all(const std::string& path, std::vector<char>& data) {
  data.clear();
  DosHandle handle = -1;
  ErrorCode error = dos_open(path, DosOpenMode::kRead, handle);
  if (error != kOk) return error;
  char buffer[65536];
  for (;;) {
    std::size_t count = 0;
    error = dos_read(handle, buffer, sizeof buffer, count);
    if (error != kOk || count == 0) break;
    data.insert(data.end(), buffer, buffer + count);
  }
  (void)dos_close(handle);  // a file only read: closing loses nothing
  return error;
}

}  // namespace

ErrorCode copy_dos_file(const std::string& from, const std::string& to, bool verify) {
  std::vector<char> data;
  ErrorCode error = read_all(from, data);
  if (error != kOk) return error;
  DosHandle handle = -1;
  error = dos_create(to, handle);
  if (error != kOk) return error;
  std::size_t count = 0;
  error = dos_write(handle, data.data(), data.size(), count);
  if (error == kOk && count != data.size()) error = kDosDiskWriteError;
  const ErrorCode closed = dos_close(handle);
  if (error == kOk) error = closed;
  if (error != kOk) {
    // A copy cut short is no copy: it goes, so that nothing half-written
    // (a program that starts and breaks) is left behind.
    (void)dos_erase(to);  // the copy failed already; its error is the one reported
    return error;
  }
  std::string host_from;
  std::string host_to;
  struct stat info {};
  if (dos_host_path(from, host_from) == kOk && dos_host_path(to, host_to) == kOk &&
      stat(host_from.c_str(), &info) == 0) {
    const struct timespec times[2] = {info.st_atim, info.st_mtim};
    utimensat(AT_FDCWD, host_to.c_str(), times, 0);
    // The mode bits travel too, so a copied program can still be started.
    chmod(host_to.c_str(), info.st_mode & 07777);
  }
  if (verify) {
    std::vector<char> back;
    if (read_all(to, back) != kOk || back != data) return kDosDiskWriteError;
  }
  return kOk;
}

}  // namespace tavo
