// The fonts the build generates from the Hershey sets, read back by the reader.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/cp437.h"
#include "render/fonts/draw_text.h"
#include "render/fonts/font_file.h"
#include "render/fonts/text_measure.h"

namespace tavo {
namespace {

using namespace tavo::literals;

const char* const kFonts[] = {"SANS.CHR", "BOLD.CHR", "TRIP.CHR", "GOTH.CHR", "SCRI.CHR", "TSCR.CHR"};

std::string font_path(const char* name) { return std::string(TAVO_BIN_DIR) + "/" + name; }

std::vector<RecordedLine> strokes_of(VectorFont& font, unsigned char code) {
  TextSizeState size;
  RecordingLineSink out;
  draw_text(size, font, out, 0, 0, std::string(1, static_cast<char>(code)), {});
  return out.lines;
}

class GeneratedFont : public ::testing::TestWithParam<const char*> {};

TEST_P(GeneratedFont, LoadsWithTheWholeCodePage) {
  const std::string path = font_path(GetParam());
  ASSERT_TRUE(std::filesystem::exists(path)) << path << " (built by the target tavo_fonts)";
  EXPECT_LE(std::filesystem::file_size(path), 30000u);
  VectorFont font;
  ASSERT_EQ(read_font_file(font, path), kOk);
  EXPECT_EQ(font.first, 32);
  EXPECT_EQ(font.count, 226);  // 32..255 and the two that draw as the first
  EXPECT_GT(font.top, 20);
  EXPECT_LT(font.bottom, -5);
  EXPECT_GT(font.tab_unit, 0);
  for (int c = 33; c < 127; ++c) {
    EXPECT_FALSE(strokes_of(font, static_cast<unsigned char>(c)).empty()) << c;
    EXPECT_GT(advance_width(font, static_cast<unsigned char>(c)), 0) << c;
  }
}

TEST_P(GeneratedFont, GermanLettersHaveTheirOwnGlyphs) {
  VectorFont font;
  ASSERT_EQ(read_font_file(font, font_path(GetParam())), kOk);
  const std::string umlauts = "äöüÄÖÜ"_cp437;
  const std::string bases = "aouAOU";
  for (std::size_t i = 0; i < umlauts.size(); ++i) {
    const auto u = static_cast<unsigned char>(umlauts[i]);
    const auto b = static_cast<unsigned char>(bases[i]);
    const auto with = strokes_of(font, u);
    const auto without = strokes_of(font, b);
    EXPECT_EQ(advance_width(font, u), advance_width(font, b)) << bases[i];
    ASSERT_GT(with.size(), without.size()) << bases[i];
    EXPECT_TRUE(std::equal(without.begin(), without.end(), with.begin())) << bases[i];  // base, then dots
    for (std::size_t k = without.size(); k < with.size(); ++k) {
      EXPECT_LT(std::max(with[k].y1, with[k].y2), 0) << "dots above the baseline";
    }
  }
  const auto sharp_s = static_cast<unsigned char>("ß"_cp437[0]);
  EXPECT_FALSE(strokes_of(font, sharp_s).empty());
  EXPECT_NE(strokes_of(font, sharp_s), strokes_of(font, 'B'));
  EXPECT_GT(advance_width(font, sharp_s), 0);
  TextSizeState size;
  EXPECT_EQ(text_width(size, font, "Größe"_cp437),
            advance_width(font, 'G') + advance_width(font, 'r') +
                advance_width(font, static_cast<unsigned char>("ö"_cp437[0])) + advance_width(font, sharp_s) +
                advance_width(font, 'e'));
}

INSTANTIATE_TEST_SUITE_P(Fonts, GeneratedFont, ::testing::ValuesIn(kFonts),
                         [](const auto& test_info) { return std::string(test_info.param).substr(0, 4); });

}  // namespace
}  // namespace tavo
