#pragma once
// The pointer tree: one node per symbol with seven links. A column is a
// chain of nodes joined by the sequence links; only its first node (the head)
// carries the column links, and the owner's first_column names the head of
// its first column. Structogram roots form one chain without owner.
#include "model/budget_alloc.h"
#include "model/struct_object.h"
#include "platform/error_code.h"

namespace tavo {

struct TreeNode {
  TreeNode* owner = nullptr;
  TreeNode* first_column = nullptr;
  TreeNode* previous_column = nullptr;
  TreeNode* next_column = nullptr;
  TreeNode* previous = nullptr;
  TreeNode* next = nullptr;
  // The node owns its record.
  BudgetPtr<StructObject> object;

  ObjectKind kind() const { return object ? object->kind : ObjectKind::Undefined; }
};

// The head of the column `node` is in.
TreeNode* column_head(TreeNode* node);
// The last node of the column `node` is in.
TreeNode* column_last(TreeNode* node);
// The number of columns of `node`.
int column_count(const TreeNode* node);
// The head of the n-th column (from 0), or nullptr.
TreeNode* nth_column(const TreeNode* node, int n);

}  // namespace tavo
