#pragma once
// DOS text files: lines end at CR (a LF after it is skipped), a LF alone
// also ends a line, and the character 26 ends the file. Written lines end
// with CR LF.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/dos/dos_file.h"
#include "platform/error_code.h"

namespace tavo {

// What a text reader takes of one file unless its reader says otherwise:
// far more than any definition, INI, help or message file holds, so that an
// endless device or FIFO ends with 107 instead of running forever.
inline constexpr std::uint64_t kTextFileByteLimit = 16u * 1024u * 1024u;

class DosTextReader {
 public:
  DosTextReader() = default;
  DosTextReader(const DosTextReader&) = delete;
  DosTextReader& operator=(const DosTextReader&) = delete;
  ~DosTextReader() { close(); }

  // 0, or the DOS error of opening (2, 3, 5, ...). A FIFO waits for its
  // writer only with DosWait::kForWriter (a file the user named).
  [[nodiscard]] ErrorCode open(std::string_view path, DosWait wait = DosWait::kNever);
  // The most bytes read from the file; past them reading ends with 107.
  void set_byte_limit(std::uint64_t bytes) { byte_limit_ = bytes; }
  // Reads `bytes` as if they were a file; they must outlive the reading.
  void open_memory(std::string_view bytes);
  // True once every line has been read (also after character 26).
  bool at_end();
  // The next line without its end; longer than `max_length` it is cut there
  // and the rest of the line is skipped. 100 on a read error, 107 past the
  // byte limit, 104 when not open.
  [[nodiscard]] ErrorCode read_line(std::string& line, std::size_t max_length = 255);
  // The error that ended the reading (0 at a true end of the file).
  [[nodiscard]] ErrorCode error() const { return error_; }
  void close();

 private:
  // The next byte, or -1 at the end (character 26 counts as the end).
  int peek() {
    if (!ended_ && position_ < filled_ && buffer_[position_] != 26) return static_cast<unsigned char>(buffer_[position_]);
    return refill_and_peek();
  }
  int refill_and_peek();
  void advance() { ++position_; }

  bool is_open() const { return handle_ >= 0 || in_memory_; }

  DosHandle handle_ = -1;
  bool in_memory_ = false;
  std::string_view memory_;  // what is left to read in memory
  char buffer_[16384];
  std::size_t position_ = 0;
  std::size_t filled_ = 0;
  bool ended_ = false;
  ErrorCode error_ = kOk;
  std::uint64_t byte_limit_ = kTextFileByteLimit;
  std::uint64_t bytes_read_ = 0;
};

class DosTextWriter {
 public:
  DosTextWriter() = default;
  DosTextWriter(const DosTextWriter&) = delete;
  DosTextWriter& operator=(const DosTextWriter&) = delete;
  ~DosTextWriter() { (void)close(); }  // an owner that needs the error closes first

  // Creates the file (or a device), as dos_create does; 0 or the DOS error.
  [[nodiscard]] ErrorCode create(std::string_view path, DosBackup backup = DosBackup::kNone);
  // Creates a file that did not exist, as dos_create_new does (80 when the
  // name is taken); one not closed complete is removed again.
  [[nodiscard]] ErrorCode create_new(std::string_view path);
  // Writes into `sink` (appended to) instead of a file, until closed.
  void create_in_memory(std::string& sink);
  // Text as it is / text and CR LF. The first failure stays and later writes
  // do nothing: 101 for a write that did not take every byte.
  // Since close() and error() report the first failure, a writer may write
  // on without looking at each result.
  ErrorCode write(std::string_view text);
  ErrorCode write_line(std::string_view text);
  // Writes out what is buffered and closes; the first error of the file.
  // Only a file written without an error takes the place of the old one.
  [[nodiscard]] ErrorCode close();
  // Closes without putting the file in place: the old one stays.
  void discard();
  [[nodiscard]] ErrorCode error() const { return error_; }

 private:
  [[nodiscard]] ErrorCode flush();

  DosHandle handle_ = -1;
  std::string* memory_ = nullptr;
  std::string buffer_;
  ErrorCode error_ = kOk;
};

}  // namespace tavo
