#include "render/layout/pass_walkers.h"

namespace tavo::layout {

void ChainPull::pull(TreeNode& node, int depth, int column) {
  if (depth >= kFastDepth) return;
  const TreeNode* owner = node.owner;
  if (owner == nullptr || !owner->object || !node.object) return;
  const StructObject& o = *owner->object;
  if (const ColumnsPart* part = o.columns(); part != nullptr && column >= part->count) return;
  const LayoutArea* area = area_of(o, column);
  if (area == nullptr) return;
  StructObject& s = *node.object;
  s.overall.w_s = area->w_s;
  s.overall.w_p = area->w_p;
  auto& acc = acc_[static_cast<std::size_t>(depth)];
  for (const Metric m : kMetrics) acc[m] += height(s.overall, m) - 1;
  if (node.next != nullptr) return;
  for (const Metric m : kMetrics) {
    if (height(*area, m) > acc[m]) {
      store(height_field(s.overall, m), height(s.overall, m) + height(*area, m) - acc[m], error_);
    }
  }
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
