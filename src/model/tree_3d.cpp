#include "model/tree_3d.h"

#include "model/model_errors.h"

namespace tavo {

namespace {

void release_node(TreeNode* node) { BudgetDeleter{}(node); }

TreeNode* chain_last(TreeNode* chain) {
  while (chain->next != nullptr) chain = chain->next;
  return chain;
}

void set_owner_of_chain(TreeNode* chain, TreeNode* owner) {
  for (TreeNode* n = chain; n != nullptr; n = n->next) n->owner = owner;
}

// `to` takes over the column links of the head `from`.
void hand_over_column(TreeNode* from, TreeNode* to) {
  to->previous_column = from->previous_column;
  to->next_column = from->next_column;
  if (to->previous_column != nullptr) to->previous_column->next_column = to;
  if (to->next_column != nullptr) to->next_column->previous_column = to;
  if (from->owner != nullptr && from->owner->first_column == from) from->owner->first_column = to;
  from->previous_column = nullptr;
  from->next_column = nullptr;
}

}  // namespace

TreeNode* column_head(TreeNode* node) {
  while (node != nullptr && node->previous != nullptr) node = node->previous;
  return node;
}

TreeNode* column_last(TreeNode* node) {
  while (node != nullptr && node->next != nullptr) node = node->next;
  return node;
}

int column_count(const TreeNode* node) {
  int count = 0;
  for (const TreeNode* c = node ? node->first_column : nullptr; c != nullptr; c = c->next_column) ++count;
  return count;
}

TreeNode* nth_column(const TreeNode* node, int n) {
  TreeNode* c = node ? node->first_column : nullptr;
  for (int i = 0; c != nullptr && i < n; ++i) c = c->next_column;
  return c;
}

ErrorCode new_node(TreeNode*& node) {
  node = budget_new<TreeNode>().release();
  return node == nullptr ? kErrNodeNoMemory : kOk;
}

ErrorCode clear_links(TreeNode* node) {
  if (node == nullptr) return kErrClearNilNode;
  node->owner = node->previous_column = node->next_column = node->previous = node->next = nullptr;
  return kOk;
}

ErrorCode link_before(TreeNode* chain, TreeNode* node) {
  if (chain == nullptr || node == nullptr) return kErrLinkNilArgument;
  TreeNode* last = chain_last(chain);
  set_owner_of_chain(chain, node->owner);
  TreeNode* above = node->previous;
  // A node without a predecessor is a head. Putting X before head H gives X the column links of H,
  // and H becomes the second node.
  if (above == nullptr) hand_over_column(node, chain);
  chain->previous = above;
  if (above != nullptr) above->next = chain;
  last->next = node;
  node->previous = last;
  return kOk;
}

ErrorCode link_after(TreeNode* chain, TreeNode* node) {
  if (chain == nullptr || node == nullptr) return kErrLinkNilArgument;
  TreeNode* last = chain_last(chain);
  set_owner_of_chain(chain, node->owner);
  // The chain's tail takes the old successor first, because node->next is overwritten below.
  // Inserting X, Y after A in A, B gives A, X, Y, B.
  last->next = node->next;
  if (node->next != nullptr) node->next->previous = last;
  node->next = chain;
  chain->previous = node;
  return kOk;
}

ErrorCode link_last_column(TreeNode* column, TreeNode* owner) {
  if (column == nullptr || owner == nullptr) return kErrLinkNilArgument;
  if (owner->first_column == nullptr) {
    owner->first_column = column;
    column->previous_column = nullptr;
  } else {
    TreeNode* last = owner->first_column;
    while (last->next_column != nullptr) last = last->next_column;
    last->next_column = column;
    column->previous_column = last;
  }
  // column may bring further columns on its right, so the nodes of those get the owner too.
  for (TreeNode* c = column; c != nullptr; c = c->next_column) set_owner_of_chain(c, owner);
  return kOk;
}

ErrorCode link_column_after(TreeNode* column, TreeNode* head) {
  if (column == nullptr || head == nullptr) return kErrLinkNilArgument;
  // Whatever column had on its right is overwritten, so exactly one column goes in here;
  // link_last_column accepts several.
  column->next_column = head->next_column;
  if (column->next_column != nullptr) column->next_column->previous_column = column;
  head->next_column = column;
  column->previous_column = head;
  set_owner_of_chain(column, head->owner);
  return kOk;
}

ErrorCode remove_column(TreeNode* node) {
  if (node == nullptr) return kErrUnlinkNilNode;
  TreeNode* head = column_head(node);
  TreeNode* left = head->previous_column;
  TreeNode* right = head->next_column;
  if (left != nullptr) left->next_column = right;
  if (right != nullptr) right->previous_column = left;
  if (head->owner != nullptr && head->owner->first_column == head) head->owner->first_column = right;
  head->previous_column = nullptr;
  head->next_column = nullptr;
  set_owner_of_chain(head, nullptr);
  return kOk;
}

ErrorCode unlink_node(TreeNode* node) {
  if (node == nullptr) return kErrUnlinkNilNode;
  TreeNode* above = node->previous;
  TreeNode* below = node->next;
  if (above != nullptr) {
    above->next = below;
    if (below != nullptr) below->previous = above;
  } else if (below != nullptr) {
    hand_over_column(node, below);
    below->previous = nullptr;
  } else if (node->owner != nullptr) {
    (void)remove_column(node);  // the node exists
  }
  return clear_links(node);
}

ErrorCode free_columns(TreeNode* node) {
  if (node == nullptr) return kErrFreeNilNode;
  // Post-order without recursion: descend along first-column links to a
  // leaf, which is then the head of its owner's first column; release it
  // and continue from its owner. Each node is reached once from above.
  TreeNode* n = node;
  for (;;) {
    if (n->first_column != nullptr) {
      n = n->first_column;
      continue;
    }
    // Back at the start with no columns left; node itself stays linked where it is.
    if (n == node) break;
    TreeNode* owner = n->owner;
    TreeNode* below = n->next;
    // n heads the first column, so there is no left neighbour and only the right link has to be
    // carried over. With a column A, B and a second column C, releasing A makes B the head with C
    // on its right; releasing B then makes C the first column.
    if (below != nullptr) {
      below->previous = nullptr;
      below->previous_column = nullptr;
      below->next_column = n->next_column;
      if (below->next_column != nullptr) below->next_column->previous_column = below;
      owner->first_column = below;
    } else {
      owner->first_column = n->next_column;
      if (n->next_column != nullptr) n->next_column->previous_column = nullptr;
    }
    release_node(n);
    n = owner;
  }
  return kOk;
}

ErrorCode free_node(TreeNode* node) {
  if (node == nullptr) return kErrFreeNilNode;
  (void)free_columns(node);  // the node exists
  (void)unlink_node(node);  // the node exists
  release_node(node);
  return kOk;
}

ErrorCode free_sequence(TreeNode* node) {
  if (node == nullptr) return kErrFreeNilNode;
  TreeNode* n = column_last(node);
  while (n != nullptr) {
    TreeNode* above = n->previous;
    (void)free_node(n);  // the node exists
    n = above;
  }
  return kOk;
}

}  // namespace tavo
