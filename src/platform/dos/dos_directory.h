#pragma once
// Directories, drives and the directory search, with DOS's results.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/error_code.h"

namespace tavo {

inline constexpr std::uint8_t kAttrReadOnly = 0x01;
inline constexpr std::uint8_t kAttrHidden = 0x02;
inline constexpr std::uint8_t kAttrSystem = 0x04;
inline constexpr std::uint8_t kAttrVolumeId = 0x08;
inline constexpr std::uint8_t kAttrDirectory = 0x10;
inline constexpr std::uint8_t kAttrArchive = 0x20;
inline constexpr std::uint8_t kAttrAnyFile = 0x3F;

// One entry found by the directory search (the SearchRec of Turbo Pascal).
struct DosSearchEntry {
  std::string name;          // 8.3 name or alias, upper case, CP437
  std::uint8_t attr = 0;
  std::uint32_t time = 0;    // packed DOS date (high word) and time (low word)
  std::uint32_t size = 0;
};

struct DosSearch {
  std::vector<DosSearchEntry> found;
  std::size_t next = 0;
};

// Starts a search for "DIR\MASK" (mask with * and ?). Files that are hidden,
// system or directories come only when their bits are in `attributes`;
// exactly kAttrVolumeId asks for the volume label. A directory other than the
// root also gives "." and "..". Host names starting with "." are hidden,
// unwritable files read-only, every file has the archive bit. Errors: 3 path
// not found (also an unmapped drive or a path over 80 characters), 5 an
// unreadable directory, 18 no (more) matching entries.
[[nodiscard]] ErrorCode find_first(std::string_view path_mask, std::uint8_t attributes, DosSearch& search, DosSearchEntry& entry);
[[nodiscard]] ErrorCode find_next(DosSearch& search, DosSearchEntry& entry);

// Packs a host time as DOS does (1980-01-01 for anything earlier).
std::uint32_t dos_pack_time(long long unix_seconds);

// Current drive (0 = A) and directory ("C:\" or "C:\DIR\SUB").
int get_current_drive();
// Selects a drive (DOS function 0Eh); an unmapped letter changes nothing.
void set_current_drive(int drive);
// The current directory of a drive (0 = current, 1 = A, ...); 15 when the drive is not mapped.
[[nodiscard]] ErrorCode get_current_dir(int drive, std::string& dir);
// ChDir; with a drive letter it also makes that drive current. 15 for an
// unmapped drive, 3 when the directory is missing.
[[nodiscard]] ErrorCode change_dir(std::string_view path);
// MkDir: 3 when the parent is missing, 5 when the name exists.
[[nodiscard]] ErrorCode make_dir(std::string_view path);
// RmDir: 3 missing, 5 not empty or the root, 16 the current directory.
[[nodiscard]] ErrorCode remove_dir(std::string_view path);

// Number of the last drive + 1 (DOS function 0Eh's answer) and whether a drive letter is there.
int logical_drive_count();
bool drive_exists(char letter);

// DiskFree / DiskSize (0 = current, 1 = A, ...): -1 for an unmapped drive.
// DOS counts at most 65535 clusters of 32 KB, so both stop at 2147450880.
long long disk_free(int drive);
long long disk_size(int drive);

// The full DOS path of a path, against the current drive and directory.
std::string full_path(std::string_view path);

}  // namespace tavo
