/*
 * Checks how texts with "|" as separator are laid out in a message box: the places and labels of
 * the buttons, the places of the text lines, and the breaking of long paths. The functions under
 * test return plain values, so no screen is needed.
 */
#include <gtest/gtest.h>

#include "model/strings.h"
#include "platform/cp437.h"
#include "ui/boxes/box_layout.h"

namespace tavo {
namespace {

using namespace literals;

TEST(BoxLayout, ButtonOffsets) {
  const auto one = layout_box_buttons("    OK");
  ASSERT_EQ(one.size(), 1u);
  // Buttons lie 96 apart around this middle place: two at 112 - 48 and 112 + 48, three at 112 -
  // 96, 112 and 112 + 96.
  EXPECT_EQ(one[0].x, 112);
  EXPECT_EQ(one[0].label, "    OK    ");
  const auto two = layout_box_buttons("    Ja|   Nein");
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[0].x, 64);
  EXPECT_EQ(two[1].x, 160);
  const auto three = layout_box_buttons(" Abbruch|Wiederhole|Ignorieren und mehr");
  ASSERT_EQ(three.size(), 3u);
  EXPECT_EQ(three[0].x, 16);
  EXPECT_EQ(three[1].x, 112);
  EXPECT_EQ(three[2].x, 208);
  // Labels are exactly ten characters, cut here and padded above.
  EXPECT_EQ(three[2].label, "Ignorieren");
  EXPECT_EQ(layout_box_buttons("a|b|c|d").size(), 3u);
}

TEST(BoxLayout, LinesAreCutCentredAndLimitedToSix) {
  const auto lines = layout_box_lines("||Klemmbrett LÖSCHEN?"_cp437, true);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].text, "");
  EXPECT_EQ(lines[0].y, 8);
  EXPECT_EQ(lines[2].text, "Klemmbrett LÖSCHEN?"_cp437);
  EXPECT_EQ(lines[2].y, 32);
  // The text has 19 of 32 characters, so (32 - 19) / 2 = 6 whole characters are left free and x is
  // 56 + 48 = 104.
  EXPECT_EQ(lines[2].x, 56 + 8 * ((32 - 19) / 2));

  const auto plain = layout_box_lines("ab", false);
  EXPECT_EQ(plain[0].x, 56);

  const std::string long_line(40, 'x');
  const auto cut = layout_box_lines(long_line + "|" + std::string(32, 'y'), true);
  // The mark takes the last of the 32 places, so 31 letters remain; a line of exactly 32 is left
  // whole.
  EXPECT_EQ(cut[0].text, std::string(31, 'x') + "»"_cp437);
  EXPECT_EQ(cut[0].x, 56);
  EXPECT_EQ(cut[1].text, std::string(32, 'y'));

  EXPECT_EQ(layout_box_lines("1|2|3|4|5|6|7|8", true).size(), 6u);
}

TEST(BoxLayout, PathsAreBrokenIntoBoxLines) {
  // The first two directories take 26 characters; SCHULE and its backslash would make 33, one over
  // the width.
  const std::string deep = "C:\\PROJEKTE\\STRUKTOGRAMME\\SCHULE\\KLASSE10\\MATHEMATIK\\ZEICHEN\\SANS.CHR";
  struct Case {
    std::string path;
    int max_lines;
    std::string expected;
  };
  const Case cases[] = {
      {"C:\\TAVO\\FONTS\\SANS.CHR", 2, "C:\\TAVO\\FONTS\\SANS.CHR"},
      // Broken after the last backslash of the line's second half.
      {deep, 3, "C:\\PROJEKTE\\STRUKTOGRAMME\\|SCHULE\\KLASSE10\\MATHEMATIK\\|ZEICHEN\\SANS.CHR"},
      // Too long for the room: the end stays, "..." in front.
      {deep, 2, "...\\SCHULE\\KLASSE10\\MATHEMATIK\\|ZEICHEN\\SANS.CHR"},
      {deep, 1, "...\\MATHEMATIK\\ZEICHEN\\SANS.CHR"},
      // No backslash to break at: cut at the width.
      {std::string(40, 'A'), 2, std::string(32, 'A') + "|" + std::string(8, 'A')},
      {"C:\\X", 0, ""},
  };
  for (const Case& c : cases) {
    const std::string lines = box_path_lines(c.path, c.max_lines);
    EXPECT_EQ(lines, c.expected) << c.path << " in " << c.max_lines;
    for (std::string_view line : split(lines, "|")) EXPECT_LE(line.size(), 32u) << line;
  }
}

}  // namespace
}  // namespace tavo
