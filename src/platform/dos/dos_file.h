#pragma once
// DOS file handles (INT 21h style): files, and the character devices NUL,
// CON, AUX, PRN and LPT1-LPT4, which DOS finds by name in any directory.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/error_code.h"

namespace tavo {

using DosHandle = int;

enum class DosOpenMode { kRead = 0, kWrite = 1, kReadWrite = 2 };
enum class DosSeekOrigin { kStart = 0, kCurrent = 1, kEnd = 2 };

// Device information bits (IOCTL 4400h).
inline constexpr std::uint16_t kDeviceIsCharacter = 0x0080;
inline constexpr std::uint16_t kDeviceRaw = 0x0020;
inline constexpr std::uint16_t kDeviceNotEof = 0x0040;
inline constexpr std::uint16_t kDeviceIsNul = 0x0004;
inline constexpr std::uint16_t kDeviceIsStdout = 0x0002;
inline constexpr std::uint16_t kDeviceIsStdin = 0x0001;
inline constexpr std::uint16_t kFileNotWritten = 0x0040;

// The device a name stands for ("LPT1", "prn.txt", "C:\X\NUL"); -1 for a file.
// Printers give their device number (ports/printer_port.h); NUL, CON and AUX
// give 100, 101 and 102.
int dos_device_of(std::string_view path);

// How an open for reading meets a FIFO. A file the program looks up on its
// own never waits: without a writer the FIFO is an empty file. A file the
// user named is read as `cat` reads it: the open waits for the writer (152
// when a termination signal ends the wait).
enum class DosWait { kNever, kForWriter };

// Open an existing file or device: 2 not found, 3 path not found, 4 no free
// handle, 5 a directory or no permission, 12 a bad mode.
[[nodiscard]] ErrorCode dos_open(std::string_view path, DosOpenMode mode, DosHandle& handle, DosWait wait = DosWait::kNever);
// Create or overwrite (read/write); a new file gets its name in upper case,
// an existing one keeps its host name. A file is written beside its target
// and takes its place only when closed after every write worked (with
// kKeep the old file becomes its backup then, see host_output.h); until
// then the old file stays as it was. Symbolic links are followed; a
// character device or FIFO is written as it is (152 for a FIFO without a
// reader). 3 also for a name DOS refuses or a dangling link, 5 for a
// directory, a read-only file or any other kind of target.
enum class DosBackup { kNone, kKeep };
[[nodiscard]] ErrorCode dos_create(std::string_view path, DosHandle& handle, DosBackup backup = DosBackup::kNone);
// Create new file (function 5Bh): a file that did not exist, made without
// following a symbolic link, readable and writable by its owner alone; 80
// when the name is taken (by anything, a dangling link too). It is written
// in place; closed after a failed write, or discarded, it is removed again.
[[nodiscard]] ErrorCode dos_create_new(std::string_view path, DosHandle& handle);
// Closing a created file puts it in place: the first write error of the
// file, or the error of putting it there, and then nothing has changed.
[[nodiscard]] ErrorCode dos_close(DosHandle handle);
// Closes a created file without putting it in place (an incomplete output).
[[nodiscard]] ErrorCode dos_discard(DosHandle handle);
// Discards every file still being written, for a program that ends at once:
// the old files stay, no replacement or half-made new file is left.
void dos_discard_unfinished_files();

// Read/write at most `size` bytes. `count` says how many moved; reading at
// the end gives count 0 and no error; a read interrupted by a termination
// signal gives 161. A cooked (not raw) character device
// takes bytes only up to the first character 26; in raw mode all pass.
[[nodiscard]] ErrorCode dos_read(DosHandle handle, void* buffer, std::size_t size, std::size_t& count);
[[nodiscard]] ErrorCode dos_write(DosHandle handle, const void* data, std::size_t size, std::size_t& count);
// Moves the file pointer; a position below 0 is refused with 1 (DOS says 25
// only on devices). Devices stay at 0.
[[nodiscard]] ErrorCode dos_seek(DosHandle handle, long long offset, DosSeekOrigin origin, std::uint32_t& position);
[[nodiscard]] ErrorCode dos_file_size(DosHandle handle, std::uint32_t& size);

// IOCTL 4400h / 4401h. Setting needs a character device (1 otherwise) and
// only the low byte counts; the raw bit is kept by the device itself, so a
// later open of the same device is raw too.
[[nodiscard]] ErrorCode dos_get_device_info(DosHandle handle, std::uint16_t& info);
[[nodiscard]] ErrorCode dos_set_device_info(DosHandle handle, std::uint16_t info);

// Rename (17 across drives, 5 when the new name exists or the old one is a
// device or FIFO), erase (2 missing, 5 read-only, a directory or a device), existence of a file (not a directory), and
// the attribute byte (as the directory search has it).
[[nodiscard]] ErrorCode dos_rename(std::string_view old_path, std::string_view new_path);
[[nodiscard]] ErrorCode dos_erase(std::string_view path);
bool dos_file_exists(std::string_view path);
// A character device or FIFO behind the path: written as it is, with no
// question and no backup.
bool dos_is_stream(std::string_view path);
[[nodiscard]] ErrorCode dos_get_attributes(std::string_view path, std::uint8_t& attributes);

// What tells one version of a file from the next: the host file it is (a
// file replaced by another has another), its size and modification time.
struct DosFileStamp {
  bool exists = false;
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::uint64_t size = 0;
  std::int64_t modified_ns = 0;
  bool operator==(const DosFileStamp&) const = default;
};
// The stamp of the file a DOS path names now (links followed); a missing
// file, a directory or a device has none (exists false).
DosFileStamp dos_file_stamp(std::string_view path);

// The host path behind a DOS path (for the few edges that hand a path to the
// host, such as exec); 3 when not resolvable, 2 when it does not exist.
[[nodiscard]] ErrorCode dos_host_path(std::string_view path, std::string& host_path);

}  // namespace tavo
