#pragma once
// The layout engine: every symbol's outer size in the screen and the print
// metric, and the offsets of its child areas, written into the records so
// that drawing and printing only walk the tree and add offsets.
#include "model/structogram_list.h"
#include "render/layout/layout_context.h"
#include "render/layout/layout_passes.h"

namespace tavo {

// Lays out the structogram of `root` with the four passes; with `remeasure`
// every text box is measured anew first. Returns the first error of the
// passes (the caller keeps it in its error variable); shows nothing. The
// text size is left at factor 1.0.
[[nodiscard]] ErrorCode layout_structogram(LayoutContext& context, TreeNode* root, bool remeasure);

// Every structogram of the program, from the first, each made the active one
// in turn and laid out with remeasure; then the one active before is active
// again. The busy cursor is shown meanwhile. Returns the first error.
[[nodiscard]] ErrorCode layout_all_structograms(LayoutContext& context, StructogramList& program);

}  // namespace tavo
