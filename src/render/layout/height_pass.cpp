// Pass 3: heights again from the children, since a MultipleAlternative's
// header grows with the width it got in pass 2. Widths stay.
#include <array>

#include "render/layout/layout_math.h"
#include "render/layout/layout_passes.h"
#include "render/layout/pass_walkers.h"
#include "render/layout/root_name.h"
#include "render/layout/tree_walk.h"

namespace tavo {

namespace layout {

// A column's sum starts at 1 and each element adds its height less 1: heights 20 and 30 give 49.
// There is one sum for screen and one for print.
void Heights::column_start(int depth) {
  if (depth < kFastDepth) acc_[static_cast<std::size_t>(depth)] = {1, 1};
}

// column_done takes maxima into this entry, so values of an earlier node at the same depth must be
// gone first.
void Heights::down(TreeNode& node, int depth, int) {
  // Only a node with columns reads what its columns leave here.
  if (depth < kFastDepth && node.first_column != nullptr) owner_[static_cast<std::size_t>(depth)] = OwnerColumns{};
}

// visit comes first, because the sum needs the height it has just stored.
void Heights::up(TreeNode& node, int depth, int) {
  visit(node, depth);
  if (depth >= 1 && depth < kFastDepth && node.object) {
    auto& acc = acc_[static_cast<std::size_t>(depth)];
    for (const Metric m : kMetrics) acc[m] += height(node.object->overall, m) - 1;
  }
}

// Hands a finished column to the node one level up, where column and highest pick it up when that
// node is visited.
void Heights::column_done(TreeNode&, int column, int depth) {
  if (depth >= kFastDepth || column < 0) return;
  const auto& acc = acc_[static_cast<std::size_t>(depth)];
  OwnerColumns& owner = owner_[static_cast<std::size_t>(depth - 1)];
  for (const Metric m : kMetrics) {
    // Only columns 0 and 1 are kept singly, as visit asks for no others by index; the rest count
    // through the maximum.
    if (column < 2) owner.first[column][m] = acc[m];
    if (column < kMaxColumns) owner.highest[m] = std::max(owner.highest[m], acc[m]);
  }
}

// 1 + sum(H - 1) of column i; nil: 1650.
Length Heights::column(TreeNode& node, int depth, int i, Metric m) {
  TreeNode* head = column_at(&node, i);
  if (head == nullptr) {
    note(error_, kLayoutHeightSequenceNil);
    return 0;
  }
  // The columns lie one level below the node, so their sums are in the arrays only if that level
  // is below kFastDepth. Deeper ones are summed from the stored sizes.
  if (depth + 1 < kFastDepth) return owner_[static_cast<std::size_t>(depth)].first[i][m];
  return stored_column(head).h[m];
}

// The highest of the first 64 columns.
Length Heights::highest(TreeNode& node, int depth, Metric m) {
  if (node.first_column == nullptr) {
    note(error_, kLayoutHeightSequenceNil);
    return 0;
  }
  if (depth + 1 < kFastDepth) return owner_[static_cast<std::size_t>(depth)].highest[m];
  Length hmax = 0;
  int count = 0;
  // Stops at kMaxColumns, as column_done does, so both ways give the same maximum.
  for (TreeNode* head = node.first_column; head != nullptr && count < kMaxColumns; head = head->next_column, ++count) {
    hmax = std::max(hmax, stored_column(head).h[m]);
  }
  return hmax;
}

// Works out the node's new height from its columns and stores it in overall. A node without an
// object or with a bad kind is noted and left unchanged.
void Heights::visit(TreeNode& node, int depth) {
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
      // A pre-test loop with box height 20 and a body of 49 becomes 49 + 26 = 75. A counted loop
      // adds its second box and 6 more.
      Length extra[2] = {height(b, kScreen) + 6, height(b, kPrint) + 6};
      if (const CountedLoopPart* counted = o.counted()) {
        extra[kScreen] += counted->box2.h_s + 6;
        extra[kPrint] += counted->box2.h_p + 6;
      } else if (o.kind == ObjectKind::Root) {
        Length nl[2];
        root_name_heights(c_, o, nl);
        for (const Metric m : kMetrics) extra[m] = nl[m] + height(b, m) + 25;
      }
      LayoutArea* area = area_of(o, 0);
      for (const Metric m : kMetrics) {
        const Length body = column(node, depth, 0, m);
        h[m] = body + extra[m];
        // The body height also goes into the node's own area, which has to agree with the new
        // total.
        if (area != nullptr) store(height_field(*area, m), body, error_);
      }
      break;
    }
    case ObjectKind::SimpleAlternative:
      for (const Metric m : kMetrics) {
        const Length b1 = column(node, depth, 0, m);
        const Length b2 = column(node, depth, 1, m);
        // The branches stand side by side, so only the higher one counts.
        h[m] = alternative_header(node, m) + std::max(b1, b2);
      }
      break;
    case ObjectKind::MultipleAlternative:
    case ObjectKind::Parallel: {
      const ColumnsPart* part = o.columns();
      const double slope = safe_slope(part ? part->slope : 10.0);
      for (const Metric m : kMetrics) {
        const Length hmax = highest(node, depth, m);
        // The header depends on the node's width: 200 at slope 10 adds 20 to the highest column.
        // Parallel adds a fixed 32.
        h[m] = hmax + (o.kind == ObjectKind::Parallel ? 32 : nearest(static_cast<double>(width(o.overall, m)) / slope));
      }
      break;
    }
    default:
      break;  // leaves and branch heads keep their heights
  }
  for (const Metric m : kMetrics) {
    // Kinds that left h at -1 keep their stored height.
    if (h[m] >= 0) store(height_field(o.overall, m), h[m], error_);
  }
}

}  // namespace layout

ErrorCode height_pass(LayoutContext& context, TreeNode* node) {
  if (node == nullptr) return kLayoutHeightNodeNil;
  ErrorCode error = kOk;
  layout::Heights heights(context, error);
  layout::walk(node, heights);
  return error;
}

// Runs the pass over each node of a chain and then gives the chain's total width and height in
// size. An error does not stop the loop, so later nodes are still brought up to date.
ErrorCode height_sequence(LayoutContext& context, TreeNode* chain, BoxSize& size) {
  if (chain == nullptr) return kLayoutHeightSequenceNil;
  ErrorCode error = kOk;
  for (TreeNode* n = chain; n != nullptr; n = n->next) layout::note(error, height_pass(context, n));
  // Each height_pass had its own sums, now gone, so the total comes from the stored sizes and must
  // wait until all nodes are done.
  const layout::Extent e = layout::stored_column(chain);
  for (const layout::Metric m : layout::kMetrics) {
    layout::store(layout::width_field(size, m), e.w[m], error);
    layout::store(layout::height_field(size, m), e.h[m], error);
  }
  return error;
}

}  // namespace tavo
