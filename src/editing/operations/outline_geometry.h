#pragma once
// Where objects and lists lie, for their XOR outlines: positions in the
// coordinates of the hit test (the root at 1, 1), the text box an object
// outline surrounds, and the outline of a list that follows the slanted head
// of its column.
#include <vector>

#include "config/settings.h"
#include "model/tree_node.h"
#include "render/layout/layout_context.h"

namespace tavo {

struct Point {
  int x = 0;
  int y = 0;
};

// The position of `node` inside the structogram of its root.
Point object_position(const TreeNode* node);

// The outline of an object: a rectangle around its text box (the second
// text of a counted loop, the name line of a root, call or exit when
// `upper`; the label box of a branch label).
struct OutlineRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
};
OutlineRect object_outline(LayoutContext& context, const TreeNode* node, bool upper);

// The closed polygon around the list that starts at `first`: a rectangle,
// with the top along the head's diagonal in a column of an alternative.
std::vector<Point> list_outline(const TreeNode* first);

}  // namespace tavo
