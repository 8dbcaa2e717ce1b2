// Horizontal, centred and turned text in SANS.CHR, compared pixel for pixel
// with a reference image (TAVO_REGENERATE_GOLDEN=1 writes it anew).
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

// Draws with one size state that is set anew before a change of size, since draw_text takes the
// scale from it. Lines are recorded in one sink for each colour and rasterised at the end.
Framebuffer render_sample() {
  VectorFont font;
  EXPECT_EQ(read_font_file(font, std::string(TAVO_BIN_DIR) + "/SANS.CHR"), kOk);
  Framebuffer fb;
  fb.resize(320, 200, 15);
  TextSizeState size;
  size.tab_width = 2;
  TextSizeSettings settings;
  settings.print_image = true;
  // Multiplies the factor given to set_text_size: 1.0 draws at scale 0.5, 0.6 at 0.3 and 1.6 at
  // 0.8.
  settings.text_factor = 0.5;
  RecordingLineSink white, yellow, cyan;
  set_text_size(size, font, settings, 1.0);
  draw_text(size, font, white, 4, 20, "Schleife bis Maß erreicht"_cp437, {});
  draw_text(size, font, white, 4, 20 + size.line_height, "Ärger: Öl, Übel, äöü"_cp437, {});
  // Tests the tab width of 2 set above, which makes the step between stops two tab units of the
  // font.
  draw_text(size, font, white, 4, 20 + 2 * size.line_height, "a\tb\tc"_cp437, {});
  set_text_size(size, font, settings, 0.6);
  draw_text(size, font, yellow, 140, 110, "centred 11"_cp437, {false, true});
  set_text_size(size, font, settings, 1.6);
  draw_text(size, font, yellow, 4, 160, "Größe 1,6"_cp437, {});
  // Back to 1.0, or the turned text would keep the factor 1.6 of the line before.
  set_text_size(size, font, settings, 1.0);
  draw_text(size, font, cyan, 290, 20, "Gedreht: Größe"_cp437, {true, false});
  test::rasterise(white.lines, fb, 15);
  test::rasterise(yellow.lines, fb, 14);
  test::rasterise(cyan.lines, fb, 11);
  return fb;
}

TEST(GoldenText, HorizontalAndTurnedText) {
  const std::string data_dir = std::string(TAVO_SOURCE_DIR) + "/tests/render/fonts/data";
  EXPECT_TRUE(test::matches_golden(render_sample(), data_dir, "fonts_text"));
}

}  // namespace
}  // namespace tavo
