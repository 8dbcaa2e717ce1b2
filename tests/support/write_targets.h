#pragma once
// The kinds of target a writer meets, made in a scratch directory, and the
// check of the directory after the writer ran: a regular file, a symbolic
// link (to a file in a subdirectory), a dangling link, a directory, a FIFO
// with and without a reader, and a private character device (mknod, the
// numbers of the null device; skipped where the host refuses it).
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace tavo::test {

enum class TargetKind { kRegular, kSymlink, kDanglingLink, kDirectory, kFifoWithReader, kFifoWithoutReader, kDevice };

std::string target_kind_name(TargetKind kind);

// Every kind, in a fixed order, for tables of cases.
inline constexpr TargetKind kAllTargetKinds[] = {TargetKind::kRegular,        TargetKind::kSymlink,
                                                 TargetKind::kDanglingLink,   TargetKind::kDirectory,
                                                 TargetKind::kFifoWithReader, TargetKind::kFifoWithoutReader,
                                                 TargetKind::kDevice};

// True for the kinds a writer must write (regular file, link, FIFO with a
// reader, device); the others it must refuse.
bool target_is_writable(TargetKind kind);

class WriteTarget {
 public:
  // Makes `name` in `dir` as `kind`. A regular file (and a link's file)
  // holds `old_content`.
  WriteTarget(std::filesystem::path dir, std::string name, TargetKind kind, std::string old_content = "old\r\n");
  ~WriteTarget();
  WriteTarget(const WriteTarget&) = delete;
  WriteTarget& operator=(const WriteTarget&) = delete;

  // Files of the directory that the program changes anyway (its script,
  // the sound log, screenshots): left out of the check.
  void ignore(std::vector<std::string> names);

  // Empty when the target was made; else why not (the test skips).
  const std::string& skip_reason() const { return skip_reason_; }
  TargetKind kind() const { return kind_; }
  std::filesystem::path path() const { return dir_ / name_; }

  // After the writer ran: the checks of the directory. `wrote` is what the
  // writer reported; `backup_name` the name its backup gets beside the
  // written file ("" when the writer keeps none). Returns what went into
  // the target (the file, or what the FIFO's reader got).
  std::string expect_after(bool wrote, const std::string& backup_name = "");

 private:
  std::map<std::string, std::string> snapshot() const;
  void stop_reader();

  std::filesystem::path dir_;
  std::string name_;
  TargetKind kind_;
  std::string old_content_;
  std::string skip_reason_;
  std::map<std::string, std::string> before_;
  std::vector<std::string> ignored_;
  int reader_fd_ = -1;
  std::atomic<bool> stop_{false};
  std::thread reader_;
  std::string received_;
};

}  // namespace tavo::test
