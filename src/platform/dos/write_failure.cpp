/*
 * Injects write errors for tests from one process-wide WriteFailure. The record is parsed from the
 * environment on first use and can be replaced through reset_write_failure. take_write works on
 * that same record, adding to its byte count and marking the single failure of a byte limit as
 * spent, so its answers depend on the calls before.
 */
#include "platform/dos/write_failure.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>

namespace tavo {

namespace {

int error_named(std::string_view name) {
  if (name == "ENOSPC") return ENOSPC;
  if (name == "EROFS") return EROFS;
  if (name == "EACCES") return EACCES;
  return 0;
}

WriteFailure& stored() {
  static WriteFailure failure = [] {
    const char* text = std::getenv("TAVO_FAIL_WRITE");
    return text == nullptr ? WriteFailure{} : parse_write_failure(text);
  }();
  return failure;
}

}  // namespace

WriteFailure parse_write_failure(std::string_view text) {
  WriteFailure failure;
  const std::size_t colon = text.find(':');
  // Without a colon, find gives npos and substr takes the whole text.
  const int error = error_named(text.substr(0, colon));
  if (error == 0) return failure;
  if (colon != std::string_view::npos) {
    const std::string_view digits = text.substr(colon + 1);
    std::uint64_t bytes = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), bytes);
    // The error is stored last, so a malformed count such as "ENOSPC:5x" leaves the knob off.
    if (digits.empty() || ec != std::errc{} || end != digits.data() + digits.size()) return failure;
    failure.after_bytes = bytes;
  }
  failure.error = error;
  return failure;
}

WriteFailure& write_failure() { return stored(); }

void reset_write_failure(const WriteFailure& failure) { stored() = failure; }

std::size_t take_write(std::size_t size, int& error) {
  WriteFailure& failure = stored();
  error = 0;
  if (failure.error == 0 || failure.spent) {
    failure.written += size;
    return size;
  }
  if (!failure.after_bytes) {
    error = failure.error;
    return 0;
  }
  // With a limit of 10 and 8 written, a write of 5 gets room 2: two bytes pass and the error is
  // set. A write of exactly 2 passes whole.
  const std::uint64_t room = *failure.after_bytes > failure.written ? *failure.after_bytes - failure.written : 0;
  if (size <= room) {
    failure.written += size;
    return size;
  }
  failure.written += room;
  failure.spent = true;
  error = failure.error;
  return static_cast<std::size_t>(room);
}

}  // namespace tavo
