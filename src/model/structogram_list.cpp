/*
 * Keeps the chain of Root nodes that makes up a program: appending, finding, naming and deleting
 * structograms. Nodes are made and removed through the tree operations, while the functions here
 * keep `first` and `active` pointing at living nodes. None of them sets the changed mark; that is
 * left to the caller.
 */
#include "model/structogram_list.h"

#include "model/model_errors.h"
#include "model/tree_3d.h"

namespace tavo {

ErrorCode init_structogram_list(const SymbolDefaults& defaults, StructogramList& list) {
  TreeNode* root = nullptr;
  ErrorCode code = create_object(defaults, ObjectKind::Root, root);
  if (code != kOk) return code;
  // The old chain goes only once the new root exists, so a failure leaves the list as it was.
  free_tree(list.first);
  list.first = list.active = root;
  return kOk;
}

TreeNode* last_structogram(const StructogramList& list) { return column_last(list.first); }

int structogram_count(const StructogramList& list) {
  int count = 0;
  for (const TreeNode* r = list.first; r != nullptr; r = r->next) ++count;
  return count;
}

ErrorCode append_structogram(const SymbolDefaults& defaults, StructogramList& list, std::string_view name,
                             TreeNode*& made) {
  return append_structogram_after(defaults, list, last_structogram(list), name, made);
}

ErrorCode append_structogram_after(const SymbolDefaults& defaults, StructogramList& list, TreeNode* last,
                                   std::string_view name, TreeNode*& made) {
  made = nullptr;
  // `last` is not looked at for an empty list; the fresh root then also becomes active. Otherwise
  // the active structogram stays.
  if (list.first == nullptr) {
    ErrorCode code = init_structogram_list(defaults, list);
    if (code != kOk) return code;
    made = list.first;
  } else {
    ErrorCode code = insert_new_after(defaults, last, ObjectKind::Root, made);
    if (code != kOk) return code;
  }
  made->object->root()->name.assign(name);
  return kOk;
}

TreeNode* find_structogram(const StructogramList& list, std::string_view name) {
  for (TreeNode* r = list.first; r != nullptr; r = r->next) {
    if (const RootPart* root = r->object ? r->object->root() : nullptr; root && root->name.view() == name) return r;
  }
  return nullptr;
}

bool name_taken(const StructogramList& list, std::string_view name, const TreeNode* except) {
  for (const TreeNode* r = list.first; r != nullptr; r = r->next) {
    const RootPart* root = r->object ? r->object->root() : nullptr;
    if (r != except && root != nullptr && root->name.view() == name) return true;
  }
  return false;
}

std::string unique_structogram_name(const StructogramList& list, std::string_view name, const TreeNode* except) {
  std::string candidate(name.substr(0, kMaxNameLength));
  // Each round cuts the original name again to make room for the suffix: a taken name of 32
  // characters becomes its first 30 plus "_2", and from n = 10 on its first 29 plus "_10".
  for (int n = 2; name_taken(list, candidate, except); ++n) {
    const std::string suffix = "_" + std::to_string(n);
    candidate.assign(name.substr(0, kMaxNameLength - suffix.size()));
    candidate += suffix;
  }
  return candidate;
}

ErrorCode delete_structogram(const SymbolDefaults& defaults, StructogramList& list, TreeNode* root) {
  if (root == nullptr) return kErrDeleteNilNode;
  if (root->previous == nullptr && root->next == nullptr) {
    // The only structogram: made anew before the old one goes, so that a
    // failure leaves it in place.
    TreeNode* fresh = nullptr;
    ErrorCode code = create_object(defaults, ObjectKind::Root, fresh);
    if (code != kOk) return code;
    (void)free_node(root);  // the node exists
    list.first = list.active = fresh;
    return kOk;
  }
  // Both pointers move off `root` before it is freed. The unforced delete still removes the node,
  // because a neighbour exists here.
  if (root == list.first) list.first = root->next;
  if (root == list.active) list.active = root->next != nullptr ? root->next : root->previous;
  return delete_object(defaults, root, false);
}

ErrorCode delete_all_but_main(const SymbolDefaults& defaults, StructogramList& list) {
  if (list.first == nullptr) return kOk;
  ErrorCode result = kOk;
  while (list.first->next != nullptr) result = delete_object(defaults, list.first->next, true);
  // The active structogram may have been among those removed.
  list.active = list.first;
  return result;
}

}  // namespace tavo
