#pragma once
// Tree_3D: the links of the pointer tree. These operations never look at a
// symbol record (freeing a node releases the record it still owns).
// Every operation returns 0 or its 15xx code.
#include "model/tree_node.h"

namespace tavo {

// A node with every link nil; 1501 when memory is short.
[[nodiscard]] ErrorCode new_node(TreeNode*& node);
// Sets owner, column and sequence links to nil; keeps first_column and object.
[[nodiscard]] ErrorCode clear_links(TreeNode* node);
// Inserts the chain starting at `chain` before `node`. When `node` heads a
// column the chain's first node takes over its column links.
[[nodiscard]] ErrorCode link_before(TreeNode* chain, TreeNode* node);
// Inserts the chain starting at `chain` after `node`.
[[nodiscard]] ErrorCode link_after(TreeNode* chain, TreeNode* node);
// Appends the columns headed by `column` (and those right of it) after the
// last column of `owner`.
[[nodiscard]] ErrorCode link_last_column(TreeNode* column, TreeNode* owner);
// Inserts the column headed by `column` right of the column headed by `head`.
[[nodiscard]] ErrorCode link_column_after(TreeNode* column, TreeNode* head);
// Takes `node` out of its column; a node alone removes its column.
[[nodiscard]] ErrorCode unlink_node(TreeNode* node);
// Takes the column that holds `node` away from its owner.
[[nodiscard]] ErrorCode remove_column(TreeNode* node);
// Frees the node's columns, unlinks and releases it.
[[nodiscard]] ErrorCode free_node(TreeNode* node);
// Releases the whole column that `node` belongs to.
[[nodiscard]] ErrorCode free_sequence(TreeNode* node);
// Releases every column of `node`; its first_column becomes nil.
[[nodiscard]] ErrorCode free_columns(TreeNode* node);

}  // namespace tavo
