/*
 * Writes font files built in memory to a temporary directory and reads them back, checking the
 * error code, the state left in the VectorFont and the bytes charged to the heap budget. The lower
 * tests go through read_font_file, and one covers load_vector_font with its hooks and the text
 * factor. A VectorFont remembers the name it was read from, so the order of reads into one object
 * matters: the same name is not read again while its font is loaded. The heap budget is shared
 * state, which the fixture resets around each test.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "font_builder.h"
#include "render/fonts/font_errors.h"
#include "render/fonts/font_file.h"
#include "render/fonts/text_measure.h"

namespace tavo {
namespace {

using test::build_chr;
using test::simple_font;
using test::TestFont;

class FontFile : public ::testing::Test {
 protected:
  void SetUp() override {
    heap_budget().reset(HeapBudget::kDefaultLimit);
    // Process id and test name keep tests that run at the same time out of each other's files.
    // Paths over 80 characters are refused by the reader, so a very long test name or a deep
    // temporary directory would make good fonts fail to open.
    dir_ = std::filesystem::temp_directory_path() /
           ("tavo_fonts_" + std::to_string(::getpid()) + "_" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(dir_);
  }
  // Runs even when an ASSERT has ended the test early, so a lowered limit or a planned failure
  // does not reach the next test.
  void TearDown() override {
    std::filesystem::remove_all(dir_);
    heap_budget().reset(HeapBudget::kDefaultLimit);
  }
  std::string write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    const std::string path = (dir_ / name).string();
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before its path is returned. An existing file is overwritten, which the tests use to damage
    // a font already loaded.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    return path;
  }
  std::filesystem::path dir_;
};

// Takes the bytes by value, so the caller's good file stays whole and calls can be nested to
// change two bytes. The offset must lie inside the data.
std::vector<std::uint8_t> with_byte(std::vector<std::uint8_t> b, std::size_t at, std::uint8_t v) {
  b[at] = v;
  return b;
}

// Where the builder puts H for a marker at the default offset 20.
constexpr std::size_t kH = 21 + 12;

TEST_F(FontFile, DamagedAndBoundaryFilesGiveTheirCodes) {
  TestFont at127 = simple_font();
  at127.marker_at = 127;
  TestFont at128 = simple_font();
  at128.marker_at = 128;
  TestFont exact = simple_font();
  // The builder pads before it works out the data size, so the header still agrees with the file
  // and the length limit alone decides.
  exact.pad_to = 30000;
  TestFont over = simple_font();
  over.pad_to = 30001;
  TestFont never_ends = simple_font(3);
  std::vector<std::uint8_t> endless = build_chr(never_ends);
  endless.resize(endless.size() - 2);  // the last glyph loses its end command
  // The data size in the header, low byte first, has to follow the cut. Left as it was, it would
  // no longer match the file, and the case would not get as far as the strokes.
  endless[21 + 6] = static_cast<std::uint8_t>((endless.size() - kH) & 0xFF);
  endless[21 + 7] = static_cast<std::uint8_t>((endless.size() - kH) >> 8);
  const std::vector<std::uint8_t> good = build_chr(simple_font());

  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    ErrorCode expected;
  };
  // The good file has 70 characters, so its tables take 16 + 3 * 70 = 226 bytes and its data 642.
  // A count of 250 would need 766 bytes of tables. 0x7F as the high byte of the stroke offset
  // points past 32000, and 0x70 in the first character's offset gives 28672, both far outside the
  // data.
  const Case cases[] = {
      {"marker at 127", build_chr(at127), kOk},
      {"marker at 128", build_chr(at128), kFontNoMarker},
      {"exactly 30000 bytes", build_chr(exact), kOk},
      {"30001 bytes", build_chr(over), kFontTooLarge},
      {"empty file", {}, kFontNoMarker},
      {"only the marker", {0x1A}, kFontBadHeader},
      {"data size one short", with_byte(good, 21 + 6, static_cast<std::uint8_t>(good[21 + 6] - 1)), kFontSizeMismatch},
      {"header offset past the end", with_byte(with_byte(good, 21, 0xF0), 22, 0x7F), kFontSizeMismatch},
      {"no characters", with_byte(good, kH + 1, 0), kFontBadHeader},
      {"count beyond the tables", with_byte(good, kH + 1, 250), kFontBadHeader},
      {"stroke data outside", with_byte(good, kH + 6, 0x7F), kFontBadHeader},
      {"character offset outside", with_byte(good, kH + 17, 0x70), kFontBadStrokes},
      {"character never ends", endless, kFontBadStrokes},
  };
  for (const Case& c : cases) {
    // Needs to be a new object for each case: all of them share the name F.CHR, and a font still
    // loaded under that name would be kept without reading the file.
    VectorFont font;
    EXPECT_EQ(read_font_file(font, write("F.CHR", c.bytes)), c.expected) << c.what;
    EXPECT_EQ(font.loaded, c.expected == kOk) << c.what;
    if (c.expected != kOk) {
      EXPECT_EQ(font.memory.bytes(), 0u) << c.what;
    }
  }
}

TEST_F(FontFile, MissingFileOrDirectoryCannotBeOpened) {
  VectorFont font;
  EXPECT_EQ(read_font_file(font, (dir_ / "NONE.CHR").string()), kFontCannotOpen);
  // On Linux a directory can be opened for reading and fails only when it is read, so it is
  // checked apart from the missing file.
  EXPECT_EQ(read_font_file(font, dir_.string()), kFontCannotOpen);
  EXPECT_FALSE(font.loaded);
}

TEST_F(FontFile, LoadedFontIsKeptWithoutReadingAgain) {
  const std::string path = write("A.CHR", build_chr(simple_font()));
  VectorFont font;
  ASSERT_EQ(read_font_file(font, path), kOk);
  EXPECT_EQ(font.file_name, path);
  write("A.CHR", {1, 2, 3});  // damaged now: a fresh read would fail
  EXPECT_EQ(read_font_file(font, path), kOk);
  EXPECT_TRUE(font.loaded);
  const std::string other = write("B.CHR", {1, 2, 3});
  // Another name forces a read, and its failure also drops the font that was loaded before.
  EXPECT_EQ(read_font_file(font, other), kFontNoMarker);
  EXPECT_FALSE(font.loaded);
  EXPECT_EQ(read_font_file(font, path), kFontNoMarker);  // read again, since none is loaded
}

TEST_F(FontFile, FailedLoadLeavesNoFontToMeasure) {
  VectorFont font;
  ASSERT_EQ(read_font_file(font, write("A.CHR", build_chr(simple_font()))), kOk);
  TextSizeState size;
  EXPECT_GT(text_width(size, font, "AB"), 0);
  EXPECT_EQ(read_font_file(font, (dir_ / "NONE.CHR").string()), kFontCannotOpen);
  EXPECT_EQ(text_width(size, font, "AB"), 0);
}

// The advance widths follow the font read last into the same object, and
// are gone once a read fails.
TEST_F(FontFile, WidthsFollowTheFontReadInPlace) {
  VectorFont font;
  ASSERT_EQ(read_font_file(font, write("A.CHR", build_chr(simple_font()))), kOk);
  EXPECT_EQ(advance_width(font, 'A'), 10);
  EXPECT_EQ(advance_width(font, 200), 4);  // outside the font: the first character's width
  TestFont wide = simple_font();
  wide.glyphs[0].width = 7;
  // Glyph 0 is code 32, so 'A' sits at index 33. 'B' keeps its width of 11, which makes "AB" 30 +
  // 11 = 41 below.
  wide.glyphs['A' - 32].width = 30;
  ASSERT_EQ(read_font_file(font, write("B.CHR", build_chr(wide))), kOk);
  TextSizeState size;
  size.current_scale = 1.0;
  EXPECT_EQ(advance_width(font, 'A'), 30);
  EXPECT_EQ(advance_width(font, 200), 7);
  EXPECT_EQ(text_width(size, font, "AB"), 41);
  EXPECT_EQ(read_font_file(font, (dir_ / "NONE.CHR").string()), kFontCannotOpen);
  EXPECT_EQ(advance_width(font, 'A'), 0);
  EXPECT_EQ(advance_width(font, 200), 0);
  EXPECT_EQ(fit_text(size, font, "AB", 5).width, 0);
}

TEST_F(FontFile, BlockComesFromTheHeapBudget) {
  const std::vector<std::uint8_t> bytes = build_chr(simple_font());
  const std::string path = write("A.CHR", bytes);
  VectorFont font;
  // One byte less than the file needs. The font is charged with exactly its file size, as the
  // check on used_bytes() shows.
  heap_budget().reset(bytes.size() - 1);
  EXPECT_EQ(read_font_file(font, path), kFontNoMemory);
  heap_budget().reset(bytes.size());
  // The limit would now be enough, so the failure comes from the planned one alone; -1 switches
  // that off again.
  heap_budget().fail_after(0);
  EXPECT_EQ(read_font_file(font, path), kFontNoMemory);
  heap_budget().fail_after(-1);
  ASSERT_EQ(read_font_file(font, path), kOk);
  EXPECT_EQ(heap_budget().used_bytes(), bytes.size());
  unload_font(font);
  EXPECT_EQ(heap_budget().used_bytes(), 0u);
}

TEST_F(FontFile, LoadVectorFontReportsKeepsSizeAndLaysOut) {
  TestFont tall = simple_font();
  tall.top = 40;
  tall.bottom = -9;  // height 50
  TestFont small = simple_font();
  small.top = 20;
  small.bottom = -4;  // height 25
  const std::string tall_path = write("T.CHR", build_chr(tall));
  const std::string small_path = write("S.CHR", build_chr(small));
  std::vector<ErrorCode> reported;
  std::string reported_file;
  int layouts = 0;
  // The hooks write to the locals by reference, so they must not outlive this test.
  const FontLoadHooks hooks{[&](ErrorCode e, const std::string& file) {
                              reported.push_back(e);
                              reported_file = file;
                            },
                            [&] { ++layouts; }};
  VectorFont font;
  double text_factor = 0.3;

  ASSERT_EQ(load_vector_font(font, tall_path, true, text_factor, hooks), kOk);
  EXPECT_DOUBLE_EQ(text_factor, 0.3);  // no font before: nothing to keep
  ASSERT_EQ(load_vector_font(font, small_path, true, text_factor, hooks), kOk);
  // The drawn height is kept: 50 * 0.3 = 15 with the tall font needs 15 / 25 = 0.6 with the small
  // one. Heights count both end rows, 40 + 9 + 1 = 50.
  EXPECT_DOUBLE_EQ(text_factor, 0.6);
  ASSERT_EQ(load_vector_font(font, tall_path, false, text_factor, hooks), kOk);
  // With false the factor stays as it is, so the text doubles in height from 15 to 30.
  EXPECT_DOUBLE_EQ(text_factor, 0.6);
  EXPECT_EQ(layouts, 3);
  EXPECT_TRUE(reported.empty());

  EXPECT_EQ(load_vector_font(font, (dir_ / "NONE.CHR").string(), true, text_factor, hooks), kFontCannotOpen);
  EXPECT_EQ(reported, std::vector<ErrorCode>{kFontCannotOpen});
  EXPECT_EQ(reported_file, (dir_ / "NONE.CHR").string());
  // Still three: a failed load is reported once but lays nothing out and leaves the factor alone.
  EXPECT_EQ(layouts, 3);
  EXPECT_DOUBLE_EQ(text_factor, 0.6);
}

TEST_F(FontFile, PathsAreDosPaths) {
  write("sans.chr", build_chr(simple_font()));
  VectorFont font;
  EXPECT_EQ(read_font_file(font, (dir_ / "SANS.CHR").string()), kOk);  // names in any case
  std::string dos = "C:" + (dir_ / "SANS.CHR").string();
  for (char& c : dos) c = c == '/' ? '\\' : c;
  // The spelling differs from the name already loaded, so this is a real read through the drive
  // letter and backslashes, and file_name then keeps the path as it was given.
  EXPECT_EQ(read_font_file(font, dos), kOk);
  EXPECT_EQ(font.file_name, dos);
  // DOS paths end at 80 characters: a longer one is never cut to another file.
  const std::string deep = (dir_ / std::string(90, 'd')).string();
  std::filesystem::create_directories(deep);
  const std::vector<std::uint8_t> bytes = build_chr(simple_font());
  const std::string path = deep + "/A.CHR";
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
  // The file exists and is a good font, so the refusal comes from the length of its path.
  EXPECT_EQ(read_font_file(font, path), kFontCannotOpen);
}

}  // namespace
}  // namespace tavo
