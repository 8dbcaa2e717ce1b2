/*
 * Reads and writes DOS text through C streams opened in binary mode, so line ends are handled here
 * and not by the host library. The reader refills a 64 KB block whenever peek or read_line reaches
 * its end, and a line may span several blocks. The writer collects lines and passes them on in
 * blocks; it keeps its first error and ignores later output, so callers can check once, at close.
 * The functions at the end work out names and make backups.
 */
#include "model/dos_text.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

#include "model/strings.h"
#include "platform/dos/host_error.h"

namespace tavo {

bool DosTextReader::open(const std::string& path) {
  close();
  error_ = kOk;
  file_ = std::fopen(path.c_str(), "rb");
  if (file_ == nullptr) {
    error_ = dos_error_from_errno(errno, HostAccess::kRead);
    return false;
  }
  // A directory opens on POSIX but cannot be read as a file.
  struct stat info {};
  if (fstat(fileno(file_), &info) != 0 || S_ISDIR(info.st_mode)) {
    // close leaves error_ alone, but the code must be set here because fstat may have succeeded.
    close();
    error_ = kDosAccessDenied;
    return false;
  }
  position_ = filled_ = 0;
  ended_ = false;
  return true;
}

void DosTextReader::close() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
  ended_ = true;
}

void DosTextReader::fill() {
  if (ended_ || file_ == nullptr) {
    ended_ = true;
    return;
  }
  filled_ = std::fread(buffer_, 1, sizeof buffer_, file_);
  position_ = 0;
  if (filled_ == 0) ended_ = true;
}

int DosTextReader::peek() {
  if (position_ >= filled_) fill();
  if (ended_) return -1;
  // The cast keeps byte 255 apart from -1, which means the end.
  return static_cast<unsigned char>(buffer_[position_]);
}

bool DosTextReader::at_end() {
  int c = peek();
  // The mark is not consumed, but ended_ makes each later peek return -1, so nothing behind it is
  // read.
  if (c == 26) ended_ = true;
  return c < 0 || c == 26;
}

bool DosTextReader::read_line(std::string& line, std::size_t max_length) {
  line.clear();
  if (at_end()) return false;
  for (;;) {
    if (position_ >= filled_) {
      fill();
      // Text before the end of the file counts as a line even without a line end.
      if (ended_) return true;
    }
    // Scan the buffered bytes for the next line end or end-of-file mark.
    const char* start = buffer_ + position_;
    const char* stop = buffer_ + filled_;
    const char* p = start;
    while (p < stop && *p != '\r' && *p != '\n' && *p != 26) ++p;
    // With a limit of 255 and 250 characters already collected, 5 more fit. The position still
    // moves over the whole run, which skips the excess.
    std::size_t room = max_length > line.size() ? max_length - line.size() : 0;
    std::size_t run = static_cast<std::size_t>(p - start);
    line.append(start, run < room ? run : room);
    position_ += run;
    // The block ended inside the line; the next round refills it and appends to the same line.
    if (p == stop) continue;
    if (*p == 26) {
      ended_ = true;
      return true;
    }
    ++position_;
    // When the CR was the last byte of the block, peek loads the next one, so a CR LF split
    // between blocks still counts as one line end.
    if (*p == '\r' && peek() == '\n') ++position_;
    return true;
  }
}

bool DosTextWriter::create(const std::string& path) {
  close();
  error_ = kOk;
  pending_.clear();
  file_ = std::fopen(path.c_str(), "wb");
  if (file_ == nullptr) {
    error_ = dos_error_from_errno(errno, HostAccess::kWrite);
    return false;
  }
  return true;
}

void DosTextWriter::flush() {
  if (file_ == nullptr || pending_.empty()) return;
  if (error_ == kOk && std::fwrite(pending_.data(), 1, pending_.size(), file_) != pending_.size()) {
    error_ = dos_error_from_errno(errno, HostAccess::kWrite);
  }
  // Cleared after a failure too; the bytes are dropped and error_ records the loss.
  pending_.clear();
}

void DosTextWriter::write_raw(std::string_view bytes) {
  if (file_ == nullptr || error_ != kOk) return;
  pending_ += bytes;
  if (pending_.size() >= (1u << 16)) flush();
}

void DosTextWriter::write_line(std::string_view line) {
  if (file_ == nullptr || error_ != kOk) return;
  pending_ += line;
  pending_ += "\r\n";
  if (pending_.size() >= (1u << 16)) flush();
}

ErrorCode DosTextWriter::close() {
  // Closing again returns the stored result of the last file.
  if (file_ == nullptr) return error_;
  // Lines still pending are written now, so a full disk may show only at this point.
  flush();
  if (std::fclose(file_) != 0 && error_ == kOk) error_ = dos_error_from_errno(errno, HostAccess::kWrite);
  file_ = nullptr;
  return error_;
}

bool file_exists(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

namespace {

// The position after the last directory separator.
std::size_t name_start(const std::string& path) {
  std::size_t slash = path.find_last_of("/\\:");
  return slash == std::string::npos ? 0 : slash + 1;
}

}  // namespace

std::string file_name_part(const std::string& path) { return path.substr(name_start(path)); }

std::string backup_name(const std::string& path) {
  std::size_t start = name_start(path);
  std::size_t dot = path.rfind('.');
  // A dot in a directory name is no extension: D.X/PROG becomes D.X/PROG.BAK.
  if (dot != std::string::npos && dot < start) dot = std::string::npos;
  std::string base = dot == std::string::npos ? path : path.substr(0, dot);
  return base + ".BAK";
}

ErrorCode rename_to_backup(const std::string& path) {
  const std::string backup = backup_name(path);
  // Without this check the remove below would delete the file itself. Upper case makes x.bak match
  // as well.
  if (upper_case(backup) == upper_case(path)) return kOk;
  std::remove(backup.c_str());
  if (std::rename(path.c_str(), backup.c_str()) != 0) return dos_error_from_errno(errno, HostAccess::kWrite);
  return kOk;
}

}  // namespace tavo
