/*
 * Checks how a text is made ready for the screen, with tabs filled up by blanks and control
 * characters replaced by one, at the tab width stored in the size state.
 */
#include <gtest/gtest.h>

#include "render/fonts/screen_line.h"

namespace tavo {
namespace {

// Stops lie at multiples of the width: after 7 characters a tab adds one blank, after 8 it adds
// eight, up to 16.
TEST(ScreenLine, TabsReachTheNextStopAndControlsBecomeBlanks) {
  struct Case {
    int tab_width;
    std::string in;
    std::string out;
  };
  const Case cases[] = {
      {8, "a\tb", "a       b"},
      {8, "\tb", "        b"},
      {8, "abcdefg\tb", "abcdefg b"},
      {8, "abcdefgh\tb", "abcdefgh        b"},
      {4, "a\t\tb", "a       b"},
      {1, "a\tb", "a b"},
      {0, "a\tb", "a b"},   // 0 counts as 1
      {-3, "\t", " "},
      {8, "x\x01y\x1Fz\x7F", std::string("x y z\x7F")},
      {8, "\x84\x94\x81\xE1", "\x84\x94\x81\xE1"},
  };
  for (const Case& c : cases) {
    TextSizeState size;
    set_screen_tab_width(size, c.tab_width);
    EXPECT_EQ(screen_line(size, c.in), c.out) << c.tab_width << " [" << c.in << "]";
  }
}

TEST(ScreenLine, ExpansionStopsAt255Characters) {
  TextSizeState size;
  set_screen_tab_width(size, 20);
  EXPECT_EQ(screen_line(size, std::string(30, '\t')).size(), 255u);
  // The tab would reach 260, so it is cut after five blanks and the b is dropped.
  EXPECT_EQ(screen_line(size, std::string(250, 'a') + "\tb").size(), 255u);
  EXPECT_EQ(screen_line(size, std::string(300, 'a')), std::string(255, 'a'));
}

}  // namespace
}  // namespace tavo
