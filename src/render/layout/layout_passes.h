#pragma once
// The four passes of the layout, each over one symbol with everything below
// it (`..._pass`) or over a chain of symbols (`..._sequence`):
//   1 size_pass     minimum sizes, bottom-up (with `remeasure`, texts first)
//   2 widen_pass    widths and child areas, top-down
//   3 height_pass   heights again, bottom-up (headers grow with their width)
//   4 place_pass    final heights and offsets, top-down
// They walk the tree without recursion and allocate nothing. Each returns
// the first error it met (16xx) and never stops at one.
#include "model/tree_node.h"
#include "render/layout/layout_context.h"

namespace tavo {

[[nodiscard]] ErrorCode size_pass(LayoutContext& context, TreeNode* node, bool remeasure);
// Sizes every element; `size` gets the widest element and 1 + sum(H - 1).
[[nodiscard]] ErrorCode size_sequence(LayoutContext& context, TreeNode* chain, bool remeasure, BoxSize& size);

// Widens below `node`, whose own outer size is already set.
[[nodiscard]] ErrorCode widen_pass(LayoutContext& context, TreeNode* node);
// Gives every element the width of `area`, stretches the last one to its
// height and widens each.
[[nodiscard]] ErrorCode widen_sequence(LayoutContext& context, TreeNode* chain, const LayoutArea& area);

[[nodiscard]] ErrorCode height_pass(LayoutContext& context, TreeNode* node);
[[nodiscard]] ErrorCode height_sequence(LayoutContext& context, TreeNode* chain, BoxSize& size);

[[nodiscard]] ErrorCode place_pass(LayoutContext& context, TreeNode* node);
[[nodiscard]] ErrorCode place_sequence(LayoutContext& context, TreeNode* chain, const LayoutArea& area);

}  // namespace tavo
