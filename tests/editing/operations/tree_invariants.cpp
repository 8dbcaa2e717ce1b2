/*
 * Walks the trees and returns the first broken rule as text; an empty string means that the rules
 * hold. check_program takes the list of structograms and hands each root to check_tree, while
 * check_chain takes a clipboard, whose nodes have no owner. Both end in check_node, which judges
 * one symbol and passes its columns to check_column, which in turn calls check_node for each
 * member. A shared counter and the nesting depth travel down this recursion, and count_nodes uses
 * the same walk just for the counter.
 */
#include "tree_invariants.h"

#include <vector>

namespace tavo::test {

namespace {

// Gives the exact number of columns, or -1 where it may vary and check_node applies the range 1 to
// 64 instead. Kinds that fall to the default, the branch labels among them, must have no columns.
int expected_columns(ObjectKind k) {
  switch (k) {
    case ObjectKind::Root:
    case ObjectKind::PreTestLoop:
    case ObjectKind::PostTestLoop:
    case ObjectKind::CountedLoop: return 1;
    case ObjectKind::SimpleAlternative: return 2;
    case ObjectKind::MultipleAlternative:
    case ObjectKind::Parallel: return -1;  // one or more
    default: return 0;
  }
}

std::string where(const TreeNode* n) {
  return " at kind " + std::to_string(static_cast<int>(n->kind()));
}

// Declared ahead because the two checks call each other.
std::string check_node(const TreeNode* n, long& count, int depth);

std::string check_column(const TreeNode* owner, const TreeNode* head, long& count, int depth) {
  // A column is never empty, so an edit that takes out its last symbol must leave some node in its
  // place.
  if (head == nullptr) return "empty column" + where(owner);
  if (head->previous != nullptr) return "column head with a node above" + where(owner);
  const ObjectKind ok = owner->kind();
  int index = 0;
  for (const TreeNode* n = head; n != nullptr; n = n->next, ++index) {
    // Every member points to the owner, not just the head, so a moved sequence needs all its nodes
    // updated.
    if (n->owner != owner) return "wrong owner link" + where(n);
    // Only the head links to the neighbouring columns. An edit that puts another node at the top
    // has to hand these links over to it.
    if (n != head && (n->previous_column != nullptr || n->next_column != nullptr))
      return "column links below the head" + where(n);
    // This also stops a sequence that runs back into itself: the head has no predecessor and no
    // other node can have two.
    if (n->next != nullptr && n->next->previous != n) return "broken sequence links" + where(n);
    const bool label = is_branch_label(n->kind());
    if (index == 0 && ok == ObjectKind::SimpleAlternative && n->kind() != ObjectKind::IfBranchLabel)
      return "alternative column without its IF label";
    if (index == 0 && ok == ObjectKind::MultipleAlternative && n->kind() != ObjectKind::CaseBranchLabel)
      return "CASE column without its label";
    // Together with the two tests above, a label stands at the top of each alternative column and
    // nowhere else. A second label in the same column has index 1 and fails here.
    if (label && (index != 0 || (ok != ObjectKind::SimpleAlternative && ok != ObjectKind::MultipleAlternative)))
      return "branch label out of place" + where(owner);
    // Something must follow the label, if only a placeholder.
    if (label && n->next == nullptr) return "label alone in its column" + where(owner);
    if (std::string e = check_node(n, count, depth + 1); !e.empty()) return e;
  }
  return "";
}

std::string check_node(const TreeNode* n, long& count, int depth) {
  ++count;
  // Depth grows with nesting, not with the length of a sequence, so long programs pass while a
  // cycle through the columns ends here.
  if (depth > 10000) return "tree too deep (a cycle?)";
  if (!n->object) return "node without record";
  if (n->object->kind != n->kind()) return "kind mismatch";
  const int want = expected_columns(n->kind());
  const int have = column_count(n);
  // An alternative with one column fails, for example, as 2 are wanted and 1 is found.
  if (want >= 0 && have != want) {
    return "kind " + std::to_string(static_cast<int>(n->kind())) + " has " + std::to_string(have) + " columns";
  }
  if (want < 0) {
    if (have < 1 || have > 64) return "CASE/PARALLEL with " + std::to_string(have) + " columns";
    const ColumnsPart* c = n->object->columns();
    if (c == nullptr || !c->columns) return "CASE/PARALLEL without column table";
  }
  if (n->first_column != nullptr && n->first_column->previous_column != nullptr)
    return "first column has a left neighbour" + where(n);
  for (const TreeNode* h = n->first_column; h != nullptr; h = h->next_column) {
    if (h->next_column != nullptr && h->next_column->previous_column != h) return "broken column links" + where(n);
    if (std::string e = check_column(n, h, count, depth); !e.empty()) return e;
  }
  // A null pointer means that the part is missing; a root with an empty parameter list passes.
  if (const TextLineList* p = n->object->params(); p == nullptr && (n->kind() == ObjectKind::Root)) {
    return "root without parameter part";
  }
  return "";
}

}  // namespace

std::string check_tree(const TreeNode* root) {
  if (root == nullptr) return "no root";
  if (root->kind() != ObjectKind::Root) return "structogram that is no root";
  if (root->owner != nullptr) return "root with owner";
  long count = 0;
  return check_node(root, count, 0);
}

std::string check_program(const StructogramList& program) {
  if (program.first == nullptr) return "no main structogram";
  if (program.first->previous != nullptr) return "main structogram with a predecessor";
  // No active structogram is allowed. Otherwise the pointer must turn up in the walk; it is only
  // compared, so a stale one is reported without being followed.
  bool active_found = program.active == nullptr;
  for (const TreeNode* r = program.first; r != nullptr; r = r->next) {
    if (r->next != nullptr && r->next->previous != r) return "broken structogram list";
    if (r == program.active) active_found = true;
    if (std::string e = check_tree(r); !e.empty()) return e;
  }
  return active_found ? "" : "active structogram not in the list";
}

// A null chain is an empty clipboard and passes. Nodes inside the symbols are still checked for
// their owners through check_node; only the top level has none.
std::string check_chain(const TreeNode* chain) {
  long count = 0;
  for (const TreeNode* n = chain; n != nullptr; n = n->next) {
    if (n->owner != nullptr) return "clipboard node with owner";
    if (n->previous_column != nullptr || n->next_column != nullptr) return "clipboard node with column links";
    if (n->next != nullptr && n->next->previous != n) return "broken clipboard chain";
    if (std::string e = check_node(n, count, 0); !e.empty()) return e;
  }
  return "";
}

long count_nodes(const TreeNode* root) {
  // The report is dropped, so on a broken tree the count covers only the nodes reached up to the
  // first fault. root must not be null, and its siblings are not counted.
  long count = 0;
  check_node(root, count, 0);
  return count;
}

}  // namespace tavo::test
