// The 8x8 character set: every glyph drawn, the project's own glyphs distinct
// from the ones the console font would give, and the interrupt 1Fh table.
#include <gtest/gtest.h>

#include <cstring>

#include "support/golden_image.h"
#include "graphics_fixture.h"
#include "platform/graphics/font8x8.h"

namespace tavo {
namespace {

bool same_glyph(int a, int b) {
  return std::memcmp(glyph8x8(static_cast<std::uint8_t>(a)), glyph8x8(static_cast<std::uint8_t>(b)), 8) == 0;
}

bool blank(int code) {
  const std::uint8_t* g = glyph8x8(static_cast<std::uint8_t>(code));
  for (int r = 0; r < 8; ++r)
    if (g[r]) return false;
  return true;
}

TEST(Font8x8, EveryCodeButTheBlanksHasAPicture) {
  for (int code = 0; code < 256; ++code) {
    const bool is_blank = code == 0 || code == 32 || code == 255;
    EXPECT_EQ(blank(code), is_blank) << code;
  }
}

TEST(Font8x8, OwnGlyphsDifferFromTheirLookAlikes) {
  const std::pair<int, int> pairs[] = {
      {0x1E, 0x18}, {0x1F, 0x19},  // triangles and arrows
      {0xE0, 0xE1},                // alpha and sharp s
      {0xE2, 0xC3}, {0xEA, 0xD9}, {0xED, 0xF6},  // Gamma, Omega, phi and the pictures the font gives them
      {0xBA, 0xB3}, {0xCD, 0xC4}, {0xC9, 0xDA}, {0xCE, 0xC5}, {0xB5, 0xB4}, {0xD6, 0xDA},  // double and single lines
      {0xF0, 0xE3}, {0x10, 0x11}, {0xEC, 0xEF},
  };
  for (auto [a, b] : pairs) EXPECT_FALSE(same_glyph(a, b)) << a << " " << b;
  // Every box drawing character has its own picture.
  for (int a = 0xB3; a <= 0xDA; ++a)
    for (int b = a + 1; b <= 0xDA; ++b) EXPECT_FALSE(same_glyph(a, b)) << a << " " << b;
}

TEST(Font8x8, SingleAndDoubleLinesMeetAtTheCellEdges) {
  // A box drawn of double lines is closed: ═ continues into ╔ ╗, ║ into ╚ ╝.
  const std::uint8_t* h = glyph8x8(0xCD);
  const std::uint8_t* top_left = glyph8x8(0xC9);
  const std::uint8_t* v = glyph8x8(0xBA);
  for (int r = 0; r < 8; ++r) EXPECT_EQ((h[r] & 1) != 0, (top_left[r] & 1) != 0) << "row " << r;
  EXPECT_EQ(v[7], top_left[7]);
}

TEST(Font8x8, WholeSetAsReviewedPicture) {
  Graphics g;
  test::start_small_screen(g, 16 * 10, 16 * 10);
  for (int code = 0; code < 256; ++code)
    out_text_xy(g, (code % 16) * 10 + 1, (code / 16) * 10 + 1, std::string(1, static_cast<char>(code)));
  EXPECT_TRUE(test::matches_golden(g.screen, TAVO_TEST_DATA_DIR, "font8x8"));
}

TEST(Font8x8, GraftablKnobRemovesTheUpperTable) {
  set_graphics_character_table_present(true);
  const std::uint8_t* table = graphics_character_table();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(std::memcmp(table, glyph8x8(128), 128 * 8), 0);
  set_graphics_character_table_present(false);
  EXPECT_EQ(graphics_character_table(), nullptr);
  set_graphics_character_table_present(true);
}

}  // namespace
}  // namespace tavo
