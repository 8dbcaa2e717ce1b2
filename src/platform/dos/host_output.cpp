/*
 * Sorts a host path into a kind of output before anything is opened, then writes either straight
 * into a stream or through a temporary file renamed into place. The target found first is what the
 * two opening calls take, and its kind decides which of them fits. A replacement's temporary path
 * links its opening to the later commit or drop. Neither of those touches the descriptor, so
 * closing it is left to the caller.
 */
#include "platform/dos/host_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <csignal>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/dos/dos_error.h"
#include "platform/dos/host_error.h"

namespace tavo {

namespace {

std::string directory_of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The case a backup extension takes from a name part: lower when it has
// lower-case letters and no upper-case ones.
bool lower_case_part(const std::string& part) {
  bool lower = false;
  for (char c : part) {
    if (std::isupper(static_cast<unsigned char>(c))) return false;
    if (std::islower(static_cast<unsigned char>(c))) lower = true;
  }
  return lower;
}

// The umask can be read only by setting it, so it is swapped to 0 and put back at once. The swap
// is process-wide, and the static limits it to the first call. A umask of 022 gives 0666 & ~022 =
// 0644.
mode_t new_file_mode() {
  static const mode_t mode = [] {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
  }();
  return mode;
}

}  // namespace

HostOutputTarget find_output_target(const std::string& host_path) {
  HostOutputTarget target;
  target.path = host_path;
  struct stat link {};
  // lstat sees the link itself, so a dangling one is not taken for a new file. ENOENT also covers
  // a missing parent directory, which then shows up when the replacement is opened.
  if (lstat(host_path.c_str(), &link) != 0) {
    target.kind = errno == ENOENT ? OutputKind::kNewFile : OutputKind::kOther;
    return target;
  }
  struct stat info = link;
  if (S_ISLNK(link.st_mode)) {
    char resolved[PATH_MAX];
    // The || stops at the first call that fails, so errno belongs to that call. A loop of links
    // gives ELOOP and so ends as kOther.
    if (stat(host_path.c_str(), &info) != 0 || realpath(host_path.c_str(), resolved) == nullptr) {
      target.kind = errno == ENOENT ? OutputKind::kDanglingLink : OutputKind::kOther;
      return target;
    }
    // A rename onto a link would replace the link, so the commit needs this resolved path to reach
    // the file behind it.
    target.path = resolved;
  }
  if (S_ISREG(info.st_mode)) {
    target.kind = OutputKind::kRegularFile;
  } else if (S_ISCHR(info.st_mode) || S_ISFIFO(info.st_mode)) {
    target.kind = OutputKind::kStream;
    target.fifo = S_ISFIFO(info.st_mode);
  } else if (S_ISDIR(info.st_mode)) {
    target.kind = OutputKind::kDirectory;
  } else {
    target.kind = OutputKind::kOther;
  }
  return target;
}

ErrorCode output_refusal(OutputKind kind) {
  switch (kind) {
    case OutputKind::kNewFile:
    case OutputKind::kRegularFile:
    case OutputKind::kStream: return kOk;
    case OutputKind::kDanglingLink: return kDosPathNotFound;
    case OutputKind::kDirectory:
    case OutputKind::kOther: break;
  }
  return kDosAccessDenied;
}

std::string host_backup_path(const std::string& host_path) {
  const std::size_t slash = host_path.rfind('/');
  const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
  const std::string name = host_path.substr(start);
  const std::size_t dot = name.rfind('.');
  // A leading dot starts the name, not an extension: ".profile" becomes ".profile.BAK" or
  // ".profile.bak" by the case of the whole name.
  const bool has_extension = dot != std::string::npos && dot > 0;
  const std::string base = has_extension ? name.substr(0, dot) : name;
  const std::string extension = has_extension ? name.substr(dot + 1) : std::string();
  std::string upper_extension;
  for (char c : extension) upper_extension.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
  if (upper_extension == "BAK") return {};
  const bool lower = lower_case_part(has_extension ? extension : base);
  std::string backup = "BAK";
  // Each letter follows the letter at its place in the extension; places without a letter take the
  // overall case. With "main.c", b follows c and the rest is lower, giving "main.bak"; "X.C1"
  // gives "X.BAK".
  for (std::size_t i = 0; i < backup.size(); ++i) {
    const unsigned char model = i < extension.size() ? static_cast<unsigned char>(extension[i]) : 0;
    const bool this_lower = std::isalpha(model) ? std::islower(model) != 0 : lower;
    if (this_lower) backup[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(backup[i])));
  }
  return host_path.substr(0, start) + base + "." + backup;
}

ErrorCode open_output_stream(const HostOutputTarget& target, int& fd) {
  // A reader that goes away gives a write error, not the end of the program.
  if (target.fifo) ::signal(SIGPIPE, SIG_IGN);
  // Without O_CREAT, a device or FIFO that has vanished since it was classified gives an error,
  // not a regular file. O_NOCTTY keeps a terminal from becoming the controlling one.
  const int flags = O_WRONLY | O_CLOEXEC | O_NOCTTY | (target.fifo ? O_NONBLOCK : 0);
  fd = ::open(target.path.c_str(), flags);
  if (fd < 0) return dos_error_from_errno(errno, HostAccess::kWrite);
  // Only the opening must not wait; the writes wait for the reader.
  if (target.fifo) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return kOk;
}

ErrorCode open_replacement(const HostOutputTarget& target, std::string& temp_path, int& fd) {
  // The temporary file shares the target's directory because rename cannot cross file systems.
  // mkostemp writes the final name into this string, and temp_path receives it only on success.
  std::string pattern = directory_of(target.path) + "/.TAVO-XXXXXX";
  fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) return dos_error_from_errno(errno, HostAccess::kWrite);
  temp_path = pattern;
  struct stat info {};
  // mkostemp creates the file with mode 0600, so both branches set the mode. The owner comes
  // first, as fchown may clear the set-user-ID and set-group-ID bits.
  if (target.kind == OutputKind::kRegularFile && stat(target.path.c_str(), &info) == 0) {
    // Keeping the owner needs rights the program may lack; the mode is kept anyway.
    [[maybe_unused]] const int owner_kept = ::fchown(fd, info.st_uid, info.st_gid);
    ::fchmod(fd, info.st_mode & 07777);
  } else {
    ::fchmod(fd, new_file_mode());
  }
  return kOk;
}

ErrorCode commit_replacement(const std::string& temp_path, const std::string& target_path, bool keep_backup) {
  std::string backup;
  struct stat info {};
  // An empty backup means no backup step: none was asked for, the target does not exist, or its
  // extension is already BAK.
  if (keep_backup && lstat(target_path.c_str(), &info) == 0) backup = host_backup_path(target_path);
  if (!backup.empty()) {
    // Only a regular file is replaced by the backup.
    struct stat old {};
    if (lstat(backup.c_str(), &old) == 0 && !S_ISREG(old.st_mode)) {
      drop_replacement(temp_path);
      return kDosAccessDenied;
    }
    if (::rename(target_path.c_str(), backup.c_str()) != 0) {
      // errno is saved first because the unlink in drop_replacement may overwrite it.
      const int error = errno;
      drop_replacement(temp_path);
      return dos_error_from_errno(error, HostAccess::kWrite);
    }
  }
  if (::rename(temp_path.c_str(), target_path.c_str()) != 0) {
    const int error = errno;
    // The target's name is free after the first rename, so the old file moves back from its backup
    // name.
    if (!backup.empty()) ::rename(backup.c_str(), target_path.c_str());
    drop_replacement(temp_path);
    return dos_error_from_errno(error, HostAccess::kWrite);
  }
  return kOk;
}

void drop_replacement(const std::string& temp_path) {
  if (!temp_path.empty()) ::unlink(temp_path.c_str());
}

}  // namespace tavo
