#pragma once
// The passes 2 to 4 as the walk drives them (see tree_walk.h), so that
// layout_structogram can run passes 2 and 3 in one walk: a node's heights
// are recomputed right after everything below it was widened.
//
// Near the top of the tree a column's elements take their width (and the
// last one its stretch) from the owner's area as the walk reaches them, and
// column heights are summed as the walk leaves them; deeper than kFastDepth
// the owner does both over the column itself. Either way the results are
// the same.
#include <array>

#include "model/tree_node.h"
#include "render/layout/layout_context.h"
#include "render/layout/layout_math.h"
#include "render/layout/tree_walk.h"

namespace tavo::layout {

// Widths and stretching of the elements of a column, pass 2 or 4.
class ChainPull {
 protected:
  explicit ChainPull(ErrorCode& error) : error_(error) {}

  void start(int depth) {
    if (depth < kFastDepth) acc_[static_cast<std::size_t>(depth)] = {1, 1};
  }
  // `node` takes the width of its column's area; the last one of the column
  // grows to the area's height.
  void pull(TreeNode& node, int depth, int column) {
    if (depth >= kFastDepth) return;
    // The elements of a column share owner and area: looked up once a column.
    Column& at = columns_[static_cast<std::size_t>(depth)];
    if (node.owner != at.owner || column != at.column) at = Column{node.owner, column, owner_area(node.owner, column)};
    const LayoutArea* area = at.area;
    if (area == nullptr || !node.object) return;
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
  // The owner's side: nil chain -> `chain_nil`; deep columns are set here.
  void push(TreeNode* head, int owner_depth, const LayoutArea& area, ErrorCode chain_nil, ErrorCode node_nil);

  ErrorCode& error_;

 private:
  struct Column {
    const TreeNode* owner = nullptr;
    int column = -1;
    const LayoutArea* area = nullptr;
  };
  static const LayoutArea* owner_area(const TreeNode* owner, int column);

  std::array<std::array<Length, 2>, kFastDepth> acc_{};
  std::array<Column, kFastDepth> columns_{};  // the column last pulled at each depth
};

class Widener : ChainPull {
 public:
  Widener(LayoutContext& context, ErrorCode& error) : ChainPull(error), c_(context) {}
  void column_start(int depth) { start(depth); }
  void down(TreeNode& node, int depth, int column) {
    if (depth >= 1 && column >= 0) pull(node, depth, column);
    visit(node, depth);
  }
  void up(TreeNode&, int, int) {}
  void column_done(TreeNode&, int, int) {}

 private:
  void visit(TreeNode& node, int depth);
  void alternative(TreeNode& node, StructObject& o, int depth);
  void columns(TreeNode& node, StructObject& o, int depth);
  LayoutContext& c_;
};

class Heights {
 public:
  Heights(LayoutContext& context, ErrorCode& error) : c_(context), error_(error) {}
  void column_start(int depth);
  void down(TreeNode& node, int depth, int column);
  void up(TreeNode& node, int depth, int column);
  void column_done(TreeNode& owner, int column, int depth);

 private:
  // What the walk found in the columns of the node at one depth.
  struct OwnerColumns {
    Length first[2][2] = {{0, 0}, {0, 0}};  // columns 0 and 1
    Length highest[2] = {0, 0};             // the highest of the first 64
  };
  void visit(TreeNode& node, int depth);
  Length column(TreeNode& node, int depth, int i, Metric m);
  Length highest(TreeNode& node, int depth, Metric m);

  LayoutContext& c_;
  ErrorCode& error_;
  std::array<std::array<Length, 2>, kFastDepth> acc_{};
  std::array<OwnerColumns, kFastDepth> owner_{};
};

class Placer : ChainPull {
 public:
  Placer(LayoutContext& context, ErrorCode& error) : ChainPull(error), c_(context) {}
  void column_start(int depth) { start(depth); }
  void down(TreeNode& node, int depth, int column) {
    if (depth >= 1 && column >= 0) pull(node, depth, column);
    visit(node, depth);
  }
  void up(TreeNode&, int, int) {}
  void column_done(TreeNode&, int, int) {}

 private:
  void visit(TreeNode& node, int depth);
  void columns(TreeNode& node, StructObject& o, int depth);
  LayoutContext& c_;
};

// Passes 2 and 3 in one walk.
class WidenThenHeights {
 public:
  WidenThenHeights(LayoutContext& context, ErrorCode& error) : widen_(context, error), heights_(context, error) {}
  void column_start(int depth) {
    widen_.column_start(depth);
    heights_.column_start(depth);
  }
  void down(TreeNode& node, int depth, int column) {
    widen_.down(node, depth, column);
    heights_.down(node, depth, column);
  }
  void up(TreeNode& node, int depth, int column) { heights_.up(node, depth, column); }
  void column_done(TreeNode& owner, int column, int depth) { heights_.column_done(owner, column, depth); }

 private:
  Widener widen_;
  Heights heights_;
};

}  // namespace tavo::layout
