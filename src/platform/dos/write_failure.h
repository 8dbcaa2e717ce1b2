#pragma once
// Write failures on purpose, for tests that run as root (where file modes
// and mounts prove nothing): TAVO_FAIL_WRITE=ENOSPC|EROFS|EACCES[:N].
// Without N every write fails with that error; with N the one write that
// takes the bytes written in total past N fails, after writing what fits
// below N, as a disk that fills up does; later writes pass again.
// The DOS file layer and the command processor's tools ask it before each
// write of file data.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tavo {

struct WriteFailure {
  int error = 0;  // errno to fail with; 0: the knob is off
  std::optional<std::uint64_t> after_bytes;
  std::uint64_t written = 0;  // bytes that passed so far
  bool spent = false;         // the one failure after N bytes happened
};

// The knob from its text; off for anything it does not name.
WriteFailure parse_write_failure(std::string_view text);

// The program's knob, read from the environment at the first use; tests
// set their own with `reset_write_failure`.
WriteFailure& write_failure();
void reset_write_failure(const WriteFailure& failure = {});

// Before writing `size` bytes: how many may pass; `error` is the errno the
// write then fails with (0: all of them pass).
std::size_t take_write(std::size_t size, int& error);

}  // namespace tavo
