#include "render/layout/pass_walkers.h"

namespace tavo::layout {

// The area column `column` of `owner` takes its elements' sizes from, or
// nullptr.
const LayoutArea* ChainPull::owner_area(const TreeNode* owner, int column) {
  if (owner == nullptr || !owner->object) return nullptr;
  const StructObject& o = *owner->object;
  if (const ColumnsPart* part = o.columns(); part != nullptr && column >= part->count) return nullptr;
  return area_of(o, column);
}

void ChainPull::push(TreeNode* head, int owner_depth, const LayoutArea& area, ErrorCode chain_nil,
                     ErrorCode node_nil) {
  if (head == nullptr) {
    note(error_, chain_nil);
    return;
  }
  if (owner_depth + 1 >= kFastDepth) set_chain(head, area, error_, node_nil);
}

}  // namespace tavo::layout
