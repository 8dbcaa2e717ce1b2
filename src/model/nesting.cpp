/*
 * Measures nesting depth upwards through column owners and downwards through columns, to decide
 * whether symbols fit at a place.
 */
#include "model/nesting.h"

#include <algorithm>

namespace tavo {

int sequence_level(const TreeNode* node) {
  int level = 0;
  for (const TreeNode* n = node; n != nullptr; n = column_head(const_cast<TreeNode*>(n))->owner) ++level;
  // The outermost sequence has level 0; null gives -1.
  return level - 1;
}

int levels_below(const TreeNode* node) {
  if (node == nullptr) return 0;
  int deepest = 0;
  for (const TreeNode* head = node->first_column; head != nullptr; head = head->next_column) {
    // The 1 counts the column itself, so a symbol whose columns hold only simple symbols gives 1.
    deepest = std::max(deepest, 1 + chain_levels_below(head));
  }
  return deepest;
}

int chain_levels_below(const TreeNode* first) {
  int deepest = 0;
  for (const TreeNode* n = first; n != nullptr; n = n->next) deepest = std::max(deepest, levels_below(n));
  return deepest;
}

bool fits_nesting(const TreeNode* target, int levels_below) {
  return sequence_level(target) + levels_below <= kMaxNesting;
}

}  // namespace tavo
