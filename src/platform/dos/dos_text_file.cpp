#include "platform/dos/dos_text_file.h"

#include <algorithm>
#include <array>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "platform/dos/dos_error.h"

namespace tavo {

namespace {
constexpr int kEndOfFileMark = 26;
constexpr std::size_t kWriteBuffer = 4096;

// The bytes that end a run of a line's text: CR, LF and the end mark.
constexpr auto kEndsRun = [] {
  std::array<bool, 256> ends{};
  ends['\r'] = ends['\n'] = ends[kEndOfFileMark] = true;
  return ends;
}();
// The first CR, LF or end mark in [at, end), or end: sixteen bytes a step
// where SSE2 is there.
const char* find_run_end(const char* at, const char* end) {
#ifdef __SSE2__
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i lf = _mm_set1_epi8('\n');
  const __m128i mark = _mm_set1_epi8(static_cast<char>(kEndOfFileMark));
  // A step needs sixteen bytes left, so the load never reads past `end`; the plain loop below
  // handles the remainder.
  while (end - at >= 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const __m128i hits = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, cr), _mm_cmpeq_epi8(bytes, lf)),
                                      _mm_cmpeq_epi8(bytes, mark));
    // Bit i of the mask stands for byte i, so the lowest set bit is the first hit: hits at bytes 3
    // and 9 give 0x208, and three trailing zeros.
    if (const int mask = _mm_movemask_epi8(hits); mask != 0) return at + __builtin_ctz(static_cast<unsigned>(mask));
    at += 16;
  }
#endif
  while (at != end && !kEndsRun[static_cast<unsigned char>(*at)]) ++at;
  return at;
}

}  // namespace

ErrorCode DosTextReader::open(std::string_view path, DosWait wait) {
  close();
  ended_ = false;
  error_ = kOk;
  position_ = filled_ = 0;
  bytes_read_ = 0;
  return dos_open(path, DosOpenMode::kRead, handle_, wait);
}

void DosTextReader::open_memory(std::string_view bytes) {
  close();
  ended_ = false;
  error_ = kOk;
  position_ = filled_ = 0;
  bytes_read_ = 0;
  in_memory_ = true;
  memory_ = bytes;
}

int DosTextReader::refill_and_peek() {
  if (ended_) return -1;
  if (position_ == filled_) {
    std::size_t count = 0;
    ErrorCode error = kOk;
    if (in_memory_) {
      count = memory_.copy(buffer_, sizeof buffer_);
      memory_.remove_prefix(count);
    } else {
      error = dos_read(handle_, buffer_, sizeof buffer_, count);
    }
    position_ = 0;
    filled_ = count;
    bytes_read_ += count;
    if (error != kOk) error_ = kDosDiskReadError;
    if (!in_memory_ && bytes_read_ > byte_limit_) {
      error_ = kDosInputTooLong;
      filled_ = 0;
      ended_ = true;
      return -1;
    }
    if (error != kOk || count == 0) {
      ended_ = true;
      return -1;
    }
  }
  const int c = static_cast<unsigned char>(buffer_[position_]);
  if (c == kEndOfFileMark) {
    ended_ = true;
    return -1;
  }
  return c;
}

bool DosTextReader::at_end() { return !is_open() || peek() < 0; }

ErrorCode DosTextReader::read_line(std::string& line, std::size_t max_length) {
  // At the end of the text this returns an empty line and no error, so callers need at_end to tell
  // that from a blank line.
  line.clear();
  if (!is_open()) return kDosFileNotOpenForInput;
  // A run of the buffer up to the line's end at a time; peek refills it.
  while (peek() >= 0) {
    const char* start = buffer_ + position_;
    const char* end = buffer_ + filled_;
    const char* stop = find_run_end(start, end);
    const auto run = static_cast<std::size_t>(stop - start);
    // Text beyond max_length is skipped, not left for the next call: with a limit of 5, "ABCDEFG"
    // gives "ABCDE" and the next call starts on the following line.
    if (line.size() < max_length) line.append(start, std::min(run, max_length - line.size()));
    position_ += run;
    // The buffer ran out before the line did; the next peek refills it and the line goes on.
    if (stop == end) continue;
    if (*stop == kEndOfFileMark) {
      ended_ = true;
      break;
    }
    const char c = *stop;
    advance();
    // peek may refill here, so a CR LF pair split across two buffers still counts as one line end.
    // A lone CR or a lone LF ends a line too.
    if (c == '\r' && peek() == '\n') advance();
    break;
  }
  return error_;
}

void DosTextReader::close() {
  if (handle_ >= 0) (void)dos_close(handle_);  // a file only read: closing loses nothing
  handle_ = -1;
  in_memory_ = false;
  memory_ = {};
}

ErrorCode DosTextWriter::create(std::string_view path, DosBackup backup) {
  (void)close();  // a file still open from before is finished as it stands
  error_ = kOk;
  buffer_.clear();
  return dos_create(path, handle_, backup);
}

ErrorCode DosTextWriter::create_new(std::string_view path) {
  (void)close();  // a file still open from before is finished as it stands
  error_ = kOk;
  buffer_.clear();
  return dos_create_new(path, handle_);
}

void DosTextWriter::create_in_memory(std::string& sink) {
  (void)close();  // a file still open from before is finished as it stands
  error_ = kOk;
  buffer_.clear();
  memory_ = &sink;
}

ErrorCode DosTextWriter::flush() {
  if (handle_ < 0) return error_ == kOk ? kDosFileNotOpenForOutput : error_;
  if (error_ != kOk || buffer_.empty()) {
    buffer_.clear();
    return error_;
  }
  std::size_t count = 0;
  const ErrorCode error = dos_write(handle_, buffer_.data(), buffer_.size(), count);
  if (error != kOk) {
    error_ = error;
  } else if (count != buffer_.size()) {
    // A short write reports no error of its own, so it is turned into one here; otherwise the
    // missing tail would go unnoticed.
    error_ = kDosDiskWriteError;
  }
  buffer_.clear();
  return error_;
}

ErrorCode DosTextWriter::write(std::string_view text) {
  if (memory_ != nullptr) {
    memory_->append(text);
    return kOk;
  }
  if (handle_ < 0) return error_ == kOk ? kDosFileNotOpenForOutput : error_;
  if (error_ != kOk) return error_;
  buffer_.append(text);
  if (buffer_.size() >= kWriteBuffer) (void)flush();  // a failure stays in error_
  return error_;
}

ErrorCode DosTextWriter::write_line(std::string_view text) {
  // The result can be ignored because a failure stays in error_ and the second write returns it.
  write(text);
  return write("\r\n");
}

ErrorCode DosTextWriter::close() {
  if (memory_ != nullptr) {
    memory_ = nullptr;
    return kOk;
  }
  if (handle_ < 0) return error_;
  (void)flush();  // a failure stays in error_
  if (error_ != kOk) {
    discard();
    return error_;
  }
  error_ = dos_close(handle_);
  handle_ = -1;
  return error_;
}

void DosTextWriter::discard() {
  memory_ = nullptr;
  if (handle_ >= 0) (void)dos_discard(handle_);  // the old file stays either way
  handle_ = -1;
  buffer_.clear();
}

}  // namespace tavo
