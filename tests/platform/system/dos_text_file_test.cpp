/*
 * Checks how DOS text files are split into lines and written back through the platform's reader
 * and writer. Reading covers the kinds of line end, the end mark and overlong lines; writing
 * covers the backup, the replacement on close and a failing device.
 */
#include <gtest/gtest.h>

#include "platform/dos/dos_error.h"
#include "platform/dos/dos_file.h"
#include "platform/dos/dos_text_file.h"
#include "temp_tree.h"

namespace tavo {
namespace {

using testing::TempTree;

std::vector<std::string> read_lines(const char* path, std::size_t max = 255) {
  DosTextReader reader;
  std::vector<std::string> lines;
  // A failed open returns a marker line, so it cannot be mistaken for an empty file.
  if (reader.open(path) != kOk) return {"<open failed>"};
  while (!reader.at_end()) {
    std::string line;
    EXPECT_EQ(reader.read_line(line, max), kOk);
    lines.push_back(line);
  }
  return lines;
}

TEST(DosTextFile, LineEndsAndTheEndMark) {
  TempTree tree;
  struct Case {
    std::string contents;
    std::vector<std::string> lines;
  } cases[] = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\rb", {"a", "b"}},               // CR alone
      {"a\nb\n", {"a", "b"}},             // LF alone also ends a line
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"a\r\nb\x1A" "c\r\n", {"a", "b"}},  // 26 ends the file
      {"\x1A" "ab", {}},
      {"", {}},
  };
  for (const Case& c : cases) {
    tree.file("t.txt", c.contents);
    EXPECT_EQ(read_lines("D:\\T.TXT"), c.lines) << c.contents;
  }
}

TEST(DosTextFile, LongLinesAreCutAndTheRestSkipped) {
  TempTree tree;
  tree.file("long.txt", std::string(300, 'x') + "\r\nnext\r\n" + std::string(5000, 'y'));
  // The first line loses 45 characters. The last has no line end and still counts as one line, not
  // as twenty pieces of 255.
  const std::vector<std::string> lines = read_lines("D:\\LONG.TXT");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], std::string(255, 'x'));
  EXPECT_EQ(lines[1], "next");
  EXPECT_EQ(lines[2], std::string(255, 'y'));
}

TEST(DosTextFile, WritesCrLfAndKeepsABackup) {
  TempTree tree;
  tree.file("PLAN.SMD", "old\r\n");
  tree.file("PLAN.BAK", "older\r\n");
  DosTextWriter writer;
  ASSERT_EQ(writer.create("D:\\PLAN.SMD", DosBackup::kKeep), kOk);
  writer.write_line("eins");
  writer.write_line("zwei");
  EXPECT_EQ(tree.read("PLAN.SMD"), "old\r\n");  // in place only once complete
  EXPECT_EQ(writer.close(), kOk);
  EXPECT_EQ(tree.read("PLAN.SMD"), "eins\r\nzwei\r\n");
  // The former file has become the backup, and the older backup is gone.
  EXPECT_EQ(tree.read("PLAN.BAK"), "old\r\n");
  // No backup for a new file, and a .BAK file is not backed up onto itself.
  ASSERT_EQ(writer.create("D:\\NEW.SMD", DosBackup::kKeep), kOk);
  EXPECT_EQ(writer.close(), kOk);
  EXPECT_FALSE(std::filesystem::exists(tree.host("NEW.BAK")));
  ASSERT_EQ(writer.create("D:\\PLAN.BAK", DosBackup::kKeep), kOk);
  writer.write_line("neu");
  EXPECT_EQ(writer.close(), kOk);
  EXPECT_EQ(tree.read("PLAN.BAK"), "neu\r\n");
  // PLAN.SMD, PLAN.BAK and NEW.SMD: no temporary file of the writer may be left.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tree.root()), {}), 3);
}

TEST(DosTextFile, WriteFailureIsReported) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  TempTree tree;
  DriveMap drives;
  // Index 5 is drive F:, so F:\FULL reaches /dev/full, where each write fails as on a full disk.
  drives.roots[5] = "/dev";
  reset_dos_state(drives, "F:\\");
  DosTextWriter writer;
  ASSERT_EQ(writer.create("F:\\FULL"), kOk);
  writer.write_line("x");
  // The error shows on close, so a caller has to check its result even if it ignores the single
  // lines.
  EXPECT_EQ(writer.close(), kDosDiskWriteError);
  DosTextReader reader;
  EXPECT_EQ(reader.open("F:\\MISSING"), kDosFileNotFound);
  std::string line;
  // After the failed open the reader stays closed, and reading reports that instead of an empty
  // line.
  EXPECT_EQ(reader.read_line(line), kDosFileNotOpenForInput);
}

}  // namespace
}  // namespace tavo
