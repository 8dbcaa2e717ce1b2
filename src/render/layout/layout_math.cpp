/*
 * Size arithmetic the passes share: how high a header is, how large a column of stacked elements
 * is, and how a column is fitted into its area. Heights are added up by one rule throughout, 1 +
 * sum(H - 1), because stacked symbols share a border line.
 */
#include "render/layout/layout_math.h"

namespace tavo::layout {

int area_room(const StructObject& object) {
  switch (object.kind) {
    case ObjectKind::Root:
    case ObjectKind::PreTestLoop:
    case ObjectKind::PostTestLoop:
    case ObjectKind::CountedLoop:
      return 1;
    case ObjectKind::SimpleAlternative:
      return 2;
    case ObjectKind::MultipleAlternative:
    case ObjectKind::Parallel:
      return kMaxColumns;
    default:
      return 0;
  }
}

// The larger need of the condition text and the two branch labels. A text of 80 by 16 needs 80 / 4
// + 16 + 6 = 42; labels of 40 by 16 need 32, so the header is 42.
Length alternative_header(const TreeNode& node, Metric m) {
  const BoxSize& box = node.object->box;
  const BoxSize l1 = label_box(column_at(&node, 0));
  const BoxSize l2 = label_box(column_at(&node, 1));
  const Length own = width(box, m) / 4 + height(box, m) + 6;
  const Length labels = std::max(width(l1, m) / 4 + height(l1, m), width(l2, m) / 4 + height(l2, m)) + 6;
  return std::max(own, labels);
}

Length label_width(const StructObject& label, Metric m) {
  const Length tw = width(label.box, m);
  const Length th = height(label.box, m);
  return label.kind == ObjectKind::IfBranchLabel ? tw + 4 * th + 24 : tw + 6;
}

Extent sized_column(const TreeNode* head) {
  Extent e;
  // Starting at 1 counts the outermost line once: heights 20 and 30 give 1 + 19 + 29 = 49. An
  // empty column is 0 wide and 1 high.
  e.h[kScreen] = e.h[kPrint] = 1;
  for (const TreeNode* n = head; n != nullptr; n = n->next) {
    if (!n->object) continue;
    const StructObject& o = *n->object;
    const bool label = is_branch_label(o.kind);
    for (const Metric m : kMetrics) {
      e.w[m] = std::max(e.w[m], label ? label_width(o, m) : width(o.overall, m));
      e.h[m] += (label ? 1 : height(o.overall, m)) - 1;
    }
  }
  return e;
}

Extent stored_column(const TreeNode* head) {
  Extent e;
  e.h[kScreen] = e.h[kPrint] = 1;
  for (const TreeNode* n = head; n != nullptr; n = n->next) {
    if (!n->object) continue;
    for (const Metric m : kMetrics) {
      e.w[m] = std::max(e.w[m], width(n->object->overall, m));
      e.h[m] += height(n->object->overall, m) - 1;
    }
  }
  return e;
}

void store_area(LayoutArea& area, const Extent& e, ErrorCode& error) {
  for (const Metric m : kMetrics) {
    store(width_field(area, m), e.w[m], error);
    store(height_field(area, m), e.h[m], error);
  }
}

void set_chain(TreeNode* head, const LayoutArea& area, ErrorCode& error, ErrorCode node_nil) {
  Length sum[2] = {1, 1};
  TreeNode* last = nullptr;
  for (TreeNode* n = head; n != nullptr; n = n->next) {
    if (!n->object) {
      note(error, node_nil);
      continue;
    }
    StructObject& o = *n->object;
    o.overall.w_s = area.w_s;
    o.overall.w_p = area.w_p;
    for (const Metric m : kMetrics) sum[m] += height(o.overall, m) - 1;
    // Remembers the last element that has a record, since the one at the very end may lack it and
    // could not be stretched.
    last = n;
  }
  if (last == nullptr) return;
  for (const Metric m : kMetrics) {
    const Length want = height(area, m);
    // With an area height of 60 and a sum of 49, a last element of 30 grows by 11 to 41.
    if (want > sum[m]) store(height_field(last->object->overall, m), height(last->object->overall, m) + want - sum[m], error);
  }
}

}  // namespace tavo::layout
