// Pass 3: heights again from the children, since a MultipleAlternative's
// header grows with the width it got in pass 2. Widths stay.
#include "render/layout/layout_math.h"
#include "render/layout/layout_passes.h"
#include "render/layout/root_name.h"
#include "render/layout/tree_walk.h"

namespace tavo {

namespace {

using namespace layout;

class Heights {
 public:
  Heights(LayoutContext& context, ErrorCode& error) : c_(context), error_(error) {}

  void visit(TreeNode& node) {
    if (!node.object) {
      note(error_, kLayoutHeightNodeNil);
      return;
    }
    StructObject& o = *node.object;
    if (!is_valid_kind(static_cast<int>(o.kind))) {
      note(error_, kLayoutHeightBadKind);
      return;
    }
    const BoxSize& b = o.box;
    Length h[2] = {-1, -1};  // -1: unchanged
    switch (o.kind) {
      case ObjectKind::PreTestLoop:
      case ObjectKind::PostTestLoop:
      case ObjectKind::CountedLoop:
      case ObjectKind::Root: {
        const Extent body = column(node, 0);
        LayoutArea* area = area_of(o, 0);
        Length extra[2] = {height(b, kScreen) + 6, height(b, kPrint) + 6};
        if (const CountedLoopPart* counted = o.counted()) {
          extra[kScreen] += counted->box2.h_s + 6;
          extra[kPrint] += counted->box2.h_p + 6;
        } else if (o.kind == ObjectKind::Root) {
          Length nl[2];
          root_name_heights(c_, o, nl);
          for (const Metric m : kMetrics) extra[m] = nl[m] + height(b, m) + 25;
        }
        for (const Metric m : kMetrics) {
          h[m] = body.h[m] + extra[m];
          if (area != nullptr) store(height_field(*area, m), body.h[m], error_);
        }
        break;
      }
      case ObjectKind::SimpleAlternative: {
        const Extent b1 = column(node, 0);
        const Extent b2 = column(node, 1);
        for (const Metric m : kMetrics) h[m] = alternative_header(node, m) + std::max(b1.h[m], b2.h[m]);
        break;
      }
      case ObjectKind::MultipleAlternative:
      case ObjectKind::Parallel: {
        const ColumnsPart* part = o.columns();
        const double slope = safe_slope(part ? part->slope : 10.0);
        Length hmax[2] = {0, 0};
        int count = 0;
        for (TreeNode* head = node.first_column; head != nullptr && count < kMaxColumns;
             head = head->next_column, ++count) {
          const Extent col = stored_column(head);
          for (const Metric m : kMetrics) hmax[m] = std::max(hmax[m], col.h[m]);
        }
        if (count == 0) note(error_, kLayoutHeightSequenceNil);
        for (const Metric m : kMetrics) {
          h[m] = hmax[m] + (o.kind == ObjectKind::Parallel
                                ? 32
                                : nearest(static_cast<double>(width(o.overall, m)) / slope));
        }
        break;
      }
      default:
        break;  // leaves and branch heads keep their heights
    }
    for (const Metric m : kMetrics) {
      if (h[m] >= 0) store(height_field(o.overall, m), h[m], error_);
    }
  }

 private:
  Extent column(TreeNode& node, int i) {
    TreeNode* head = column_at(&node, i);
    if (head == nullptr) {
      note(error_, kLayoutHeightSequenceNil);
      return Extent{};
    }
    return stored_column(head);
  }

  LayoutContext& c_;
  ErrorCode& error_;
};

}  // namespace

ErrorCode height_pass(LayoutContext& context, TreeNode* node) {
  if (node == nullptr) return kLayoutHeightNodeNil;
  ErrorCode error = kOk;
  Heights heights(context, error);
  layout::walk_bottom_up(node, [&heights](TreeNode& n) { heights.visit(n); });
  return error;
}

ErrorCode height_sequence(LayoutContext& context, TreeNode* chain, BoxSize& size) {
  if (chain == nullptr) return kLayoutHeightSequenceNil;
  ErrorCode error = kOk;
  for (TreeNode* n = chain; n != nullptr; n = n->next) layout::note(error, height_pass(context, n));
  const layout::Extent e = layout::stored_column(chain);
  for (const layout::Metric m : layout::kMetrics) {
    layout::store(layout::width_field(size, m), e.w[m], error);
    layout::store(layout::height_field(size, m), e.h[m], error);
  }
  return error;
}

}  // namespace tavo
