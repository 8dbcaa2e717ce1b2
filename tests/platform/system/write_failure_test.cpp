#include <gtest/gtest.h>

#include <cerrno>

#include "platform/dos/dos_error.h"
#include "platform/dos/dos_file.h"
#include "platform/dos/write_failure.h"
#include "temp_tree.h"

namespace tavo {
namespace {

using testing::TempTree;

// Resets the knob for every test, so none leaks into the next.
class WriteFailureTest : public ::testing::Test {
 protected:
  void TearDown() override { reset_write_failure(); }
};

TEST_F(WriteFailureTest, ParsesTheErrorAndTheByteCount) {
  struct Case {
    const char* text;
    int error;
    std::optional<std::uint64_t> after;
  } cases[] = {
      {"ENOSPC", ENOSPC, std::nullopt},
      {"EROFS", EROFS, std::nullopt},
      {"EACCES:0", EACCES, 0},
      {"ENOSPC:4096", ENOSPC, 4096},
      // Anything else leaves the knob off.
      {"", 0, std::nullopt},
      {"EIO", 0, std::nullopt},
      {"enospc", 0, std::nullopt},
      {"ENOSPC:", 0, std::nullopt},
      {"ENOSPC:12x", 0, std::nullopt},
      {"ENOSPC:-1", 0, std::nullopt},
  };
  for (const Case& c : cases) {
    const WriteFailure failure = parse_write_failure(c.text);
    EXPECT_EQ(failure.error, c.error) << c.text;
    EXPECT_EQ(failure.after_bytes, c.after) << c.text;
  }
}

// Writes `pieces` bytes one write each into a fresh file; the DOS result of
// each write and of closing, and the file afterwards.
struct WriteRun {
  std::vector<ErrorCode> results;
  std::vector<std::size_t> counts;
  ErrorCode closed = kOk;
  bool exists = false;
  std::uintmax_t length = 0;
};

WriteRun write_pieces(TempTree& tree, const std::vector<std::size_t>& pieces) {
  WriteRun run;
  DosHandle handle = -1;
  EXPECT_EQ(dos_create("D:\\OUT.DAT", handle), kOk);
  for (std::size_t size : pieces) {
    const std::string data(size, 'x');
    std::size_t count = 0;
    run.results.push_back(dos_write(handle, data.data(), data.size(), count));
    run.counts.push_back(count);
  }
  run.closed = dos_close(handle);
  run.exists = std::filesystem::exists(tree.host("OUT.DAT"));
  if (run.exists) run.length = std::filesystem::file_size(tree.host("OUT.DAT"));
  return run;
}

TEST_F(WriteFailureTest, FailsEveryWriteOrTheOneThatPassesTheCount) {
  struct Case {
    const char* knob;
    std::vector<ErrorCode> results;
    std::vector<std::size_t> counts;
  } cases[] = {
      {"", {kOk, kOk, kOk}, {10, 10, 10}},
      {"ENOSPC", {kDosDiskWriteError, kDosDiskWriteError, kDosDiskWriteError}, {0, 0, 0}},
      {"EROFS", {kDosWriteProtected, kDosWriteProtected, kDosWriteProtected}, {0, 0, 0}},
      {"EACCES", {kDosAccessDenied, kDosAccessDenied, kDosAccessDenied}, {0, 0, 0}},
      // What fits below N is written, the write that passes it fails, later ones pass.
      {"ENOSPC:15", {kOk, kDosDiskWriteError, kOk}, {10, 5, 10}},
      {"ENOSPC:20", {kOk, kOk, kDosDiskWriteError}, {10, 10, 0}},
      {"EROFS:0", {kDosWriteProtected, kOk, kOk}, {0, 10, 10}},
      {"ENOSPC:30", {kOk, kOk, kOk}, {10, 10, 10}},
  };
  for (const Case& c : cases) {
    TempTree tree;
    reset_write_failure(parse_write_failure(c.knob));
    const WriteRun run = write_pieces(tree, {10, 10, 10});
    EXPECT_EQ(run.results, c.results) << c.knob;
    EXPECT_EQ(run.counts, c.counts) << c.knob;
    // A file with a failed write never takes its place; the close says why.
    ErrorCode first = kOk;
    for (ErrorCode e : c.results) {
      if (first == kOk) first = e;
    }
    EXPECT_EQ(run.closed, first) << c.knob;
    EXPECT_EQ(run.exists, first == kOk) << c.knob;
    if (first == kOk) {
      EXPECT_EQ(run.length, 30u) << c.knob;
    }
  }
}

TEST_F(WriteFailureTest, DevicesAreNotFiles) {
  TempTree tree;
  reset_write_failure(parse_write_failure("ENOSPC"));
  DosHandle handle = -1;
  ASSERT_EQ(dos_create("NUL", handle), kOk);
  std::size_t count = 0;
  EXPECT_EQ(dos_write(handle, "abc", 3, count), kOk);
  EXPECT_EQ(count, 3u);
  EXPECT_EQ(dos_close(handle), kOk);
}

}  // namespace
}  // namespace tavo
