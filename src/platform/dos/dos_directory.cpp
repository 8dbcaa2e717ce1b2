/*
 * Answers DOS directory and drive calls from the host file system, using the drive map and the
 * current directory of each drive kept in dos_state(). find_first reads a whole host directory,
 * filters and sorts it into the caller's DosSearch, and find_next hands out that snapshot, so
 * later changes on disk do not show. The directory calls turn a DOS path into a host path, act on
 * it and translate a host failure into a DOS code. Drive indexes start at 0 for A, but
 * get_current_dir and the disk sizes take 0 as the current drive and 1 as A.
 */
#include "platform/dos/dos_directory.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>

#include "platform/cp437.h"
#include "platform/dos/dos_error.h"
#include "platform/dos/dos_name.h"
#include "platform/dos/dos_state.h"
#include "platform/dos/host_error.h"
#include "platform/dos/host_file_name.h"
#include "platform/dos/host_lookup.h"

namespace tavo {

// Uses the host's local time. The year since 1980 has 7 bits and seconds are halved to fit 5 bits,
// so 2024-05-06 07:08:10 packs as date 0x58A6 and time 0x3905, giving 0x58A63905. Years outside
// 1980 to 2107 are clamped, since they would spill out of their field.
std::uint32_t dos_pack_time(long long unix_seconds) {
  const std::time_t seconds = static_cast<std::time_t>(unix_seconds);
  std::tm parts{};
  if (localtime_r(&seconds, &parts) == nullptr || parts.tm_year < 80) return 0x00210000u;
  if (parts.tm_year > 80 + 127) return 0xFF9FBF7Du;  // 2107-12-31 23:59:58
  const std::uint32_t date = static_cast<std::uint32_t>(((parts.tm_year - 80) << 9) | ((parts.tm_mon + 1) << 5) | parts.tm_mday);
  const std::uint32_t time = static_cast<std::uint32_t>((parts.tm_hour << 11) | (parts.tm_min << 5) | (parts.tm_sec / 2));
  return (date << 16) | time;
}

namespace {

// host_dir must not be empty, because its last character decides whether a slash is added.
std::uint8_t attributes_of(const HostEntry& entry, const std::string& host_dir) {
  std::uint8_t attr = 0;
  if (S_ISDIR(entry.info.st_mode)) {
    attr |= kAttrDirectory;
  } else {
    attr |= kAttrArchive;
    const std::string path = host_dir + (host_dir.back() == '/' ? "" : "/") + entry.host_name;
    if (access(path.c_str(), W_OK) != 0) attr |= kAttrReadOnly;
  }
  if (!entry.host_name.empty() && entry.host_name.front() == '.') attr |= kAttrHidden;
  return attr;
}

// Rejects an entry that has a special bit the search did not ask for. A hidden directory (0x12)
// searched with 0x10 leaves 0x02 and is skipped; the archive and read-only bits play no part.
bool wanted(std::uint8_t entry_attr, std::uint8_t search_attr) {
  const std::uint8_t special = kAttrHidden | kAttrSystem | kAttrDirectory;
  return (entry_attr & special & ~search_attr) == 0;
}

}  // namespace

ErrorCode find_first(std::string_view path_mask, std::uint8_t attributes, DosSearch& search, DosSearchEntry& entry) {
  search = DosSearch{};
  DosState& state = dos_state();
  const std::string full = expand_path(path_mask, state.current);
  // The limit covers the mask as well as the directory, since both are still in one string here.
  if (full.size() > kDosMaxPath) return kDosPathNotFound;
  const SplitPath split = split_path(full);
  std::string mask = split.name + split.ext;
  if (mask.empty()) mask = "*.*";
  std::string host_dir;
  std::string dos_dir;
  ErrorCode error = resolve_dos_directory(state, split.dir, host_dir, dos_dir);
  if (error != kOk) return error;
  std::vector<HostEntry> entries;
  error = list_host_directory(host_dir, entries);
  if (error != kOk) return error;

  // An exact comparison, so kAttrAnyFile, which contains the label bit, still lists files. The
  // label ignores the mask, and below the root the list stays empty and the search ends with 18.
  if (attributes == kAttrVolumeId) {
    // A root such as "C:\" has exactly three characters; anything longer is a subdirectory.
    if (dos_dir.size() == 3) {
      search.found.push_back({"TAVO", kAttrVolumeId, 0x00210000u, 0});
    }
  } else {
    if (dos_dir.size() > 3 && (attributes & kAttrDirectory) != 0) {
      struct stat info {};
      const long long when = stat(host_dir.c_str(), &info) == 0 ? static_cast<long long>(info.st_mtime) : 0;
      for (const char* dot : {".", ".."}) {
        if (matches_dos_mask(dot, mask)) search.found.push_back({dot, kAttrDirectory, dos_pack_time(when), 0});
      }
    }
    std::vector<DosSearchEntry> files;
    for (const HostEntry& host : entries) {
      if (!S_ISDIR(host.info.st_mode) && !S_ISREG(host.info.st_mode)) continue;
      const std::uint8_t attr = attributes_of(host, host_dir);
      if (!wanted(attr, attributes) || !matches_dos_mask(host.dos_name, mask)) continue;
      const auto size = S_ISDIR(host.info.st_mode) ? 0 : host.info.st_size;
      files.push_back({host.dos_name, attr, dos_pack_time(static_cast<long long>(host.info.st_mtime)),
                       static_cast<std::uint32_t>(std::min<long long>(size, 0xFFFFFFFFll))});
    }
    // Host order is arbitrary, so names are sorted. The separate vector keeps "." and ".." in
    // front.
    std::sort(files.begin(), files.end(),
              [](const DosSearchEntry& a, const DosSearchEntry& b) { return a.name < b.name; });
    search.found.insert(search.found.end(), files.begin(), files.end());
  }
  return find_next(search, entry);
}

ErrorCode find_next(DosSearch& search, DosSearchEntry& entry) {
  // The index stays at the end, so further calls keep giving 18 and leave the entry untouched.
  if (search.next >= search.found.size()) return kDosNoMoreFiles;
  entry = search.found[search.next++];
  return kOk;
}

int get_current_drive() { return dos_state().current.drive - 'A'; }

void set_current_drive(int drive) {
  DosState& state = dos_state();
  if (state.drives.mapped(drive)) state.current.drive = static_cast<char>('A' + drive);
}

ErrorCode get_current_dir(int drive, std::string& dir) {
  DosState& state = dos_state();
  const int index = drive == 0 ? state.current.drive - 'A' : drive - 1;
  if (!state.drives.mapped(index)) return kDosInvalidDrive;
  // The braces build a two-character string such as "C:"; the stored directory supplies the rest
  // from its backslash on.
  dir = std::string{static_cast<char>('A' + index), ':'} + state.current.dirs[static_cast<std::size_t>(index)];
  return kOk;
}

ErrorCode change_dir(std::string_view path) {
  DosState& state = dos_state();
  // Checked ahead of the path lookup so that an unmapped drive gives 15 and not a path error.
  if (path.size() >= 2 && path[1] == ':' && !state.drives.mapped(drive_index(path[0]))) return kDosInvalidDrive;
  std::string host_dir;
  std::string dos_dir;
  const ErrorCode error = resolve_dos_directory(state, path, host_dir, dos_dir);
  if (error != kOk) return error;
  if (access(host_dir.c_str(), X_OK) != 0) return kDosAccessDenied;
  // State changes only after the last check, so a failed call leaves drive and directory as they
  // were. "C:\DIR" is stored as "\DIR" in the slot for C.
  state.current.drive = dos_dir[0];
  state.current.dirs[static_cast<std::size_t>(dos_dir[0] - 'A')] = dos_dir.substr(2);
  return kOk;
}

ErrorCode make_dir(std::string_view path) {
  ResolvedPath resolved;
  const ErrorCode error = resolve_dos_path(dos_state(), path, resolved);
  if (error != kOk) return error;
  if (resolved.exists) return kDosAccessDenied;
  for (char c : resolved.name) {
    if (is_invalid_name_char(c)) return kDosPathNotFound;
  }
  if (mkdir(resolved.host_path.c_str(), 0777) != 0) {
    // The name itself is known to be absent, so ENOENT here means the parent is missing.
    return errno == ENOENT ? kDosPathNotFound : dos_error_from_errno(errno, HostAccess::kWrite);
  }
  return kOk;
}

ErrorCode remove_dir(std::string_view path) {
  DosState& state = dos_state();
  ResolvedPath resolved;
  const ErrorCode error = resolve_dos_path(state, path, resolved);
  if (error != kOk) return error;
  if (!resolved.exists || !resolved.is_directory) return kDosPathNotFound;
  if (resolved.dos_path.size() <= 3) return kDosAccessDenied;
  std::string dos_dir = resolved.dos_path;
  // get_current_dir gives a subdirectory without a closing backslash, so one is removed before the
  // comparison. The drive asked is the path's own, not the current one: 'C' becomes 3.
  if (dos_dir.back() == '\\') dos_dir.pop_back();
  std::string current;
  if (get_current_dir(dos_dir[0] - 'A' + 1, current) == kOk && current == dos_dir) {
    return kDosCannotRemoveCurrentDir;
  }
  if (rmdir(resolved.host_path.c_str()) != 0) return dos_error_from_errno(errno, HostAccess::kWrite);
  return kOk;
}

int logical_drive_count() {
  const DriveMap& drives = dos_state().drives;
  int count = 5;  // DOS's LASTDRIVE default is E:
  for (int drive = 0; drive < 26; ++drive) {
    if (drives.mapped(drive)) count = std::max(count, drive + 1);
  }
  return count;
}

bool drive_exists(char letter) {
  // The low five bits number the letters in either case, so 'C' and 'c' both give 3 and then index
  // 2.
  const int drive = (static_cast<unsigned char>(letter) & 0x1F) - 1;
  if (drive < 0 || drive > 25) return false;
  set_current_drive(drive);
  return dos_state().drives.mapped(drive);
}

namespace {

constexpr long long kLargestDosDisk = 65535ll * 32768ll;

long long disk_bytes(int drive, bool free) {
  DosState& state = dos_state();
  const int index = drive == 0 ? state.current.drive - 'A' : drive - 1;
  if (!state.drives.mapped(index)) return -1;
  struct statvfs info {};
  if (statvfs(state.drives.roots[static_cast<std::size_t>(index)].c_str(), &info) != 0) return -1;
  // Free space is what ordinary users may fill, without blocks reserved for root. With 4096-byte
  // units, 1000000 blocks are 4096000000 bytes and are cut to kLargestDosDisk.
  const unsigned long long blocks = free ? info.f_bavail : info.f_blocks;
  const unsigned long long bytes = blocks * info.f_frsize;
  return bytes > static_cast<unsigned long long>(kLargestDosDisk) ? kLargestDosDisk : static_cast<long long>(bytes);
}

}  // namespace

long long disk_free(int drive) { return disk_bytes(drive, true); }
long long disk_size(int drive) { return disk_bytes(drive, false); }

std::string full_path(std::string_view path) {
  return is_exact_host_path(path) ? std::string(path) : expand_path(path, dos_state().current);
}

}  // namespace tavo
