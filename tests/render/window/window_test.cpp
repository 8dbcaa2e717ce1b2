// The editor window's pieces: the icon set, the icon marks, the dimensions
// field and the version screen with its scrambled texts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>

#include "platform/graphics/graphics.h"
#include "platform/graphics/png_image.h"
#include "render/fonts/font_file.h"
#include "render/primitives/primitives.h"
#include "render/window/editor_window.h"
#include "render/window/icons.h"
#include "render/window/version_screen.h"

namespace tavo {
namespace {

class WindowFixture : public ::testing::Test {
 protected:
  // Opens the driver first and then attaches the output layer to the running g. If the assertion
  // fails, GoogleTest skips the test body but still calls TearDown.
  void SetUp() override {
    int driver = kVga, mode = kVgaHi;
    init_graph(g, driver, mode, TAVO_BIN_DIR);
    ASSERT_EQ(graph_result(g), grOk);
    attach_graphics_output(out, g);
  }
  void TearDown() override { close_graph(g); }
  Graphics g;
  GraphicsOutput out;
  Settings settings;
  // The largest coordinates of the kVgaHi screen opened in SetUp; a change of mode there needs new
  // numbers here.
  ScreenMetrics metrics = screen_metrics(639, 479);
};

// A span has no ordering of its own, so the set needs the bytes as a vector.
std::vector<std::uint8_t> bytes_of(std::span<const std::uint8_t> icon) { return {icon.begin(), icon.end()}; }

TEST(IconSet, EveryIconIsItsOwnPicture) {
  // The set drops duplicates, so two icons with the same bytes make its size fall short of the 30
  // expected.
  std::set<std::vector<std::uint8_t>> seen;
  for (int i = 0; i < kSymbolIconCount; ++i) seen.insert(bytes_of(symbol_icon(static_cast<SymbolIcon>(i))));
  for (int i = 0; i < kCommandIconCount; ++i) seen.insert(bytes_of(command_icon(static_cast<CommandIcon>(i))));
  for (int i = 0; i < 6; ++i) seen.insert(bytes_of(preview_icon(static_cast<PreviewIcon>(i))));
  for (int i = 0; i < 5; ++i) seen.insert(bytes_of(mouse_hint_icon(static_cast<MouseHintIcon>(i))));
  seen.insert(bytes_of(error_icon()));
  EXPECT_EQ(seen.size(), 9u + 9 + 6 + 5 + 1);
  for (const auto& icon : seen) {
    int set = 0;
    for (std::uint8_t b : icon) set += __builtin_popcount(b);
    EXPECT_GT(set, 40);  // a picture, not a few stray pixels
  }
  // Two-plane icons have lines to draw in the foreground colour.
  for (int i = 0; i < kCommandIconCount; ++i) {
    const auto icon = command_icon(static_cast<CommandIcon>(i));
    std::uint32_t lines = 0;
    // Collects all rows of the second plane in one word, which stays 0 only if that plane is
    // empty.
    for (int r = 0; r < 32; ++r) lines |= icon_row(icon, 1, r);
    EXPECT_NE(lines, 0u) << i;
  }
}

TEST_F(WindowFixture, MarkingTheIconsTwiceLeavesTheScreenAsItWas) {
  WindowCanvas w{out, metrics, settings};
  WindowStatus status;
  draw_screen(w, "UNBEKANNT", "OHNENAME.SMD", status);
  const std::vector<std::uint8_t> before = g.screen.pixels;
  mark_icons(w);
  EXPECT_NE(g.screen.pixels, before);
  EXPECT_EQ(g.screen.get(3 + 16, 3 + 16), 8 ^ settings.symbol_bg);  // XOR in colour 8 over the statement icon
  mark_icons(w);
  EXPECT_EQ(g.screen.pixels, before);
}

TEST_F(WindowFixture, TheButtonsLieWhereTheirFieldsAre) {
  // Indexed by field - 21, so the rows must stay in field order from 21 to 32. The sums show which
  // places hang on the right edge (639) or the bottom edge (479).
  const int expected[][2] = {{40, 15}, {40, 479 - 83}, {40, 29},        {40, 479 - 69},
                             {54, 479 - 55}, {639 - 47, 479 - 55}, {68, 479 - 55}, {639 - 33, 479 - 55},
                             {40, 1}, {639 - 19, 479 - 55}, {639 - 19, 1}, {40, 479 - 55}};
  for (int field = 21; field <= 32; ++field) {
    ButtonPlace place;
    ASSERT_TRUE(button_of_field(metrics, field, place));
    EXPECT_EQ(place.x, expected[field - 21][0]) << field;
    EXPECT_EQ(place.y, expected[field - 21][1]) << field;
  }
  ButtonPlace none;
  EXPECT_FALSE(button_of_field(metrics, 20, none));
}

TEST(WindowTitle, ProgramNameAndFileNameWithExtension) {
  const ScreenMetrics m = screen_metrics(639, 479);
  EXPECT_EQ(window_title(m, "Noten", "C:\\TAVO\\SMD\\BEISPIEL.SMD"), "Programm : Noten - BEISPIEL.SMD");
  // Uncut, this title would have 11 + 32 + 3 + 100 = 146 characters.
  EXPECT_LE(window_title(m, std::string(32, 'N'), std::string(100, 'F')).size(), 70u);
}

TEST(Dimensions, CentimetresInchesAndTurnedStructograms) {
  DimensionsInput in;
  EXPECT_EQ(dimensions_text(in), "??? x ???");
  in.printer = true;
  // The default resolution is 300 dpi: 945 / 300 = 3.15 inches, times 2.54 gives 8.00 cm, and 300
  // dots are exactly one inch.
  in.w_p = 945;
  in.h_p = 300;
  in.print_scale = 1.0;
  EXPECT_EQ(dimensions_text(in), "8.00cm \x1D 2.54cm");
  in.inch = true;
  EXPECT_EQ(dimensions_text(in), "3.15in \x1D 1.00in");
  // Turning swaps the two sides, so the width now runs along the paper and is divided by the
  // vertical resolution: 945 / 150 = 6.30. The height still gives 300 / 300 = 1.00, and the sign
  // between them changes.
  in.turned = true;
  in.vertical_dpi = 150;
  EXPECT_EQ(dimensions_text(in), "1.00in \x12 6.30in");
}

TEST_F(WindowFixture, TheVersionScreenShowsItsTextsInTheVectorFont) {
  VectorFont font;
  ASSERT_EQ(read_font_file(font, std::string(TAVO_BIN_DIR) + "/SANS.CHR"), kOk);
  show_version_screen(out, font, 639, true);
  // The checkerboard in colour 7 round the texts, white strokes in the middle.
  EXPECT_EQ(g.screen.get(0, 0), 7);
  EXPECT_EQ(g.screen.get(1, 0), 0);
  EXPECT_EQ(g.screen.get(0, 1), 0);
  // Each comparison adds 0 or 1. The area holds 440 x 280 = 123200 pixels, so the limit only asks
  // for clearly visible strokes, not for an exact shape.
  int white = 0;
  for (int y = 50; y < 330; ++y)
    for (int x = 100; x < 540; ++x) white += g.screen.get(x, y) == 15;
  EXPECT_GT(white, 1000);
  const std::vector<std::string> texts = version_texts();
  // Fatal, because the lines below index into the list.
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_EQ(texts[0].size(), 14u);
  EXPECT_EQ(texts[1].size(), 36u);
  EXPECT_EQ(texts[2].size(), 30u);
  EXPECT_EQ(texts[3].size(), 27u);
  EXPECT_NE(texts[1].find("Nassi-Shneiderman"), std::string::npos);
  EXPECT_NE(texts[3].find("MERVA"), std::string::npos);
}

TEST(VersionTexts, AreNotPlainInTheProgram) {
  std::ifstream in(std::string(TAVO_BIN_DIR) + "/tavo", std::ios::binary);
  // A file that did not open would read as an empty string, in which no text is found, and the
  // test would pass without having looked at anything.
  ASSERT_TRUE(in);
  const std::string binary((std::istreambuf_iterator<char>(in)), {});
  for (const std::string& text : version_texts()) EXPECT_EQ(binary.find(text), std::string::npos) << text;
}

}  // namespace
}  // namespace tavo
