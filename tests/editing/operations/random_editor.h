/*
 * Each step() picks a node of the active structogram, a button and one of nine actions, calls the
 * matching editing rule and lets note() sort the result into the counters. Now and then it also
 * appends, deletes or activates a structogram, which moves later steps to another tree. The
 * program must be initialised before the first step, and prune() can be called between steps to
 * bound the size. All choices come from one generator, so a seed and the same calls repeat a run
 * on the same compiler and library.
 */
#pragma once
// Random drags, drops, pastes, deletes and transfers through the real editing
// rules, on a program and a clipboard the caller owns.
#include <random>
#include <string>
#include <vector>

#include "editing/operations/edit_rules.h"
#include "model/structogram_list.h"
#include "tree_invariants.h"

namespace tavo::test {

// Lists n first and then everything below it, column by column; the siblings of n are left out. n
// must not be null.
inline void collect(TreeNode* n, std::vector<TreeNode*>& out) {
  out.push_back(n);
  for (TreeNode* h = n->first_column; h != nullptr; h = h->next_column) {
    for (TreeNode* c = h; c != nullptr; c = c->next) collect(c, out);
  }
}

// Holds references only, so defaults, program and clipboard must outlive the editor.
struct RandomEditor {
  RandomEditor(unsigned seed, const SymbolDefaults& d, StructogramList& p, OwnedTree& c)
      : rng(seed), defaults(d), program(p), clipboard(c) {}

  std::mt19937 rng;
  const SymbolDefaults& defaults;
  StructogramList& program;
  OwnedTree& clipboard;
  long changes = 0, refusals = 0, failures = 0;

  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

  // Needs an active structogram. Its root is always in the list, so pick() never gets 0, and every
  // node has the same chance.
  TreeNode* random_node() {
    std::vector<TreeNode*> nodes;
    collect(program.active, nodes);
    return nodes[static_cast<std::size_t>(pick(static_cast<int>(nodes.size())))];
  }

  void note(const EditOutcome& o) {
    if (o.changed) ++changes;
    if (o.refusal != Refusal::kNone) ++refusals;
    if (o.error != kOk) ++failures;
  }
  // For rules that return only an error code: success counts as a change, and there is no refusal
  // to record.
  void note(ErrorCode e) {
    if (e != kOk) ++failures;
    else ++changes;
  }

  void step() {
    TreeNode* node = random_node();
    const DragButton button = static_cast<DragButton>(pick(3));
    // Insert and paste own two of the nine numbers each, so they come up twice as often as any
    // other action.
    switch (pick(9)) {
      case 0:
      case 1: {
        static constexpr ObjectKind kinds[] = {ObjectKind::Statement, ObjectKind::PreTestLoop, ObjectKind::PostTestLoop,
                                               ObjectKind::CountedLoop, ObjectKind::SimpleAlternative,
                                               ObjectKind::MultipleAlternative, ObjectKind::ProcedureCall,
                                               ObjectKind::Parallel, ObjectKind::Exit};
        // The 9 has to match the length of kinds; a kind added there is not drawn until it is
        // raised.
        note(insert_symbol(defaults, node, kinds[pick(9)], button));
        break;
      }
      case 2:  // the wastebasket: an object, or the list of a label
        if (node->kind() == ObjectKind::Root) break;
        if (is_branch_label(node->kind())) note(delete_list(defaults, list_of(node)));
        else note(delete_object(defaults, node, false));
        break;
      case 3:
        if (node->kind() == ObjectKind::Root) break;
        note(delete_list(defaults, list_of(node)));
        break;
      case 4:  // onto the clipboard, after its old content was thrown away
        if (node->kind() == ObjectKind::Root) break;
        clipboard.reset();
        if (is_branch_label(node->kind())) note(clipboard_take_list(defaults, clipboard, list_of(node), pick(2) == 1));
        else note(clipboard_take_object(defaults, clipboard, node, pick(2) == 1));
        break;
      case 5:
        if (node->kind() == ObjectKind::Root) break;
        clipboard.reset();
        note(clipboard_take_list(defaults, clipboard, list_of(node), pick(2) == 1));
        break;
      case 6:
      case 7:
        // With an empty clipboard the step does nothing and no counter moves.
        if (clipboard) note(paste_sequence(defaults, clipboard, node, button));
        break;
      case 8: {
        // Drawn independently of node, so source and target may be the same symbol.
        TreeNode* target = random_node();
        if (node->kind() == ObjectKind::Parallel || target->kind() == ObjectKind::Parallel) break;
        note(transfer_text(node, pick(2) == 1, target, pick(2) == 1,
                           pick(2) == 1 ? TransferMode::kAppend : TransferMode::kReplace));
        break;
      }
    }
    // Structograms come and go now and then.
    if (pick(40) == 0) {
      TreeNode* made = nullptr;
      // Only the names P0 to P4 exist, so repeated names soon turn up.
      note(append_structogram(defaults, program, "P" + std::to_string(pick(5)), made));
    }
    if (pick(60) == 0 && program.active != nullptr) {
      note(delete_structogram(defaults, program, program.active));
      // The next random_node() starts from active, which must therefore not stay on the deleted
      // root.
      program.active = program.first;
    }
    if (pick(10) == 0) {
      // Walks n places from the first: a draw of 2 makes the third structogram active.
      int n = pick(structogram_count(program));
      program.active = program.first;
      while (n-- > 0 && program.active->next != nullptr) program.active = program.active->next;
    }
  }

  // Keeps the tree from growing without end.
  void prune() {
    // The root counts too: 400 nodes stay, 401 lose everything below the root. Looking at the
    // active structogram is enough, as symbols are inserted nowhere else.
    if (count_nodes(program.active) > 400) {
      note(delete_children(defaults, program.active, false));
    }
  }
};

}  // namespace tavo::test
