/*
 * Carries out the DOS file calls on host descriptors through the handle table in dos_state().
 * Opening and creating recognise a device or resolve a path, fill an OpenFile and copy it into a
 * free slot; later calls find the slot by its number. A file being replaced is normally written
 * under a temporary name and takes the old one's place in dos_close, provided that no write
 * failed. A file from dos_create_new has its final name from the start and is unlinked again on
 * failure. Both therefore need dos_close or dos_discard to reach a definite end.
 */
#include "platform/dos/dos_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/dos/dos_directory.h"
#include "platform/dos/dos_error.h"
#include "platform/dos/dos_name.h"
#include "platform/dos/dos_state.h"
#include "platform/dos/host_error.h"
#include "platform/dos/host_file_name.h"
#include "platform/dos/host_lookup.h"
#include "platform/dos/host_output.h"
#include "platform/dos/write_failure.h"
#include "platform/termination_signal.h"
#include "platform/ports/printer_port.h"

namespace tavo {

namespace {

// One int carries the device: LPT1 to LPT4 are 0 to 3 and -1 means no device, so these numbers
// stay clear of both. open_device takes a number it doesn't list as a printer.
constexpr int kNulDevice = 100;
constexpr int kConDevice = 101;
constexpr int kAuxDevice = 102;
constexpr int kStreamDevice = 103;  // "-" named exactly: stdin / stdout

// The drive a file lies on; a file named exactly counts as drive C:.
int drive_of(const ResolvedPath& resolved) {
  // Drives count from A = 0, so "D:\X" gives 3.
  return is_exact_host_path(resolved.dos_path) ? 2 : resolved.dos_path[0] - 'A';
}

// Null stands for a number out of range as well as for a closed slot, so callers need one test.
// The pointer leads into the shared table, and changes through it are lasting.
OpenFile* handle_entry(DosHandle handle) {
  if (handle < 0 || handle >= kDosHandleCount) return nullptr;
  OpenFile& entry = dos_state().handles[static_cast<std::size_t>(handle)];
  return entry.kind == HandleKind::kClosed ? nullptr : &entry;
}

// Takes the lowest free slot from 5 up, as 0 to 4 are the standard handles. When the table is full
// the descriptor in `file` still belongs to the caller, who has to close it.
[[nodiscard]] ErrorCode take_handle(const OpenFile& file, DosHandle& handle) {
  DosState& state = dos_state();
  for (int i = 5; i < kDosHandleCount; ++i) {
    if (state.handles[static_cast<std::size_t>(i)].kind == HandleKind::kClosed) {
      state.handles[static_cast<std::size_t>(i)] = file;
      handle = i;
      return kOk;
    }
  }
  return kDosTooManyOpenFiles;
}

[[nodiscard]] ErrorCode open_device(int device, DosOpenMode mode, DosHandle& handle) {
  OpenFile file;
  file.can_read = mode != DosOpenMode::kWrite;
  file.can_write = mode != DosOpenMode::kRead;
  switch (device) {
    case kNulDevice: file.kind = HandleKind::kNul; break;
    case kConDevice:
      file.kind = HandleKind::kConsole;
      // Writing and read-write both get descriptor 1. dos_get_device_info later tells input from
      // output by this number.
      file.fd = mode == DosOpenMode::kRead ? 0 : 1;
      break;
    case kAuxDevice: file.kind = HandleKind::kAux; break;
    case kStreamDevice:
      file.kind = HandleKind::kStream;
      file.fd = mode == DosOpenMode::kRead ? 0 : 1;
      break;
    default:
      file.kind = HandleKind::kPrinter;
      file.device = device;
      break;
  }
  return take_handle(file, handle);
}

// The flag belongs to the device, not to the handle, so a change through one handle shows in the
// others on the same device. Files and streams would fall to the console's flag; the callers sort
// those kinds out before they ask.
bool& raw_flag(const OpenFile& file) {
  DosState& state = dos_state();
  switch (file.kind) {
    case HandleKind::kPrinter: {
      const int device = printer_device(file.device);
      return printer_ports().ports[static_cast<std::size_t>(device < 0 ? 0 : device)].raw;
    }
    case HandleKind::kNul: return state.nul_raw;
    case HandleKind::kAux: return state.aux_raw;
    default: return state.console_raw;
  }
}

// Applied where a new name would come into being, not to names that exist on the host already.
bool refused_name(const std::string& name) {
  for (char c : name) {
    if (is_invalid_name_char(c)) return true;
  }
  return name.empty();
}

// Devices, FIFOs and the like are never renamed or erased: their names
// stand for something other than data.
bool renamed_or_erased(const std::string& host_path) {
  const OutputKind kind = find_output_target(host_path).kind;
  return kind == OutputKind::kRegularFile || kind == OutputKind::kDirectory;
}

}  // namespace

int dos_device_of(std::string_view path) {
  if (is_exact_host_path(path)) return is_standard_stream(path) ? kStreamDevice : -1;
  // Just the name part counts, in upper case, so "nul" is the device as well.
  const SplitPath split = split_path(path);
  const std::string name = dos_upper(split.name);
  if (name == "NUL") return kNulDevice;
  if (name == "CON") return kConDevice;
  if (name == "AUX" || name == "COM1") return kAuxDevice;
  if (name == "PRN") return kPrnDevice;
  // "LPT1" gives 0 and "LPT4" gives 3; "LPT5" is an ordinary file name.
  if (name.size() == 4 && name.compare(0, 3, "LPT") == 0 && name[3] >= '1' && name[3] <= '4') return name[3] - '1';
  return -1;
}

ErrorCode dos_open(std::string_view path, DosOpenMode mode, DosHandle& handle, DosWait wait) {
  handle = -1;
  // The mode may be a number cast to the enum, so its range is checked here.
  if (static_cast<int>(mode) < 0 || static_cast<int>(mode) > 2) return kDosInvalidAccessCode;
  // Devices are sorted out before any path lookup, so these names work whatever directory they are
  // given with.
  const int device = dos_device_of(path);
  if (device >= 0) return open_device(device, mode, handle);
  ResolvedPath resolved;
  const ErrorCode error = resolve_dos_path(dos_state(), path, resolved);
  if (error != kOk) return error;
  if (!resolved.exists) return kDosFileNotFound;
  if (resolved.is_directory) return kDosAccessDenied;
  const int flags = mode == DosOpenMode::kRead ? O_RDONLY : mode == DosOpenMode::kWrite ? O_WRONLY : O_RDWR;
  // A FIFO is opened without waiting for its other end (read alone it is
  // an empty file, written alone it is not ready), unless the reader waits
  // for its writer.
  const bool fifo = find_output_target(resolved.host_path).fifo;
  // Opening for writing or read-write doesn't wait, whatever `wait` says. With nobody reading the
  // FIFO, a write-only open then fails at once with ENXIO, which is reported as 152.
  const bool no_wait = fifo && (wait == DosWait::kNever || mode != DosOpenMode::kRead);
  int fd = -1;
  for (;;) {
    // O_CLOEXEC keeps the descriptor out of programs started by dos_exec, and O_NOCTTY keeps a
    // terminal opened by name from becoming the controlling one.
    fd = ::open(resolved.host_path.c_str(), flags | O_CLOEXEC | O_NOCTTY | (no_wait ? O_NONBLOCK : 0));
    if (fd >= 0 || errno != EINTR) break;
    // A wait for a FIFO's writer can last without end. Other signals just restart it, but a
    // pending termination has to get out of the loop.
    if (termination_pending()) return kDosDriveNotReady;
  }
  if (fd < 0) return dos_error_from_errno(errno);
  // Non-blocking mode was needed for the opening alone; left on, later reads and writes would fail
  // with EAGAIN instead of waiting.
  if (no_wait) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  OpenFile file;
  file.kind = HandleKind::kFile;
  file.fd = fd;
  file.can_read = mode != DosOpenMode::kWrite;
  file.can_write = mode != DosOpenMode::kRead;
  file.drive = drive_of(resolved);
  const ErrorCode taken = take_handle(file, handle);
  // Without a slot nothing else would ever close this descriptor.
  if (taken != kOk) ::close(fd);
  return taken;
}

ErrorCode dos_create(std::string_view path, DosHandle& handle, DosBackup backup) {
  handle = -1;
  const int device = dos_device_of(path);
  if (device >= 0) return open_device(device, DosOpenMode::kReadWrite, handle);
  ResolvedPath resolved;
  const ErrorCode error = resolve_dos_path(dos_state(), path, resolved);
  if (error != kOk) return error;
  if (resolved.is_directory) return kDosAccessDenied;
  // The name check is for names yet to be made: an existing file or a link without a target may
  // have a host name that DOS would refuse, and an exact host path isn't held to DOS rules.
  if (!resolved.exists && !resolved.dangling_link && !is_exact_host_path(path) && refused_name(resolved.name)) {
    return kDosPathNotFound;
  }
  const HostOutputTarget target = find_output_target(resolved.host_path);
  if (const ErrorCode refused = output_refusal(target.kind); refused != kOk) return refused;
  OpenFile file;
  file.kind = HandleKind::kFile;
  file.can_write = true;
  file.drive = drive_of(resolved);
  if (target.kind == OutputKind::kStream) {
    // Devices and FIFOs are written as they are, without a backup.
    if (const ErrorCode e = open_output_stream(target, file.fd); e != kOk) return e;
  } else {
    // A replacement needs rights to the directory, not to the old file, so without this test a
    // read-only file would be replaced.
    if (target.kind == OutputKind::kRegularFile && access(target.path.c_str(), W_OK) != 0) return kDosAccessDenied;
    file.can_read = true;
    // From here the writes go to the temporary file, and the old contents stay untouched until
    // dos_close commits.
    const ErrorCode e = open_replacement(target, file.temp_path, file.fd);
    if (e == kOk) {
      file.replace_path = target.path;
      file.keep_backup = backup == DosBackup::kKeep;
    } else {
      // A directory that takes no new file: a writable file in it is
      // still overwritten in place, as long as no backup is wanted.
      if (target.kind != OutputKind::kRegularFile || backup == DosBackup::kKeep) return e;
      // O_TRUNC drops the old contents at once, so on this way a later failure can't bring them
      // back.
      file.fd = ::open(target.path.c_str(), O_RDWR | O_TRUNC | O_CLOEXEC | O_NOCTTY);
      if (file.fd < 0) return dos_error_from_errno(errno, HostAccess::kWrite);
    }
  }
  const ErrorCode taken = take_handle(file, handle);
  // With no slot to own them, the descriptor and the temporary file have to go here.
  if (taken != kOk) {
    ::close(file.fd);
    drop_replacement(file.temp_path);
  }
  return taken;
}

ErrorCode dos_create_new(std::string_view path, DosHandle& handle) {
  handle = -1;
  if (dos_device_of(path) >= 0) return kDosAccessDenied;
  ResolvedPath resolved;
  const ErrorCode error = resolve_dos_path(dos_state(), path, resolved);
  if (error != kOk) return error;
  // A link without a target counts as a taken name too, although nothing can be opened through it.
  if (resolved.exists || resolved.dangling_link) return kDosFileExists;
  if (!is_exact_host_path(path) && refused_name(resolved.name)) return kDosPathNotFound;
  OpenFile file;
  file.kind = HandleKind::kFile;
  file.can_read = file.can_write = true;
  file.drive = drive_of(resolved);
  // O_EXCL makes the test and the creation one step: a name taken since the lookup above fails
  // with EEXIST and gives 80, and no foreign file is opened.
  file.fd = ::open(resolved.host_path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600);
  if (file.fd < 0) return errno == EEXIST ? kDosFileExists : dos_error_from_errno(errno, HostAccess::kWrite);
  // The umask may take rights away, never add them: the mode is set once more.
  ::fchmod(file.fd, 0600);
  // Marks the file as unfinished: dos_close unlinks it after an error, and dos_discard does so in
  // any case.
  file.created_path = resolved.host_path;
  const ErrorCode taken = take_handle(file, handle);
  if (taken != kOk) {
    ::close(file.fd);
    ::unlink(file.created_path.c_str());
  }
  return taken;
}

ErrorCode dos_close(DosHandle handle) {
  OpenFile* file = handle_entry(handle);
  if (file == nullptr) return kDosInvalidHandle;
  ErrorCode result = kOk;
  if (file->kind == HandleKind::kFile) {
    // The close comes first because the host may report a late write failure only here, and that
    // must still stop the commit below.
    if (::close(file->fd) != 0) result = dos_error_from_errno(errno, HostAccess::kWrite);
    if (!file->created_path.empty()) {
      // A new file that is not complete is no file at all.
      if (result == kOk) result = file->write_error;
      // write_error holds the first failed write, so the file goes even when the program ignored
      // the result of dos_write.
      if (result != kOk) ::unlink(file->created_path.c_str());
    }
    if (!file->temp_path.empty()) {
      // Only a complete file takes the place of the old one.
      if (result == kOk) result = file->write_error;
      if (result == kOk) {
        result = commit_replacement(file->temp_path, file->replace_path, file->keep_backup);
      } else {
        drop_replacement(file->temp_path);
      }
    }
  }
  // The standard handles come back to their devices; others are free again.
  if (handle >= 5) *file = OpenFile{};
  return result;
}

// Gives up a file under construction: the temporary or newly created file is removed, and a file
// due for replacement keeps its old contents. A handle with neither path, such as one from
// dos_open, is simply closed and keeps what was written.
ErrorCode dos_discard(DosHandle handle) {
  OpenFile* file = handle_entry(handle);
  if (file == nullptr) return kDosInvalidHandle;
  if (file->kind == HandleKind::kFile && (!file->temp_path.empty() || !file->created_path.empty())) {
    ::close(file->fd);
    drop_replacement(file->temp_path);
    if (!file->created_path.empty()) ::unlink(file->created_path.c_str());
    *file = OpenFile{};
    return kOk;
  }
  return dos_close(handle);
}

void dos_discard_unfinished_files() {
  // Starts at 5 because take_handle puts no file lower. dos_discard empties slots but the table
  // keeps its size, so the loop can go on.
  for (DosHandle h = 5; h < kDosHandleCount; ++h) {
    const OpenFile* file = handle_entry(h);
    if (file == nullptr || file->kind != HandleKind::kFile) continue;
    if (!file->temp_path.empty() || !file->created_path.empty()) (void)dos_discard(h);  // always 0 here
  }
}

ErrorCode dos_read(DosHandle handle, void* buffer, std::size_t size, std::size_t& count) {
  count = 0;
  OpenFile* file = handle_entry(handle);
  if (file == nullptr) return kDosInvalidHandle;
  if (!file->can_read) return kDosAccessDenied;
  switch (file->kind) {
    case HandleKind::kFile:
    case HandleKind::kStream:
    case HandleKind::kConsole: {
      for (;;) {
        // One read is passed on as it comes: fewer bytes than asked for are no error, and a count
        // of 0 with kOk means the end of the input. A caller that needs the full size has to call
        // again.
        const ssize_t n = ::read(file->fd, buffer, size);
        if (n >= 0) {
          count = static_cast<std::size_t>(n);
          return kOk;
        }
        if (errno != EINTR) return dos_error_from_errno(errno, HostAccess::kRead);
        // Without this test a read from a silent terminal or FIFO would start again after the
        // signal and hold up the termination.
        if (termination_pending()) return kDosReadFault;
      }
    }
    default: return kOk;  // devices without input are at their end
  }
}

ErrorCode dos_write(DosHandle handle, const void* data, std::size_t size, std::size_t& count) {
  count = 0;
  OpenFile* file = handle_entry(handle);
  if (file == nullptr) return kDosInvalidHandle;
  if (!file->can_write) return kDosAccessDenied;
  const char* bytes = static_cast<const char*>(data);
  // A device that isn't raw takes text up to byte 26 (Ctrl-Z). For "AB", 26, "C" the size becomes
  // 2; the call returns kOk with a count of 2, so the caller can see that it stopped early.
  if (file->kind != HandleKind::kFile && file->kind != HandleKind::kStream && !raw_flag(*file)) {
    const void* stop = std::memchr(bytes, 26, size);
    if (stop != nullptr) size = static_cast<std::size_t>(static_cast<const char*>(stop) - bytes);
  }
  switch (file->kind) {
    case HandleKind::kNul:
    case HandleKind::kAux: count = size; return kOk;
    case HandleKind::kPrinter: return printer_device_write(file->device, bytes, size, count);
    case HandleKind::kFile:
    case HandleKind::kStream:
    case HandleKind::kConsole: {
      int failure = 0;
      // For a file, take_write may allow less than `size` and set `failure`. The allowed part is
      // still written, and the failure is reported after it.
      const std::size_t allowed = file->kind == HandleKind::kFile ? take_write(size, failure) : size;
      while (count < allowed) {
        // The host may take part of the data, so each round goes on at bytes + count. On an error
        // `count` tells how much was written before it.
        const ssize_t n = ::write(file->fd, bytes + count, allowed - count);
        if (n < 0) {
          if (errno == EINTR) continue;
          failure = errno;
          break;
        }
        count += static_cast<std::size_t>(n);
      }
      file->written = true;
      if (failure == 0) return kOk;
      const ErrorCode error = dos_error_from_errno(failure, HostAccess::kWrite);
      // The first error is kept and later ones don't replace it; dos_close reads it to decide
      // whether the file is complete.
      if (file->write_error == kOk) file->write_error = error;
      return error;
    }
    case HandleKind::kClosed: break;
  }
  return kDosInvalidHandle;
}

ErrorCode dos_seek(DosHandle handle, long long offset, DosSeekOrigin origin, std::uint32_t& position) {
  position = 0;
  OpenFile* file = handle_entry(handle);
  if (file == nullptr) return kDosInvalidHandle;
  // Devices have no position: the call succeeds and reports 0.
  if (file->kind != HandleKind::kFile) return kOk;
  const int whence = origin == DosSeekOrigin::kStart ? SEEK_SET : origin == DosSeekOrigin::kCurrent ? SEEK_CUR : SEEK_END;
  const off_t current = lseek(file->fd, 0, SEEK_CUR);
  // Finding the end moves the file pointer, which is why `current` was saved first. With 100 bytes
  // and the origin at the end, offset -10 gives 90, while -101 gives -1 and is refused, with the
  // pointer put back.
  const off_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? current : lseek(file->fd, 0, SEEK_END);
  if (base + offset < 0 || base + offset > 0xFFFFFFFFll) {
    lseek(file->fd, current, SEEK_SET);
    return kDosInvalidFunction;
  }
  const off_t result = lseek(file->fd, static_cast<off_t>(base + offset), SEEK_SET);
  if (result < 0) return dos_error_from_errno(errno);
  position = static_cast<std::uint32_t>(result);
  return kOk;
}

ErrorCode dos_file_size(DosHandle handle, std::uint32_t& size) {
  size = 0;
  OpenFile* file = handle_entry(handle);
  if (file == nullptr) return kDosInvalidHandle;
  if (file->kind != HandleKind::kFile) return kOk;
  struct stat info {};
  if (fstat(file->fd, &info) != 0) return dos_error_from_errno(errno);
  // DOS sizes have 32 bits, so a file of 5000000000 bytes is reported as 4294967295.
  size = static_cast<std::uint32_t>(info.st_size > 0xFFFFFFFFll ? 0xFFFFFFFFll : info.st_size);
  return kOk;
}

ErrorCode dos_get_device_info(DosHandle handle, std::uint16_t& info) {
  info = 0;
  OpenFile* file = handle_entry(handle);
  if (file == nullptr) return kDosInvalidHandle;
  if (file->kind == HandleKind::kFile) {
    // The low five bits hold the drive, 2 for C:. The "not written" bit is set until the first
    // dos_write call reaches the host loop, even if that write fails.
    info = static_cast<std::uint16_t>(file->drive & 0x1F);
    if (!file->written) info |= kFileNotWritten;
    return kOk;
  }
  info = kDeviceIsCharacter | kDeviceNotEof;
  if (file->kind == HandleKind::kNul) info |= kDeviceIsNul;
  if (file->kind == HandleKind::kConsole || file->kind == HandleKind::kStream) {
    info |= file->fd == 0 ? kDeviceIsStdin : kDeviceIsStdout;
  }
  // A stream always reports raw, in line with dos_write, which doesn't stop at byte 26 there.
  // Testing the kind first also keeps raw_flag from answering with the console's flag.
  if (file->kind == HandleKind::kStream || raw_flag(*file)) info |= kDeviceRaw;
  return kOk;
}

ErrorCode dos_set_device_info(DosHandle handle, std::uint16_t info) {
  OpenFile* file = handle_entry(handle);
  if (file == nullptr) return kDosInvalidHandle;
  // The high byte has to be zero, so 0x0120 is refused. Of the low byte just the raw bit is used.
  if (file->kind == HandleKind::kFile || file->kind == HandleKind::kStream || (info & 0xFF00) != 0) {
    return kDosInvalidFunction;
  }
  raw_flag(*file) = (info & kDeviceRaw) != 0;
  return kOk;
}

ErrorCode dos_rename(std::string_view old_path, std::string_view new_path) {
  DosState& state = dos_state();
  ResolvedPath from;
  ResolvedPath to;
  ErrorCode error = resolve_dos_path(state, old_path, from);
  if (error != kOk) return error;
  if (!from.exists) return kDosFileNotFound;
  error = resolve_dos_path(state, new_path, to);
  if (error != kOk) return error;
  if (!renamed_or_erased(from.host_path)) return kDosAccessDenied;
  // The drive letters are compared, so a move from C: to D: gives 17 even if both lie on one host
  // file system.
  if (from.dos_path[0] != to.dos_path[0]) return kDosNotSameDevice;
  // The host's rename() would silently replace an existing target, where DOS refuses.
  if (to.exists) return kDosAccessDenied;
  if (!is_exact_host_path(new_path) && refused_name(to.name)) return kDosPathNotFound;
  if (::rename(from.host_path.c_str(), to.host_path.c_str()) != 0) return dos_error_from_errno(errno, HostAccess::kWrite);
  return kOk;
}

ErrorCode dos_erase(std::string_view path) {
  ResolvedPath resolved;
  const ErrorCode error = resolve_dos_path(dos_state(), path, resolved);
  if (error != kOk) return error;
  if (!resolved.exists) return kDosFileNotFound;
  if (resolved.is_directory || !renamed_or_erased(resolved.host_path)) return kDosAccessDenied;
  // unlink() asks for rights to the directory alone; this test makes a read-only file refuse to be
  // erased, as under DOS.
  if (access(resolved.host_path.c_str(), W_OK) != 0) return kDosAccessDenied;
  if (::unlink(resolved.host_path.c_str()) != 0) return dos_error_from_errno(errno, HostAccess::kWrite);
  return kOk;
}

bool dos_file_exists(std::string_view path) {
  ResolvedPath resolved;
  return resolve_dos_path(dos_state(), path, resolved) == kOk && resolved.exists && !resolved.is_directory;
}

bool dos_is_stream(std::string_view path) {
  ResolvedPath resolved;
  return resolve_dos_path(dos_state(), path, resolved) == kOk && resolved.exists &&
         find_output_target(resolved.host_path).kind == OutputKind::kStream;
}

ErrorCode dos_get_attributes(std::string_view path, std::uint8_t& attributes) {
  attributes = 0;
  ResolvedPath resolved;
  const ErrorCode error = resolve_dos_path(dos_state(), path, resolved);
  if (error != kOk) return error;
  if (!resolved.exists) return kDosFileNotFound;
  if (resolved.is_directory) {
    attributes = kAttrDirectory;
  } else {
    attributes = kAttrArchive;
    // Read-only follows from what this process may do, not from the mode bits alone.
    if (access(resolved.host_path.c_str(), W_OK) != 0) attributes |= kAttrReadOnly;
  }
  const std::size_t slash = resolved.host_path.rfind('/');
  // The last part of the host path decides: "/home/.profile" is hidden. A path that ends in "/"
  // has no last part and is not.
  if (slash != std::string::npos && slash + 1 < resolved.host_path.size() && resolved.host_path[slash + 1] == '.') {
    attributes |= kAttrHidden;
  }
  return kOk;
}

DosFileStamp dos_file_stamp(std::string_view path) {
  DosFileStamp stamp;
  ResolvedPath resolved;
  if (resolve_dos_path(dos_state(), path, resolved) != kOk || !resolved.exists) return stamp;
  struct stat info {};
  // Anything but a regular file leaves the stamp as it was made, without `exists`.
  if (stat(resolved.host_path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return stamp;
  stamp.exists = true;
  // Device and inode together identify the file itself, so a replacement of the same size and time
  // still gives another stamp as long as both files exist.
  stamp.device = static_cast<std::uint64_t>(info.st_dev);
  stamp.inode = static_cast<std::uint64_t>(info.st_ino);
  stamp.size = static_cast<std::uint64_t>(info.st_size);
  // Seconds and nanoseconds become one number: 2 s and 5 ns give 2000000005.
  stamp.modified_ns = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
  return stamp;
}

ErrorCode dos_host_path(std::string_view path, std::string& host_path) {
  ResolvedPath resolved;
  const ErrorCode error = resolve_dos_path(dos_state(), path, resolved);
  if (error != kOk) return error;
  // The path is filled in even when the result is kDosFileNotFound, so a caller can learn where a
  // new file would lie. After a failed lookup `host_path` keeps its old value.
  host_path = resolved.host_path;
  return resolved.exists ? kOk : kDosFileNotFound;
}

}  // namespace tavo
