/*
 * Checks the doubly linked lists of text lines and their reading from and writing to files. The
 * first fixture restores the default heap budget around each test; the second adds a scratch
 * directory and helpers that read and write raw bytes. List tests look at length limits, links and
 * behaviour when memory runs out. File tests put exact bytes on disk, run the reader or writer and
 * compare the joined lines or the resulting bytes.
 */
#include "model/text_lines.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "model/text_file.h"
#include "platform/heap_budget.h"

namespace tavo {
namespace {

TextLineList lines_of(std::initializer_list<const char*> texts) {
  TextLineList list;
  for (const char* t : texts) EXPECT_TRUE(append_line(list, t));
  return list;
}

class TextLines : public ::testing::Test {
 protected:
  void SetUp() override { heap_budget().reset(HeapBudget::kDefaultLimit); }
  // Resets the limit as well as any injected failure, since one file test shrinks the budget.
  void TearDown() override { heap_budget().reset(HeapBudget::kDefaultLimit); }
};

TEST_F(TextLines, LinesKeepAtMost254Characters) {
  TextLineList list;
  ASSERT_TRUE(set_single_line(std::string(255, 'x'), list));
  // Line numbers start at 1. The 255th character is dropped silently and the call still succeeds.
  EXPECT_EQ(get_line(list, 1), std::string(254, 'x'));
  ASSERT_TRUE(append_line(list, std::string(254, 'y')));
  EXPECT_EQ(get_line(list, 2).size(), 254u);
}

TEST_F(TextLines, GetLineOutsideTheListIsEmpty) {
  TextLineList list = lines_of({"a", "b"});
  EXPECT_EQ(line_count(list), 2);
  EXPECT_EQ(get_line(list, 0), "");
  EXPECT_EQ(get_line(list, 3), "");
  EXPECT_EQ(get_line(TextLineList(), 1), "");
  EXPECT_EQ(line_count(TextLineList()), 0);
}

TEST_F(TextLines, DuplicateIsIndependentAndLinksBothWays) {
  TextLineList list = lines_of({"eins", "zwei", "drei"});
  TextLineList copy;
  ASSERT_TRUE(duplicate_lines(list, copy));
  // The source is freed first, so the copy can be read only if it owns its lines.
  free_lines(list);
  EXPECT_EQ(join_lines(copy), "eins\nzwei\ndrei");
  EXPECT_EQ(copy.first->next->next->previous->previous, copy.first);
}

TEST_F(TextLines, FailedAllocationsChangeNothingAndLeakNothing) {
  TextLineList list = lines_of({"a", "b"});
  const std::size_t used = heap_budget().used_bytes();
  heap_budget().fail_after(0);
  EXPECT_FALSE(append_line(list, "c"));
  // A failed replacement must keep the old lines, which means the new line has to be obtained
  // before the old ones are released.
  EXPECT_FALSE(set_single_line("x", list));
  // Lets one allocation through and fails the next, so the duplicate breaks off after its first
  // line and has to give that line back.
  heap_budget().fail_after(1);
  TextLineList copy = lines_of({});
  EXPECT_FALSE(duplicate_lines(list, copy));
  heap_budget().fail_after(-1);
  EXPECT_EQ(join_lines(list), "a\nb");
  EXPECT_TRUE(copy.empty());
  EXPECT_EQ(heap_budget().used_bytes(), used);
  free_lines(list);
  EXPECT_EQ(heap_budget().used_bytes(), used - used);
}

TEST_F(TextLines, InsertAndDeleteKeepTheLinks) {
  TextLineList list = lines_of({"a", "c"});
  TextLine* at = list.first;
  // The position is passed by reference and moves to the inserted line, so repeated inserts would
  // keep their order.
  insert_line_after(list, at, make_line("b"));
  EXPECT_EQ(at->text(), "b");
  TextLine* front = nullptr;
  // A null position means the front of the list.
  insert_line_after(list, front, make_line("0"));
  EXPECT_EQ(join_lines(list), "0\na\nb\nc");
  EXPECT_FALSE(delete_nth_line(list, list.first, 5));
  // The count starts at 1 with the given line: from "0" the third is "b". With four lines in the
  // list, 5 is refused above.
  EXPECT_TRUE(delete_nth_line(list, list.first, 3));  // "b"
  TextLine* first = list.first;
  delete_line(list, first);
  // Deleting the first line sets the caller's pointer to null, and the line after it becomes the
  // head with no predecessor.
  EXPECT_EQ(first, nullptr);
  EXPECT_EQ(join_lines(list), "a\nc");
  EXPECT_EQ(list.first->previous, nullptr);
  EXPECT_EQ(list.first->next->previous, list.first);
}

class TextFiles : public TextLines {
 protected:
  void SetUp() override {
    TextLines::SetUp();
    // The process id keeps test programs that run at the same time out of each other's directory.
    dir_ = std::filesystem::temp_directory_path() / ("TAVOTL" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    std::filesystem::remove_all(dir_);
    TextLines::TearDown();
  }
  std::string path(const char* name) const { return (dir_ / name).string(); }
  void put(const char* name, const std::string& bytes) const {
    // Binary mode keeps the line ends as given. The temporary stream closes at the end of the
    // statement, so the bytes are on disk before the reader opens the file.
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
  }
  std::string get(const char* name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::filesystem::path dir_;
};

TEST_F(TextFiles, ReadsDosLineEndsAndStopsAtCharacter26) {
  // CR LF, a lone CR and a lone LF each end a line. The literal is split after \x1a because the
  // letters d and a would otherwise be read as more hex digits.
  put("A.TXT", "eins\r\nzwei\rdrei\nvier\r\n\r\n\tf\xfcnf\x1a" "danach\r\n");
  TextLineList list;
  ASSERT_TRUE(read_text_file(path("A.TXT"), list));
  EXPECT_EQ(join_lines(list, "|"), "eins|zwei|drei|vier||\tf\xfcnf");
}

TEST_F(TextFiles, LongLinesAreCutAndTheRestSkipped) {
  put("L.TXT", std::string(300, 'x') + "\r\nnext\r\n");
  TextLineList list;
  ASSERT_TRUE(read_text_file(path("L.TXT"), list));
  // The 46 characters past the limit are skipped up to the line end, not carried over into a
  // second line.
  EXPECT_EQ(line_count(list), 2);
  EXPECT_EQ(get_line(list, 1).size(), 254u);
  EXPECT_EQ(get_line(list, 2), "next");
}

TEST_F(TextFiles, EmptyAndMissingFiles) {
  put("E.TXT", "");
  TextLineList list;
  EXPECT_TRUE(read_text_file(path("E.TXT"), list));
  EXPECT_TRUE(list.empty());
  EXPECT_FALSE(read_text_file(path("NONE.TXT"), list));
}

TEST_F(TextFiles, ShortMemoryEndsTheListQuietly) {
  std::string many;
  for (int i = 0; i < 200; ++i) many += "line\r\n";
  put("M.TXT", many);
  heap_budget().reset(heap_budget().used_bytes() + 3000);
  TextLineList list;
  // Running short of memory still counts as success: the list simply ends early, with the reading
  // reserve left free to within 64 bytes.
  ASSERT_TRUE(read_text_file(path("M.TXT"), list));
  EXPECT_GT(line_count(list), 0);
  EXPECT_LT(line_count(list), 200);
  EXPECT_GE(heap_budget().free_bytes() + 64, kReadReserveBytes);
}

TEST_F(TextFiles, WritingMakesABackupOfTheOldFile) {
  TextLineList list = lines_of({"neu", "\tzwei"});
  ASSERT_TRUE(write_text_file(path("B.TXT"), list));
  EXPECT_EQ(get("B.TXT"), "neu\r\n\tzwei\r\n");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "B.BAK"));
  TextLineList empty;
  // An empty list gives a file of zero bytes, and the earlier content moves to the .BAK file.
  ASSERT_TRUE(write_text_file(path("B.TXT"), empty));
  EXPECT_EQ(get("B.TXT"), "");
  EXPECT_EQ(get("B.BAK"), "neu\r\n\tzwei\r\n");
}

}  // namespace
}  // namespace tavo
