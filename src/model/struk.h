#pragma once
// Struk_U: making, inserting, deleting and copying symbols. Only these
// operations change the shape of a structogram. Each returns 0 or its 14xx
// (or 15xx) code; an allocation that fails leaves the tree as it was.
#include <memory>

#include "model/default_texts.h"
#include "model/tree_node.h"

namespace tavo {

// A new unlinked node with a record for `kind` and its initial children.
[[nodiscard]] ErrorCode create_object(const SymbolDefaults& defaults, ObjectKind kind, TreeNode*& made);
// Gives `node` a fresh record for `kind` (children are not touched).
[[nodiscard]] ErrorCode init_object(const SymbolDefaults& defaults, TreeNode* node, ObjectKind kind);
// A new symbol before / after `node`; one that lands beside an Undefined
// takes the placeholder's place.
[[nodiscard]] ErrorCode insert_new_before(const SymbolDefaults& defaults, TreeNode* node, ObjectKind kind, TreeNode*& made);
[[nodiscard]] ErrorCode insert_new_after(const SymbolDefaults& defaults, TreeNode* node, ObjectKind kind, TreeNode*& made);
// A new symbol as a new last column of `owner` (with its branch label in an
// alternative).
[[nodiscard]] ErrorCode append_new_column(const SymbolDefaults& defaults, TreeNode* owner, ObjectKind kind, TreeNode*& made);
// A new column right of the one headed by `head`; in an alternative it gets
// its branch label first. `made` is the new column's head.
[[nodiscard]] ErrorCode add_column_after(const SymbolDefaults& defaults, TreeNode* head, ObjectKind kind, TreeNode*& made);

// Deletes one symbol with its children. Not forced, a symbol alone in its
// column (or right below a branch label) becomes an Undefined instead.
[[nodiscard]] ErrorCode delete_object(const SymbolDefaults& defaults, TreeNode* node, bool forced);
// Deletes `node` and everything below it in its column.
[[nodiscard]] ErrorCode delete_sequence(const SymbolDefaults& defaults, TreeNode* node, bool forced);
// Deletes every column of `node`.
[[nodiscard]] ErrorCode delete_children(const SymbolDefaults& defaults, TreeNode* node, bool forced);

// Deep copies; the result is unlinked and belongs to the caller.
[[nodiscard]] ErrorCode copy_object(const SymbolDefaults& defaults, const TreeNode* node, TreeNode*& copy);
// `node` and every node below it, as one chain.
[[nodiscard]] ErrorCode copy_sequence(const SymbolDefaults& defaults, const TreeNode* node, TreeNode*& copy);
// Every column of `node`, linked as columns without owner.
[[nodiscard]] ErrorCode copy_columns(const SymbolDefaults& defaults, const TreeNode* node, TreeNode*& copy);

// Releases an unlinked chain (or lone node) with everything below it.
void free_tree(TreeNode* chain);
// Owns an unlinked copy until it is linked into a tree (release()).
struct TreeChainDeleter {
  void operator()(TreeNode* chain) const { free_tree(chain); }
};
using OwnedTree = std::unique_ptr<TreeNode, TreeChainDeleter>;

}  // namespace tavo
