#pragma once
// The hit test: which symbol of the current structogram lies under a point
// of the work area.
#include "model/tree_node.h"
#include "render/layout/layout_context.h"

namespace tavo {

// The work area on the screen and how far it is scrolled.
struct WorkView {
  int x = 0;  // top-left corner of the work area
  int y = 0;
  int scroll_x = 0;
  int scroll_y = 0;
};

struct HitResult {
  TreeNode* node = nullptr;  // nullptr: no hit
  bool upper = false;        // the upper text of a CountedLoop, the name line of a Root, call or exit
  int x = 0;                 // the object's position in structogram pixels
  int y = 0;
  ErrorCode error = kOk;     // 1657 (already reported) when the point is in no object
};

// The object under the mouse at (mouse_x, mouse_y). A point outside the root
// is no hit and reports nothing; a point inside the root but in no object
// reports 1657 through the context's error reporter. Walks without recursion.
HitResult hit_test(const LayoutContext& context, TreeNode* root, int mouse_x, int mouse_y, const WorkView& view);

}  // namespace tavo
