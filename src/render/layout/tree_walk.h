#pragma once
// Depth-safe walks over one symbol and everything below it, by the owner
// and column links alone: no recursion and no stack, so any depth works.
#include "model/tree_node.h"

namespace tavo::layout {

// Visits every node below `top` before its owner, `top` last. Columns from
// left to right, each from its head down.
template <class Visit>
void walk_bottom_up(TreeNode* top, Visit&& visit) {
  if (top == nullptr) return;
  TreeNode* node = top;
  while (node->first_column != nullptr) node = node->first_column;
  for (;;) {
    visit(*node);
    if (node == top) return;
    if (node->next != nullptr) {
      node = node->next;
    } else {
      TreeNode* head = column_head(node);
      if (head->next_column != nullptr) {
        node = head->next_column;
      } else {
        node = head->owner;
        if (node == nullptr) return;  // a column without owner: nothing above to visit
        continue;
      }
    }
    while (node->first_column != nullptr) node = node->first_column;
  }
}

// Visits `top` first, then every node below it, each before its children.
template <class Visit>
void walk_top_down(TreeNode* top, Visit&& visit) {
  if (top == nullptr) return;
  TreeNode* node = top;
  for (;;) {
    visit(*node);
    if (node->first_column != nullptr) {
      node = node->first_column;
      continue;
    }
    for (;;) {
      if (node == top) return;
      if (node->next != nullptr) {
        node = node->next;
        break;
      }
      TreeNode* head = column_head(node);
      if (head->next_column != nullptr) {
        node = head->next_column;
        break;
      }
      node = head->owner;
      if (node == nullptr) return;
    }
  }
}

}  // namespace tavo::layout
