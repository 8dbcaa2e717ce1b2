#pragma once
// A screen, a font and the editor's default state for drawing structograms
// built in the test: the VGA driver with its screen made as large as the
// work area, so that pixel (0, 0) is the work area's corner (as tavo-cli
// render shows it).
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "model/struk.h"
#include "model/text_lines.h"
#include "platform/cp437.h"
#include "render/drawing/screen_line_output.h"
#include "render/drawing/structogram_drawing.h"
#include "render/drawing/work_area.h"
#include "render/fonts/font_file.h"
#include "render/fonts/screen_line.h"
#include "render/layout/layout.h"

namespace tavo::test {

// Owns a structogram built in a test.
struct Tree {
  TreeNode* root = nullptr;
  Tree() = default;
  Tree(const Tree&) = delete;
  Tree& operator=(const Tree&) = delete;
  ~Tree() { free_tree(root); }
};

inline void set_lines(TextLineList& list, std::initializer_list<std::string_view> lines) {
  free_lines(list);
  for (std::string_view line : lines) append_line(list, utf8_to_cp437(line));
}

struct DrawingFixture : ::testing::Test {
  Graphics graphics;
  GraphicsOutput screen;
  VectorFont font;
  TextSizeState text_size;
  Settings settings;
  PrinterSettings printer;
  OutputState output;
  ScreenLineOutput lines{screen, output, settings};
  DrawContext context{screen, font, text_size, settings, printer, output, lines};
  SymbolDefaults& defaults = settings.symbol_defaults;

  void SetUp() override {
    ASSERT_EQ(read_font_file(font, std::string(TAVO_BIN_DIR) + "/SANS.CHR"), kOk);
    start_screen(160, 120);
  }

  void start_screen(int width, int height) {
    int driver = kVga;
    int mode = kVgaHi;
    ASSERT_EQ(start_graphics_output(screen, graphics, driver, mode, TAVO_BIN_DIR), grOk);
    graphics.screen.resize(width, height, 15);
    graphics.view = ViewPortSettings{0, 0, width - 1, height - 1, true};
    attach_graphics_output(screen, graphics);
  }

  [[nodiscard]] ErrorCode lay_out(TreeNode* root) {
    LayoutContext layout{font, text_size, settings, printer};
    layout.print_scale = printer.print_scale_setting;
    return layout_structogram(layout, root, true);
  }

  // Lays out and draws `root` into a work area of the whole screen.
  [[nodiscard]] ErrorCode render(TreeNode* root, int scroll_x = 0, int scroll_y = 0) {
    EXPECT_EQ(lay_out(root), kOk);
    const WorkArea area{0, 0, graphics.screen.width, graphics.screen.height};
    return draw_work_area(context, root, area, scroll_x, scroll_y, kOk);
  }

  TreeNode* make(ObjectKind kind, std::initializer_list<std::string_view> text = {}) {
    TreeNode* node = nullptr;
    EXPECT_EQ(create_object(defaults, kind, node), kOk);
    if (node != nullptr && text.size() != 0) set_lines(node->object->text, text);
    return node;
  }
  // A new symbol after `node` (taking the place of an Undefined).
  TreeNode* after(TreeNode* node, ObjectKind kind, std::initializer_list<std::string_view> text = {}) {
    TreeNode* made = nullptr;
    EXPECT_EQ(insert_new_after(defaults, node, kind, made), kOk);
    if (made != nullptr && text.size() != 0) set_lines(made->object->text, text);
    return made;
  }
  int pixel(int x, int y) const { return graphics.screen.get(x, y); }
};

// The first node below the head of column `n` of `owner` (the placeholder
// or first symbol under a branch label).
inline TreeNode* column_body(TreeNode* owner, int n) {
  TreeNode* head = nth_column(owner, n);
  return head != nullptr && is_branch_label(head->kind()) ? head->next : head;
}

}  // namespace tavo::test
