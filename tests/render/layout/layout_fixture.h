#pragma once
// A layout context over a small test font, and helpers that build
// structograms through the model's own operations.
//
// Test font (see ../fonts/font_builder.h): height 26 font units, '*' '#' '?'
// '+' '-' 6 wide, 'A' 10, 'B' 11, 'C' 12, 'D' 10 ... With the text factor
// 1.0: line height 27 at size 1.0, 40 at 1.5 (names of calls and exits),
// 53 at 2.0 (root names).
#include <gtest/gtest.h>

#include <string_view>

#include "../fonts/font_fixture.h"
#include "config/printer_settings.h"
#include "config/settings.h"
#include "model/struk.h"
#include "model/structogram_list.h"
#include "model/text_lines.h"
#include "render/layout/layout.h"

namespace tavo::test {

class LayoutTest : public ::testing::Test {
 protected:
  LayoutTest() : font(loaded(simple_font())) { settings.text_factor = 1.0; }

  void print_image(bool on) { settings.print_image_off = !on; }

  // A new unlinked symbol with its initial children, freed with the fixture.
  TreeNode* make(ObjectKind kind) {
    TreeNode* node = nullptr;
    EXPECT_EQ(create_object(settings.symbol_defaults, kind, node), kOk);
    owned.emplace_back(node);
    return node;
  }
  // A symbol of `kind` after `node` (taking an Undefined's place).
  TreeNode* after(TreeNode* node, ObjectKind kind) {
    TreeNode* made = nullptr;
    EXPECT_EQ(insert_new_after(settings.symbol_defaults, node, kind, made), kOk);
    return made;
  }
  // A symbol of `kind` as the body (first column, below a branch head) of `owner`.
  TreeNode* inside(TreeNode* owner, ObjectKind kind, int column = 0) {
    TreeNode* head = owner->first_column;
    for (int i = 0; i < column; ++i) head = head->next_column;
    while (head->next != nullptr) head = head->next;  // the Undefined
    return after(head, kind);
  }
  static void set_text(TreeNode* node, std::string_view text) {
    ASSERT_TRUE(set_single_line(text, node->object->text));
  }

  LayoutContext context() { return LayoutContext{font, size, settings, printer, page, printer.print_scale_setting, hooks}; }
  [[nodiscard]] ErrorCode layout(TreeNode* root, bool remeasure = true) {
    LayoutContext c = context();
    return layout_structogram(c, root, remeasure);
  }
  [[nodiscard]] ErrorCode size_only(TreeNode* node) {
    LayoutContext c = context();
    return size_pass(c, node, true);
  }

  VectorFont font;
  TextSizeState size;
  Settings settings;
  PrinterSettings printer;
  PageGeometry page;
  LayoutHooks hooks;
  std::vector<OwnedTree> owned;
};

inline BoxSize overall(const TreeNode* node) { return node->object->overall; }

}  // namespace tavo::test
