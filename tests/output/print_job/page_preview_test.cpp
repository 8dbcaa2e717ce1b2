// The page preview on a VGA screen, driven by a script: the miniature page
// with its shadow, sizes and margin lines, the icons and their switches,
// stepping to the next structogram, and what it leaves behind. Pictures are
// compared exactly with reviewed PNGs (TAVO_REGENERATE_GOLDEN=1 writes them).
#include <gtest/gtest.h>


#include "model/strings.h"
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

// The picture tests build their structograms, open the screen, queue a whole script of mouse
// moves, keys and screenshots, and then call the preview, which plays it through until Esc.
// Comparisons come after the run, because the script writes the screenshots while the preview is
// running. The preview works on the fixture's own program, so a test can check afterwards what it
// changed there. The tests of geometry and lengths call the calculations directly and open no
// screen.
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
    // The metrics follow from the largest coordinates of the open mode, so they can be taken only
    // after init_graph.
    metrics_ = screen_metrics(get_max_x(g_), get_max_y(g_));
    // An even ground over the whole screen gives the pixels the preview leaves alone a fixed
    // colour in the pictures.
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

  // Runs after a failed assertion too, and before the members are destroyed, so g_ still exists
  // here.
  void TearDown() override { close_graph(g_); }

  // The order of the members matters: pc_ is built from g_, and ui_, declared after g_, pc_ and
  // out_, is destroyed before them.
  Graphics g_;
  Pc pc_{g_};
  GraphicsOutput out_;
  std::unique_ptr<Ui> ui_;
  ScreenMetrics metrics_;
  // Offsets other than zero, so that a preview which reset them would be noticed.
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
  // The click at 70 30 centres and the one at 70 70 turns; the pointer then goes back to the
  // corner, so that it rests in the same place for each shot. The second PgDn finds no further
  // structogram, and Esc ends the preview.
  script("move 600 470\nshot " + (shots / "a.png").string() +
         "\nclick left 70 30\nmove 600 470\nclick left 70 70\nmove 600 470\nshot " + (shots / "b.png").string() +
         "\nkey PgDn\nshot " + (shots / "c.png").string() + "\nkey PgDn\nkey Esc\n");
  run_preview();
  expect_golden(shots / "a.png", "preview_page");
  expect_golden(shots / "b.png", "preview_centred_turned");
  expect_golden(shots / "c.png", "preview_next");
  EXPECT_TRUE(first->object->root()->centred);
  EXPECT_TRUE(first->object->root()->turned);
  // Both switches are kept in the structogram's root, so using them counts as a change to the
  // program.
  EXPECT_TRUE(program.modified);
  EXPECT_EQ(program.active, first->next);  // Page Down on the last changed nothing
  // What the preview leaves: scroll offsets, print image, a full redraw.
  EXPECT_EQ(scroll_x, 30);
  EXPECT_EQ(scroll_y, 40);
  EXPECT_TRUE(system.print_image_off);
  EXPECT_TRUE(redraw_all);
  EXPECT_EQ(output.output_mode, OutputTarget::kScreen);
}

// The miniature of a turned structogram is the upright one turned the way
// the print turns it: the upright top edge becomes the left edge.
TEST_F(PagePreviewTest, TheTurnedMiniatureIsTheUprightOneTurnedAsPrinted) {
  use_printer("LASER.PRT");
  settings.margin_left_mm = settings.margin_top_mm = 30;
  TreeNode* root = structogram(4, "GEDREHT");
  widen(root, 3);
  start_screen();
  const fs::path shots = dir;
  script("move 600 470\nshot " + (shots / "up.png").string() + "\nclick left 70 70\nmove 600 470\nshot " +
         (shots / "turned.png").string() + "\nkey Esc\n");
  run_preview();
  ASSERT_TRUE(root->object->root()->turned);
  const PreviewArea area{metrics_.work_x, metrics_.work_y, metrics_.work_w, metrics_.work_h};
  const PrinterDefinition& d = printer->definition;
  const PreviewGeometry g = preview_geometry(area, d.page_width, d.page_height, d.density_full_vertical, 10000, 10000);
  // These must round to the very dots the preview draws on, or a margin line would be counted as
  // part of the structogram. At the 32.33 dots an inch of the A4 test below, 30 mm are 1.181
  // inches or 38.18 dots, so 38.
  const int left = g.u + static_cast<int>(round_half_even(settings.margin_left_mm / 25.4 * g.sx));
  const int top = g.v + static_cast<int>(round_half_even(settings.margin_top_mm / 25.4 * g.sy));
  const int right = g.u + g.l - static_cast<int>(round_half_even(settings.margin_right_mm / 25.4 * g.sx));
  const int bottom = g.v + g.t - static_cast<int>(round_half_even(settings.margin_bottom_mm / 25.4 * g.sy));
  // The black pixels of the page, the margin lines and the structogram's
  // frame (on which two of them lie) left out.
  const auto inside = [&](const fs::path& shot) {
    Framebuffer f;
    // EXPECT, because ASSERT returns without a value and this lambda has to return a pair.
    EXPECT_EQ(read_png(shot.string(), f), 0) << shot;
    std::set<testing::Dot> dots;
    for (int y = g.v + 1; y < g.v + g.t; ++y) {
      for (int x = g.u + 1; x < g.u + g.l; ++x) {
        const bool margin = x == left || x == right || y == top || y == bottom;
        if (!margin && f.get(x, y) == system.work_fg) dots.insert({x, y});
      }
    }
    // The limits start the wrong way round, so the first dot sets all four. Without dots the
    // interior stays empty and the size check below fails.
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    for (const auto& [x, y] : dots) {
      x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
    // A second pass, since the frame's outermost rows and columns are known only once all dots
    // have been seen.
    std::set<testing::Dot> interior;
    for (const auto& [x, y] : dots) {
      if (x > x0 && x < x1 && y > y0 && y < y1) interior.insert({x, y});
    }
    // The sizes are distances between the outermost dots: columns 10 to 14 give 4, not 5.
    return std::make_pair(interior, std::make_pair(x1 - x0, y1 - y0));
  };
  const auto [up, up_size] = inside(shots / "up.png");
  const auto [turned, turned_size] = inside(shots / "turned.png");
  ASSERT_GT(up.size(), 100u);
  // A quarter turn swaps width and height; one dot is allowed for rounding.
  EXPECT_NEAR(turned_size.first, up_size.second, 1);
  EXPECT_NEAR(turned_size.second, up_size.first, 1);
  const std::set<testing::Dot> expected = testing::turned(up);
  const std::set<testing::Dot> actual = testing::normalised(turned);
  // Compared both ways, since one direction alone would miss dots that only one of the pictures
  // has.
  EXPECT_GT(testing::near_share(actual, expected), 0.95);
  EXPECT_GT(testing::near_share(expected, actual), 0.95);
}

TEST_F(PagePreviewTest, WithoutPrinterOnlyTheMessage) {
  structogram(1);
  start_screen();
  // No script is queued: without a printer the preview has to return by itself after its message.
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
  // The width keeps the sheet's proportions: 378 x 2480 / 3508 is 267.2.
  EXPECT_EQ(g.l, 267);
  EXPECT_EQ(g.u, 55 + 131 + 44);
  EXPECT_EQ(g.v, 16 + 20 + 4);
  // 2480 dots are 8.267 inches, times 2.54 is 20.997, shown with two decimals. With true the value
  // stays in inches.
  EXPECT_EQ(preview_length(2480 / 300.0, false), "21.00 cm ");
  EXPECT_EQ(preview_length(8.5, true), "8.50 in ");
}

TEST_F(PagePreviewTest, DimensionsOfNineHundredFortyFiveUnitsAtScaleOneAreEightCentimetres) {
  TreeNode* root = structogram(1);
  // Sizes set by hand in place of a layout: 945 dots at 300 per inch are 3.15 inches, or 8.00 cm.
  root->object->overall.w_p = 945;
  root->object->overall.h_p = 300;
  // Has to come before use_printer, while the definition has no density to turn units into
  // lengths.
  EXPECT_EQ(print_dimensions_text(printer->definition, root, 1.0, false), "??? x ???");
  use_printer("LASER.PRT");
  EXPECT_EQ(print_dimensions_text(printer->definition, root, 1.0, false).substr(0, 6), "8.00cm");
}

}  // namespace
}  // namespace tavo
