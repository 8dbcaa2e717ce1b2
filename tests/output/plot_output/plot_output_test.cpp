// The line output on the screen and in the print field: thick lines by the
// print scale and line thickness, the pen width, the object count and the
// plot progress, and the drawing walk printing through it.
#include <gtest/gtest.h>

#include "../output_test_support.h"
#include "model/struk.h"
#include "output/plot_output/plot_output.h"
#include "output/print_field.h"
#include "render/drawing/drawing_errors.h"
#include "render/drawing/structogram_drawing.h"

namespace tavo {
namespace {

struct PlotOutputTest : ::testing::Test {
  Graphics graphics;
  GraphicsOutput screen;
  OutputState output;
  PrinterState printer;
  PrinterSettings settings;
  Settings system;
  PlotOutput plot{output, screen, printer, settings, system};

  void SetUp() override {
    printer.definition.printer_type = kTypeLaser;
    allocate_field(printer.field, kTypeLaser, 120, 120, false);
    ASSERT_TRUE(printer.field.field_exists);
    clear_field(printer.field, 0);
    output.output_mode = OutputTarget::kPrint;
  }
  ~PlotOutputTest() override { free_field(printer.field); }

  // The rows of column x that hold a dot.
  std::vector<int> rows_at(int x) {
    std::vector<int> rows;
    for (int y = 0; y < printer.field.field_height; ++y)
      if (dot_is_set(printer.field, x, y)) rows.push_back(y);
    return rows;
  }
  std::vector<int> columns_at(int y) {
    std::vector<int> cols;
    for (int x = 0; x < printer.field.field_width; ++x)
      if (dot_is_set(printer.field, x, y)) cols.push_back(x);
    return cols;
  }
};

TEST_F(PlotOutputTest, ThickLineFiveTimesAtScaleFourAndThicknessOne) {
  output.print_scale = 4.0;
  settings.line_thickness_factor = 1.0;
  plot.output_thick_line(2, 10, 20, 10, false);
  EXPECT_EQ(printer.plot.pen_width, 1);
  EXPECT_EQ(rows_at(40), (std::vector<int>{36, 37, 38, 39, 40}));
  plot.output_thick_line(25, 2, 25, 20, false);
  EXPECT_EQ(columns_at(60), (std::vector<int>{96, 97, 98, 99, 100}));
}

TEST_F(PlotOutputTest, ThickLineWithThicknessTwoUsesPenTwoAndThreeStrokes) {
  output.print_scale = 4.0;
  settings.line_thickness_factor = 2.0;
  plot.output_thick_line(2, 10, 20, 10, false);
  EXPECT_EQ(printer.plot.pen_width, 2);
  const std::vector<int> rows = rows_at(40);
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.back() - rows.front() + 1, 4 + 2);  // offsets 0, 2 and 4, each two dots across
}

TEST_F(PlotOutputTest, ThinFactorKeepsAOneDotPen) {
  output.print_scale = 4.0;
  settings.line_thickness_factor = 0.4;
  plot.output_thick_line(2, 10, 20, 10, true);
  EXPECT_EQ(printer.plot.pen_width, 1);
  EXPECT_EQ(rows_at(40), (std::vector<int>{36, 37, 38, 39, 40}));
}

TEST_F(PlotOutputTest, FrameSidesReachOneScaleStepFurther) {
  output.print_scale = 4.0;
  plot.output_thick_line(20, 10, 2, 10, true);  // a bottom side, drawn right to left
  // The moved copies start one scale step (4 dots) left of the start point (80, 40).
  EXPECT_TRUE(dot_is_set(printer.field, 80, 40));
  EXPECT_TRUE(dot_is_set(printer.field, 80 - 4, 36));
  EXPECT_FALSE(dot_is_set(printer.field, 80 + 1, 36));
  plot.output_thick_line(25, 20, 25, 2, true);  // a left side, drawn upwards
  EXPECT_TRUE(dot_is_set(printer.field, 96, 80 - 4));
}

TEST_F(PlotOutputTest, WithoutDoffOneLine) {
  system.DOFF = false;
  output.print_scale = 4.0;
  plot.output_thick_line(2, 10, 20, 10, true);
  EXPECT_EQ(rows_at(40), (std::vector<int>{40}));
}

TEST_F(PlotOutputTest, TileOriginMovesPrintedLines) {
  output.print_scale = 2.0;
  output.origin_x = 10;
  output.origin_y = 4;
  plot.output_line(10, 10, 30, 10, 0, 0, 0, 0);
  EXPECT_EQ(columns_at(16).front(), 10);
  EXPECT_EQ(columns_at(16).back(), 50);
}

// A turned structogram: the raster field turns every dot, the plotting
// devices get turned end points; text strokes go the same way as frames.
TEST_F(PlotOutputTest, TurnedLinesOnTheFieldAndAsCommands) {
  output.print_scale = 1.0;
  output.rotated = true;
  plot.print = PrintLineGeometry{100, 3000};
  plot.output_line(10, 20, 30, 20, 0, 0, 0, 0);  // (x, 20) lands at (20, 100 - x - 1)
  std::vector<int> rows;
  for (int r = 69; r <= 89; ++r) rows.push_back(r);
  EXPECT_EQ(rows_at(20), rows);
  EXPECT_TRUE(columns_at(20).empty());

  std::string out;
  printer.definition.printer_type = kTypePostScript;
  printer.definition.full_vertical_seq = "M";
  printer.definition.half_vertical_seq = "L";
  printer.definition.full_horizontal_seq = "S";
  printer.definition.printer_ready = true;
  testing::connect_to_memory(printer, out);
  plot.output_line(10, 20, 30, 40, 0, 0, 0, 0);
  plot.text_strokes().line(10, 20, 30, 40, 1);
  // (x, y) becomes (y, 100 - x); the y axis then points up from 3000.
  EXPECT_EQ(out, "20 2910 M 40 2930 L S\r\n20 2910 M 40 2930 L S\r\n");
  output.rotated = false;
  out.clear();
  plot.output_line(10, 20, 30, 40, 0, 0, 0, 0);
  EXPECT_EQ(out, "10 2980 M 30 2960 L S\r\n");
}

TEST_F(PlotOutputTest, ScreenThickLineOnePixelUp) {
  int driver = kVga, mode = kVgaHi;
  ASSERT_EQ(start_graphics_output(screen, graphics, driver, mode, TAVO_BIN_DIR), grOk);
  output.output_mode = OutputTarget::kScreen;
  set_draw_colour(screen, 14);
  plot.output_thick_line(5, 10, 40, 10, true);
  EXPECT_EQ(get_pixel(graphics, 20, 10), 14);
  EXPECT_EQ(get_pixel(graphics, 20, 9), 14);
  EXPECT_EQ(get_pixel(graphics, 20, 8), 0);
}

TEST_F(PlotOutputTest, CountsObjectsAndShowsTheProgress) {
  SymbolDefaults defaults;
  TreeNode* root = nullptr;
  ASSERT_EQ(create_object(defaults, ObjectKind::Root, root), kOk);
  std::unique_ptr<TreeNode, TreeChainDeleter> owner(root);
  TreeNode* made = nullptr;
  TreeNode* last = root->first_column;
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(insert_new_after(defaults, last, ObjectKind::Statement, made), kOk);
    last = made;
  }
  ErrorCode error = kOk;
  EXPECT_EQ(count_objects(root, error), 4);
  EXPECT_EQ(error, kOk);

  printer.definition.printer_type = kTypePostScript;
  output.objects_total = 4;
  std::vector<int> shown;
  plot.progress = [&](int percent) { shown.push_back(percent); };
  for (int i = 0; i < 4; ++i) plot.object_started(*root->object);
  EXPECT_EQ(shown, (std::vector<int>{25, 50, 75, 100}));

  last->object->kind = static_cast<ObjectKind>(13);
  EXPECT_EQ(count_objects(root, error), 4);
  EXPECT_EQ(error, kDrawBadKind);
}

TEST_F(PlotOutputTest, TheDrawingWalkPrintsIntoTheField) {
  SymbolDefaults defaults;
  TreeNode* root = nullptr;
  ASSERT_EQ(create_object(defaults, ObjectKind::Root, root), kOk);
  std::unique_ptr<TreeNode, TreeChainDeleter> owner(root);
  root->object->overall.w_s = 50;
  root->object->overall.h_s = 40;
  root->object->root()->body = LayoutArea{18, 10, 16, 20, 18, 10};
  TreeNode* place = root->first_column;
  place->object->overall.w_s = 18;
  place->object->overall.h_s = 10;
  output.print_scale = 2.0;
  VectorFont font;
  TextSizeState size;
  system.print_image_off = false;
  DrawContext context{screen, font, size, system, settings, output, plot};
  bool aborted = false;
  ASSERT_EQ(output_structogram(context, root, 200, 200, aborted), kOk);
  // The root at (1, 1): its top side at row 2, from column 2 to 2 x 50 = 100.
  EXPECT_TRUE(dot_is_set(printer.field, 50, 2));
  EXPECT_TRUE(dot_is_set(printer.field, 2, 50));
  EXPECT_TRUE(dot_is_set(printer.field, 100, 50));
  // The placeholder's diagonals, thin, from (17, 21) to (34, 30) in layout units.
  EXPECT_TRUE(dot_is_set(printer.field, 34, 42));
  EXPECT_TRUE(dot_is_set(printer.field, 68, 60));
}

}  // namespace
}  // namespace tavo
