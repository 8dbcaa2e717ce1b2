/*
 * Runs the layout passes in order over one structogram, or over each one of a program in turn. The
 * passes share one error variable through note(), so the earliest failure is the one returned.
 */
#include "render/layout/layout.h"

#include "render/layout/layout_math.h"
#include "render/layout/pass_walkers.h"
#include "render/layout/tree_walk.h"
#include "render/layout/text_box.h"

namespace tavo {

ErrorCode layout_structogram(LayoutContext& context, TreeNode* root, bool remeasure) {
  ErrorCode error = kOk;
  layout::note(error, size_pass(context, root, remeasure));
  // Without a root there is nothing to walk, so passes 2 and 3 are called singly; otherwise one
  // walk does both.
  if (root == nullptr) {
    layout::note(error, widen_pass(context, root));
    layout::note(error, height_pass(context, root));
  } else {
    layout::WidenThenHeights widen_then_heights(context, error);
    layout::walk(root, widen_then_heights);
  }
  // Has to come last: it derives the area heights from the outer heights that pass 3 recomputes.
  layout::note(error, place_pass(context, root));
  reset_text_size(context);
  return error;
}

ErrorCode layout_all_structograms(LayoutContext& context, StructogramList& program) {
  if (context.hooks.busy_cursor) context.hooks.busy_cursor(true);
  TreeNode* const active = program.active;
  ErrorCode error = kOk;
  for (TreeNode* root = program.first; root != nullptr; root = root->next) {
    program.active = root;
    layout::note(error, layout_structogram(context, root, true));
  }
  program.active = active;
  if (context.hooks.busy_cursor) context.hooks.busy_cursor(false);
  return error;
}

}  // namespace tavo
