// The page preview on a VGA screen, driven by a script: the miniature page
// with its shadow, sizes and margin lines, the icons and their switches,
// stepping to the next structogram, and what it leaves behind. Pictures are
// compared exactly with reviewed PNGs (TAVO_REGENERATE_GOLDEN=1 writes them).
#include <gtest/gtest.h>


#include "output/print_job/page_preview.h"
#include "output/print_job/preview_geometry.h"
#include "platform/graphics/png_image.h"
#include "platform/script/script_player.h"
#include "support/scripted_input.h"
#include "print_job_fixture.h"
#include "render/window/screen_metrics.h"
#include "support/golden_image.h"
#include "ui/events/mouse.h"
#include "ui/ui_context.h"

namespace tavo {
namespace {

namespace fs = std::filesystem;

const std::string kGoldenDir = std::string(TAVO_SOURCE_DIR) + "/tests/output/print_job/data";

void expect_golden(const fs::path& shot, const std::string& name) {
  Framebuffer actual;
  ASSERT_EQ(read_png(shot.string(), actual), 0) << shot;
  EXPECT_TRUE(test::matches_golden(actual, kGoldenDir, name));
}

class PagePreviewTest : public testing::PrintJobFixture {
 protected:
  void start_screen() {
    int driver = kVga;
    int mode = kVgaHi;
    init_graph(g_, driver, mode, TAVO_BIN_DIR);
    ASSERT_EQ(graph_result(g_), grOk);
    attach_graphics_output(out_, g_);
    ui_ = std::make_unique<Ui>(pc_, out_, system);
    ASSERT_TRUE(mouse_init(*ui_));
    ui_->mouse.cursor_visible = false;
    metrics_ = screen_metrics(get_max_x(g_), get_max_y(g_));
    set_fill_style(g_, kSolidFill, 7);
    bar(g_, 0, 0, metrics_.screen_max_x, metrics_.screen_max_y);
  }

  void script(const std::string& text) {
    ASSERT_TRUE(test::play_script(pc_, text, system.hold_ticks, system.double_click_ticks));
  }

  void run_preview() {
    PagePreview preview{*ui_, metrics_, system, settings, *printer, program, font, text_size, output,
                        scroll_x, scroll_y, {}, &redraw_all};
    page_preview(preview);
  }

  void TearDown() override { close_graph(g_); }

  Graphics g_;
  Pc pc_{g_};
  GraphicsOutput out_;
  std::unique_ptr<Ui> ui_;
  ScreenMetrics metrics_;
  int scroll_x = 30;
  int scroll_y = 40;
  bool redraw_all = false;
};

TEST_F(PagePreviewTest, PageIconsSwitchesAndTheNextStructogram) {
  use_printer("LASER.PRT");
  TreeNode* first = structogram(4, "ERSTES");
  widen(first, 3);
  structogram(2, "ZWEITES");
  start_screen();
  const fs::path shots = dir;
  script("move 600 470\nshot " + (shots / "a.png").string() +
         "\nclick left 70 30\nmove 600 470\nclick left 70 70\nmove 600 470\nshot " + (shots / "b.png").string() +
         "\nkey PgDn\nshot " + (shots / "c.png").string() + "\nkey PgDn\nkey Esc\n");
  run_preview();
  expect_golden(shots / "a.png", "preview_page");
  expect_golden(shots / "b.png", "preview_centred_turned");
  expect_golden(shots / "c.png", "preview_next");
  EXPECT_TRUE(first->object->root()->centred);
  EXPECT_TRUE(first->object->root()->turned);
  EXPECT_TRUE(program.modified);
  EXPECT_EQ(program.active, first->next);  // Page Down on the last changed nothing
  // What the preview leaves: scroll offsets, print image, a full redraw.
  EXPECT_EQ(scroll_x, 30);
  EXPECT_EQ(scroll_y, 40);
  EXPECT_TRUE(system.print_image_off);
  EXPECT_TRUE(redraw_all);
  EXPECT_EQ(output.output_mode, OutputTarget::kScreen);
}

TEST_F(PagePreviewTest, WithoutPrinterOnlyTheMessage) {
  structogram(1);
  start_screen();
  run_preview();
  ASSERT_EQ(dialogs.boxes.size(), 1u);
  EXPECT_EQ(dialogs.boxes[0].kind, 5);
  EXPECT_NE(dialogs.boxes[0].text.find("Ohne einen Druckertreiber"), std::string::npos);
}

TEST(PreviewGeometry, A4AtThreeHundredDotsOnTheVgaWorkArea) {
  const PreviewGeometry g = preview_geometry(PreviewArea{}, 2480, 3508, 300, 10000, 10000);
  // 378 rows for 11.69 inches.
  EXPECT_NEAR(g.sy, 378 / (3508 / 300.0), 1e-9);
  EXPECT_EQ(g.sx, g.sy);
  EXPECT_EQ(g.t, 378);
  EXPECT_EQ(g.l, 267);
  EXPECT_EQ(g.u, 55 + 131 + 44);
  EXPECT_EQ(g.v, 16 + 20 + 4);
  EXPECT_EQ(preview_length(2480 / 300.0, false), "21.00 cm ");
  EXPECT_EQ(preview_length(8.5, true), "8.50 in ");
}

TEST_F(PagePreviewTest, DimensionsOfNineHundredFortyFiveUnitsAtScaleOneAreEightCentimetres) {
  TreeNode* root = structogram(1);
  root->object->overall.w_p = 945;
  root->object->overall.h_p = 300;
  EXPECT_EQ(print_dimensions_text(printer->definition, root, 1.0, false), "??? x ???");
  use_printer("LASER.PRT");
  EXPECT_EQ(print_dimensions_text(printer->definition, root, 1.0, false).substr(0, 6), "8.00cm");
}

}  // namespace
}  // namespace tavo
