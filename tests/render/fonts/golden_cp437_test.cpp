// Every character 32..255 of each generated font, and a few boxes written with
// the box drawing characters, compared pixel for pixel with reference images
// (TAVO_REGENERATE_GOLDEN=1 writes them anew).
#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "render/fonts/draw_text.h"
#include "render/fonts/font_file.h"
#include "render/fonts/text_size.h"
#include "raster_lines.h"
#include "support/golden_image.h"

namespace tavo {
namespace {

using namespace tavo::literals;

constexpr int kColumns = 16;
// Sixteen cells of 44 pixels make the picture 704 wide, and the 224 codes fill 14 rows of 40, 560
// high.
constexpr int kCellWidth = 44;
constexpr int kCellHeight = 40;

// Lines of boxes, shades and blocks that must close up where they meet.
const std::string kBoxSample[] = {
    "╔══╤══╗ ┌──╥──┐ ╓─╖╒═╕ ░░▒▒▓▓██"_cp437,
    "║░░│▒▒║ │▄▄║▀▀│ ║▓║│█│ ▌▐■ ⌠"_cp437,
    "╟──┼──╢ ╞══╬══╡ ╙─╜╘═╛ ▓▓▒▒░░⌡"_cp437,
    "╚══╧══╝ └──╨──┘ ┬┴├┤╦╩╠╣ ½¼²ⁿ"_cp437,
};

Framebuffer render_code_page(const std::string& font_name) {
  VectorFont font;
  EXPECT_EQ(read_font_file(font, std::string(TAVO_BIN_DIR) + "/" + font_name), kOk);
  TextSizeState size;
  TextSizeSettings settings;
  settings.print_image = true;
  settings.text_factor = 1.0;
  // Has to come before the resize and the drawing, as both use the line height and scale it leaves
  // in size.
  set_text_size(size, font, settings, 1.0);
  const int rows = (256 - 32) / kColumns;
  Framebuffer fb;
  fb.resize(kColumns * kCellWidth, rows * kCellHeight + 4 * size.line_height + 8, 15);
  RecordingLineSink characters, boxes;
  // The counter is an int because a char could not reach 256 and the loop would not end. Code 255
  // lands in column 15 of row 13.
  for (int code = 32; code < 256; ++code) {
    const int column = (code - 32) % kColumns;
    const int row = (code - 32) / kColumns;
    draw_text(size, font, characters, column * kCellWidth + 4, row * kCellHeight + font.top + 2,
              std::string(1, static_cast<char>(code)), {});
  }
  for (int i = 0; i < 4; ++i) {
    // Steps of exactly one line height let the vertical strokes of one row meet those of the next.
    // A different step would open gaps or overlap them.
    draw_text(size, font, boxes, 4, rows * kCellHeight + 4 + font.top + i * size.line_height, kBoxSample[i], {});
  }
  test::rasterise(characters.lines, fb, 15);
  test::rasterise(boxes.lines, fb, 14);
  return fb;
}

class GoldenCodePage : public ::testing::TestWithParam<const char*> {};

TEST_P(GoldenCodePage, EveryCharacterOfTheCodePage) {
  const std::string name = GetParam();
  const std::string data_dir = std::string(TAVO_SOURCE_DIR) + "/tests/render/fonts/data";
  EXPECT_TRUE(test::matches_golden(render_code_page(name), data_dir, "cp437_" + name.substr(0, 4)));
}

// Test names may hold letters, digits and underscores but no dot, so the extension is cut off. The
// four letters also name the reference image, as in cp437_SANS, and must differ between fonts.
INSTANTIATE_TEST_SUITE_P(Fonts, GoldenCodePage,
                         ::testing::Values("SANS.CHR", "BOLD.CHR", "TRIP.CHR", "GOTH.CHR", "SCRI.CHR", "TSCR.CHR"),
                         [](const auto& test_info) { return std::string(test_info.param).substr(0, 4); });

}  // namespace
}  // namespace tavo
