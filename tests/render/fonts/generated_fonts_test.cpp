// The fonts the build generates from the Hershey sets, read back by the reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>

#include "platform/cp437.h"
#include "platform/graphics/font8x8.h"
#include "raster_lines.h"
#include "render/fonts/draw_text.h"
#include "render/fonts/font_file.h"
#include "render/fonts/text_measure.h"
#include "render/fonts/text_size.h"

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

bool screen_font_shows(int code) {
  const std::uint8_t* rows = glyph8x8(static_cast<std::uint8_t>(code));
  return std::any_of(rows, rows + kGlyphBytes, [](std::uint8_t r) { return r != 0; });
}

TEST_P(GeneratedFont, DrawsEveryCharacterTheScreenFontShows) {
  VectorFont font;
  ASSERT_EQ(read_font_file(font, font_path(GetParam())), kOk);
  for (int c = 32; c < 256; ++c) {
    const auto code = static_cast<unsigned char>(c);
    EXPECT_EQ(!strokes_of(font, code).empty(), screen_font_shows(c)) << "code " << c;
    EXPECT_GT(advance_width(font, code), 0) << "code " << c;
  }
}

// The codes whose glyphs came later than the rest; ° was new only in GOTH.
bool drawn_later(int c) {
  static const std::string kLater =
      "⌂æÆ¢£¥₧ƒªº⌐¬½¼«»"
      "░▒▓│┤╡╢╖╕╣║╗╝╜╛┐└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
      "∞∩≡±≥≤⌠⌡÷≈°∙√ⁿ²■"_cp437;
  return kLater.find(static_cast<char>(c)) != std::string::npos;
}

// FNV-1a over the font's top and bottom and the code, advance and stroke
// commands of every glyph that was there before the later ones.
std::uint64_t digest_of_earlier_glyphs(const VectorFont& font) {
  std::uint64_t h = 0xcbf29ce484222325u;
  const auto add = [&h](std::uint8_t b) { h = (h ^ b) * 0x100000001b3u; };
  add(static_cast<std::uint8_t>(font.top));
  add(static_cast<std::uint8_t>(font.bottom));
  for (int c = 32; c < 256; ++c) {
    if (drawn_later(c)) continue;
    const auto code = static_cast<unsigned char>(c);
    add(code);
    add(static_cast<std::uint8_t>(advance_width(font, code)));
    const auto commands = glyph_commands(font, code);
    for (std::size_t i = 0; i + 1 < commands.size() && decode_stroke(commands[i], commands[i + 1]).op != 0; i += 2) {
      add(commands[i]);
      add(commands[i + 1]);
    }
  }
  return h;
}

// Taken from the fonts before the signs and box drawing characters came:
// existing texts keep their glyphs, widths and line height.
TEST(GeneratedFonts, KeepEarlierGlyphsByteForByte) {
  const std::pair<const char*, std::uint64_t> kDigests[] = {
      {"SANS.CHR", 0x15085714afb43b0du}, {"BOLD.CHR", 0x3b50038eca4b1211u}, {"TRIP.CHR", 0xf39556c257dcc259u},
      {"GOTH.CHR", 0x12f50f18761d1939u}, {"SCRI.CHR", 0xc563a10da77c70fcu}, {"TSCR.CHR", 0x740b639d79d4d5e0u},
  };
  for (const auto& [name, digest] : kDigests) {
    VectorFont font;
    ASSERT_EQ(read_font_file(font, font_path(name)), kOk);
    EXPECT_EQ(digest_of_earlier_glyphs(font), digest) << name;
  }
}

// The groups of line ends on one edge of a glyph: runs of coordinates along
// the edge, a gap of more than one unit between runs.
std::vector<int> groups(std::vector<int> along) {
  std::sort(along.begin(), along.end());
  std::vector<int> starts;
  for (std::size_t i = 0; i < along.size(); ++i) {
    if (i == 0 || along[i] > along[i - 1] + 1) starts.push_back(along[i]);
  }
  return starts;
}

// Runs of set pixels along one edge of the screen font's glyph.
int screen_runs(int code, bool row, int index) {
  const std::uint8_t* rows = glyph8x8(static_cast<std::uint8_t>(code));
  int runs = 0;
  bool before = false;
  for (int k = 0; k < 8; ++k) {
    const bool set = row ? (rows[index] >> (7 - k)) & 1 : (rows[k] >> (7 - index)) & 1;
    if (set && !before) ++runs;
    before = set;
  }
  return runs;
}

// Each box drawing character leaves its cell on the sides where the screen
// font's does, with as many lines (one or two), at the same places in every
// character of the font, so boxes close up.
TEST_P(GeneratedFont, BoxDrawingCharactersJoinAsTheScreenFontsDo) {
  VectorFont font;
  ASSERT_EQ(read_font_file(font, font_path(GetParam())), kOk);
  std::map<int, std::vector<int>> upright_ends, across_ends;  // by the number of lines
  for (int c = 179; c <= 218; ++c) {
    const auto code = static_cast<unsigned char>(c);
    const int width = advance_width(font, code);
    std::vector<int> top, bottom, left, right;
    for (const RecordedLine& l : strokes_of(font, code)) {
      for (const auto& [x, y] : {std::pair{l.x1, l.y1}, std::pair{l.x2, l.y2}}) {
        if (y == -font.top) top.push_back(x);
        if (y >= -font.bottom) bottom.push_back(x);
        if (x == 0) left.push_back(y);
        if (x == width) right.push_back(y);
      }
    }
    const struct {
      const char* side;
      std::vector<int> ends;
      int screen_lines;
      std::map<int, std::vector<int>>& same_as;
    } sides[] = {
        {"top", groups(top), screen_runs(c, true, 0), upright_ends},
        {"bottom", groups(bottom), screen_runs(c, true, 7), upright_ends},
        {"left", groups(left), screen_runs(c, false, 0), across_ends},
        {"right", groups(right), screen_runs(c, false, 7), across_ends},
    };
    for (const auto& s : sides) {
      ASSERT_EQ(static_cast<int>(s.ends.size()), s.screen_lines) << "code " << c << ", " << s.side;
      if (s.ends.empty()) continue;
      const auto [seen, first] = s.same_as.emplace(static_cast<int>(s.ends.size()), s.ends);
      EXPECT_EQ(s.ends, seen->second) << "code " << c << ", " << s.side;
    }
  }
}

// A vertical line and a full block written on two text lines meet without a
// gap between them, at the sizes texts are drawn at.
TEST_P(GeneratedFont, VerticalLinesAndBlocksMeetTheLineBelow) {
  VectorFont font;
  ASSERT_EQ(read_font_file(font, font_path(GetParam())), kOk);
  TextSizeSettings settings;
  settings.print_image = true;
  settings.text_factor = 1.0;
  for (const double factor : {0.3, 0.5, 1.0, 1.6, 3.0}) {
    for (const unsigned char code : {179, 186, 219}) {
      TextSizeState size;
      set_text_size(size, font, settings, factor);
      RecordingLineSink out;
      const std::string text(1, static_cast<char>(code));
      draw_text(size, font, out, 10, 200, text, {});
      draw_text(size, font, out, 10, 200 + size.line_height, text, {});
      Framebuffer fb;
      fb.resize(100, 400, 15);
      test::rasterise(out.lines, fb, 15);
      ASSERT_FALSE(out.lines.empty()) << "code " << int{code};
      const int x = out.lines.front().x1;
      int first = -1, last = -1;
      for (int y = 0; y < 400; ++y) {
        if (fb.get(x, y) == 0) continue;
        if (first < 0) first = y;
        last = y;
      }
      for (int y = first; y <= last; ++y) ASSERT_NE(fb.get(x, y), 0) << "code " << int{code} << " factor " << factor << " y " << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Fonts, GeneratedFont, ::testing::ValuesIn(kFonts),
                         [](const auto& test_info) { return std::string(test_info.param).substr(0, 4); });

}  // namespace
}  // namespace tavo
