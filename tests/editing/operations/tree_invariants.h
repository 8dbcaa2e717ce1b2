#pragma once
// The shape every structogram must keep, checked over a whole program: no
// empty column, labels exactly where they belong, owner and column links
// that agree, every node with its record. Returns "" or what is wrong.
#include <string>

#include "model/structogram_list.h"

namespace tavo::test {

std::string check_tree(const TreeNode* root);
std::string check_program(const StructogramList& program);
// A detached chain as the clipboard holds it (no owner, no column links).
std::string check_chain(const TreeNode* chain);
// Nodes in the tree of `root` (the root included).
long count_nodes(const TreeNode* root);

}  // namespace tavo::test
