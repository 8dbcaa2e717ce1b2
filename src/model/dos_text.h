#pragma once
// DOS text files as the program reads and writes them: lines end at CR (a LF
// right after it is skipped; a lone LF ends a line too), the character 26
// ends the file, and written lines end with CR LF.
//
// This is the one place that touches host files for text; it moves onto the
// platform's DOS file layer once that offers text files.
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/dos/dos_error.h"
#include "platform/error_code.h"

namespace tavo {

class DosTextReader {
 public:
  DosTextReader() = default;
  DosTextReader(const DosTextReader&) = delete;
  DosTextReader& operator=(const DosTextReader&) = delete;
  ~DosTextReader() { close(); }

  // False (and errno's DOS code in error()) when the file cannot be opened.
  bool open(const std::string& path);
  void close();
  bool is_open() const { return file_ != nullptr; }

  // At the end of the file or at a character 26.
  bool at_end();
  // The next line without its line end, at most `max_length` characters; the
  // rest of a longer line is skipped. False at the end of the file.
  bool read_line(std::string& line, std::size_t max_length = 255);

  ErrorCode error() const { return error_; }

 private:
  int peek();
  void fill();

  std::FILE* file_ = nullptr;
  char buffer_[1 << 16];
  std::size_t position_ = 0;
  std::size_t filled_ = 0;
  bool ended_ = false;
  ErrorCode error_ = kOk;
};

class DosTextWriter {
 public:
  DosTextWriter() = default;
  DosTextWriter(const DosTextWriter&) = delete;
  DosTextWriter& operator=(const DosTextWriter&) = delete;
  ~DosTextWriter() { close(); }

  // Creates (or empties) the file; false with the DOS code in error().
  bool create(const std::string& path);
  // One line followed by CR LF. Does nothing after the first error.
  void write_line(std::string_view line);
  // Raw bytes (the caller adds the CR LF); for writers that build lines in place.
  void write_raw(std::string_view bytes);
  // Flushes and closes; the DOS code of the first error, or 0.
  ErrorCode close();
  bool is_open() const { return file_ != nullptr; }
  ErrorCode error() const { return error_; }

 private:
  void flush();

  std::FILE* file_ = nullptr;
  std::string pending_;
  ErrorCode error_ = kOk;
};

bool file_exists(const std::string& path);
// The file's directory and name with ".BAK" in place of its extension.
std::string backup_name(const std::string& path);
// The file's name and extension, without its directory.
std::string file_name_part(const std::string& path);
// Turns an existing file into its backup: an old backup is deleted first
// (its failure is ignored), then the file is renamed. 0 or the DOS code.
// A file that is its own backup name (X.BAK) is left in place.
ErrorCode rename_to_backup(const std::string& path);

}  // namespace tavo
