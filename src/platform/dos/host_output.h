#pragma once
// Writing host files without losing what was there. A writer meets a new
// file, a regular file (also behind symbolic links), or a stream (a
// character device or a FIFO, written as DOS wrote to NUL and PRN); a
// dangling link, a directory and anything else are refused. A file is
// written as a replacement beside its target and renamed over it only once
// it is complete, with the old file kept as the backup when asked.
#include <string>

#include "platform/error_code.h"

namespace tavo {

enum class OutputKind { kNewFile, kRegularFile, kStream, kDanglingLink, kDirectory, kOther };

struct HostOutputTarget {
  OutputKind kind = OutputKind::kNewFile;
  std::string path;  // what is written: symbolic links followed
  bool fifo = false;
};

// What writing to the host path would meet.
HostOutputTarget find_output_target(const std::string& host_path);

// The error a refused kind is reported with: 3 for a dangling link, 5 for
// a directory or anything else; 0 for the kinds that can be written.
[[nodiscard]] ErrorCode output_refusal(OutputKind kind);

// The backup beside a host file: its base name and ".BAK" in the case of its
// extension (lower.smd -> lower.bak, Prog.Smd -> Prog.Bak). A file that is
// its own backup name (X.BAK) gives an empty string: it is kept as it is.
std::string host_backup_path(const std::string& host_path);

// A stream opened for writing; a FIFO without a reader is refused at once
// (152, not ready) instead of waiting for one.
[[nodiscard]] ErrorCode open_output_stream(const HostOutputTarget& target, int& fd);

// A new, empty replacement file in the target's directory, with the
// target's permissions (or those of a new file).
[[nodiscard]] ErrorCode open_replacement(const HostOutputTarget& target, std::string& temp_path, int& fd);

// Puts the complete replacement in place of `target_path`; with
// `keep_backup` an existing target becomes its backup first. On failure the
// replacement is removed and the target is as it was.
[[nodiscard]] ErrorCode commit_replacement(const std::string& temp_path, const std::string& target_path, bool keep_backup);

// Removes a replacement that is not to be used.
void drop_replacement(const std::string& temp_path);

}  // namespace tavo
