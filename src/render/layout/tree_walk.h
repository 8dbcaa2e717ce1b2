#pragma once
// Depth-safe walks over one symbol and everything below it, by the owner
// and column links: no recursion, so any depth works.
//
// A pass gets four events: column_start(depth) when a column is entered,
// down(node, depth, column) before a node's children, up(node, depth,
// column) after them, and column_done(owner, column, depth) after a
// column's last node. `depth` is 0 for the walk's top node; `column` is the
// index of the node's column in its owner. Down to kFastDepth the walk keeps
// the column heads and indices in a fixed array (nothing is allocated);
// deeper, a head is found again by the sequence links and the index is -1,
// and the passes take their slow path there.
#include <array>
#include <cstddef>

#include "model/tree_node.h"

namespace tavo::layout {

inline constexpr int kFastDepth = 128;

template <class Pass>
void walk(TreeNode* top, Pass& pass) {
  if (top == nullptr) return;
  struct Frame {
    TreeNode* head;
    int column;
  };
  std::array<Frame, kFastDepth> frames{};
  const auto frame = [&frames](int depth) -> Frame* {
    return depth < kFastDepth ? &frames[static_cast<std::size_t>(depth)] : nullptr;
  };
  const auto column_of = [&frame](int depth) {
    const Frame* f = frame(depth);
    return f != nullptr ? f->column : -1;
  };
  int depth = 0;
  TreeNode* node = top;
  for (;;) {
    pass.down(*node, depth, column_of(depth));
    if (node->first_column != nullptr) {
      node = node->first_column;
      ++depth;
      if (Frame* f = frame(depth)) *f = Frame{node, 0};
      pass.column_start(depth);
      continue;
    }
    for (;;) {
      pass.up(*node, depth, column_of(depth));
      if (node == top) return;
      if (node->next != nullptr) {
        node = node->next;
        break;
      }
      Frame* f = frame(depth);
      TreeNode* head = f != nullptr ? f->head : column_head(node);
      TreeNode* owner = head->owner;
      if (owner != nullptr) pass.column_done(*owner, column_of(depth), depth);
      if (head->next_column != nullptr) {
        node = head->next_column;
        if (f != nullptr) *f = Frame{node, f->column + 1};
        pass.column_start(depth);
        break;
      }
      --depth;
      node = owner;
      if (node == nullptr) return;  // a column without owner: nothing above it
    }
  }
}

}  // namespace tavo::layout
