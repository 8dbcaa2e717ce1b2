/*
 * Decides what an edit may do to the symbol tree and carries it out, without touching the screen.
 * Inserting and pasting check the target first and answer with a refusal, an error or a change, so
 * a refused edit leaves the tree alone. Deleting and cutting work on a picked object or on the
 * list around it. Copies are made before anything is replaced or removed, so that running out of
 * memory while copying costs neither program nor clipboard.
 */
#include "editing/operations/edit_rules.h"

#include "model/model_errors.h"
#include "model/nesting.h"
#include "model/tree_3d.h"

namespace tavo {

namespace {

bool owns_columns(const TreeNode* owner) { return owner != nullptr && has_column_table(owner->kind()); }

bool has_neighbour_columns(TreeNode* first) {
  TreeNode* head = column_head(first);
  return head->previous_column != nullptr || head->next_column != nullptr;
}

// A CASE or PARALLEL symbol has room for 64 columns.
bool column_room(const TreeNode* owner) { return column_count(owner) < kMaxColumns; }

}  // namespace

// Two or more lines count even when blank; a single line counts unless it is empty or the
// placeholder "*".
bool is_meaningful(const TextLineList& text) {
  const std::uint16_t n = line_count(text);
  if (n >= 2) return true;
  if (n == 0) return false;
  const std::string_view line = text.first->text();
  return !line.empty() && line != "*";
}

// Keeps a branch label at the head of its column by moving the target to the symbol under it. A
// label with nothing below is returned itself.
TreeNode* below_label(TreeNode* target) {
  if (target != nullptr && is_branch_label(target->kind()) && target->next != nullptr) return target->next;
  return target;
}

EditOutcome insert_symbol(const SymbolDefaults& defaults, TreeNode* target, ObjectKind kind, DragButton button) {
  EditOutcome out;
  if (target == nullptr) {
    out.refusal = Refusal::kNoObject;
    return out;
  }
  if (target->kind() == ObjectKind::Root) {
    out.refusal = Refusal::kRootTarget;
    return out;
  }
  // Kinds that open no level skip this test, so they can still be inserted at the deepest level.
  if (opens_level(kind) && !fits_nesting(target, 1)) {
    out.refusal = Refusal::kTooDeep;
    return out;
  }
  TreeNode* made = nullptr;
  switch (button) {
    case DragButton::kMiddle:
      if (!owns_columns(target->owner)) {
        out.refusal = Refusal::kNotAColumnOwner;
        return out;
      }
      out.error = add_column_after(defaults, column_head(target), kind, made);
      break;
    case DragButton::kLeft:
      out.error = insert_new_after(defaults, below_label(target), kind, made);
      break;
    case DragButton::kRight:
      out.error = insert_new_before(defaults, below_label(target), kind, made);
      break;
  }
  // The new node, not the error code, tells whether the tree changed.
  out.changed = made != nullptr;
  return out;
}

// Any symbol of a column stands for the whole list; picking the label also marks the column itself
// as meant.
ListPick list_of(TreeNode* picked) {
  ListPick list;
  if (picked == nullptr) return list;
  list.first = column_head(picked);
  list.column = is_branch_label(picked->kind());
  return list;
}

// Forcing needs a neighbouring column. Under a PARALLEL any pick then forces; under other owners
// the pick must be the label, and a SimpleAlternative never forces. So in a CASE of three columns,
// picking a label forces the deletion, while picking a symbol below it does not.
bool list_deletion_forced(const ListPick& list) {
  if (list.first == nullptr || !has_neighbour_columns(list.first)) return false;
  const TreeNode* owner = list.first->owner;
  if (owner == nullptr) return false;
  if (owner->kind() == ObjectKind::Parallel) return true;
  return list.column && owner->kind() != ObjectKind::SimpleAlternative;
}

ErrorCode delete_list(const SymbolDefaults& defaults, const ListPick& list) {
  return delete_sequence(defaults, list.first, list_deletion_forced(list));
}

// The old clipboard content goes only once the copy exists. If the deletion of a cut then fails,
// the error is returned but the clipboard already holds the copy.
ErrorCode clipboard_take_object(const SymbolDefaults& defaults, OwnedTree& clipboard, TreeNode* node, bool cut) {
  TreeNode* copy = nullptr;
  const ErrorCode e = copy_object(defaults, node, copy);
  if (e != kOk || copy == nullptr) return e != kOk ? e : kErrCopyNilNode;
  clipboard.reset(copy);
  return cut ? delete_object(defaults, node, false) : kOk;
}

ErrorCode clipboard_take_list(const SymbolDefaults& defaults, OwnedTree& clipboard, const ListPick& list, bool cut) {
  TreeNode* copy = nullptr;
  const ErrorCode e = copy_sequence(defaults, list.first, copy);
  if (e != kOk || copy == nullptr) return e != kOk ? e : kErrCopyNilNode;
  clipboard.reset(copy);
  return cut ? delete_list(defaults, list) : kOk;
}

namespace {

// The chain without its leading branch label (the chain is still unlinked).
TreeNode* drop_leading_label(const SymbolDefaults& defaults, TreeNode* chain) {
  if (chain == nullptr || !is_branch_label(chain->kind()) || chain->next == nullptr) return chain;
  TreeNode* rest = chain->next;
  (void)delete_object(defaults, chain, true);  // a forced delete of a node with its record
  return rest;
}

// The chain headed by a case label, ready to be a column of a CASE; the
// chain is unchanged when memory runs out.
[[nodiscard]] ErrorCode give_case_label(const SymbolDefaults& defaults, TreeNode*& chain) {
  if (chain->kind() == ObjectKind::CaseBranchLabel) return kOk;
  if (chain->kind() == ObjectKind::IfBranchLabel) {
    // An IF label becomes a CASE label in place, so its node and text stay.
    chain->object->kind = ObjectKind::CaseBranchLabel;
    return kOk;
  }
  // A label before a lone placeholder would replace it: keep it then.
  TreeNode* label = nullptr;
  if (chain->kind() == ObjectKind::Undefined) {
    const ErrorCode e = create_object(defaults, ObjectKind::CaseBranchLabel, label);
    if (e != kOk || label == nullptr) return e != kOk ? e : kErrCreateObject;
    (void)link_before(label, chain);  // both nodes exist
    chain = label;
    return kOk;
  }
  const ErrorCode e = insert_new_before(defaults, chain, ObjectKind::CaseBranchLabel, label);
  if (e != kOk || label == nullptr) return e != kOk ? e : kErrCreateObject;
  chain = label;
  return kOk;
}

}  // namespace

// The clipboard's own nodes move into the program and a fresh copy takes their place, so the same
// content can be pasted again. Middle adds a column after the target's, right pastes before the
// target, left after it. An empty clipboard returns with neither change nor refusal.
EditOutcome paste_sequence(const SymbolDefaults& defaults, OwnedTree& clipboard, TreeNode* target, DragButton button) {
  EditOutcome out;
  if (!clipboard) return out;
  if (target == nullptr) {
    out.refusal = Refusal::kNoObject;
    return out;
  }
  if (target->kind() == ObjectKind::Root) {
    out.refusal = Refusal::kRootTarget;
    return out;
  }
  TreeNode* owner = target->owner;
  if (button == DragButton::kMiddle && !owns_columns(owner)) {
    out.refusal = Refusal::kNotAColumnOwner;
    return out;
  }
  if (button == DragButton::kMiddle && !column_room(owner)) {
    out.error = kErrTooManyColumns;
    return out;
  }
  if (!fits_nesting(target, chain_levels_below(clipboard.get()))) {
    out.refusal = Refusal::kTooDeep;
    return out;
  }
  // The copy that stays in the clipboard is made first.
  TreeNode* kept = nullptr;
  out.error = copy_sequence(defaults, clipboard.get(), kept);
  if (out.error != kOk || kept == nullptr) {
    if (out.error == kOk) out.error = kErrCopyNilNode;
    return out;
  }
  OwnedTree replacement(kept);
  TreeNode* chain = clipboard.get();

  if (button == DragButton::kMiddle) {
    if (owner->kind() == ObjectKind::MultipleAlternative) {
      out.error = give_case_label(defaults, chain);
      if (out.error != kOk) {
        // Released before the reset, which would otherwise free the very chain it is given.
        clipboard.release();
        clipboard.reset(chain);
        return out;
      }
    } else {
      chain = drop_leading_label(defaults, chain);
    }
    clipboard.release();
    (void)link_column_after(chain, column_head(target));  // both nodes exist
  } else {
    chain = drop_leading_label(defaults, chain);
    // From here the program owns the chain. The clipboard must let go, also because its head may
    // be the label just deleted.
    clipboard.release();
    if (button == DragButton::kRight) {
      // Before a label the chain would head the column: it goes below the label.
      target = below_label(target);
      (void)link_before(chain, target);  // both nodes exist
    } else {
      (void)link_after(chain, target);  // both nodes exist
    }
    // A forced delete of a node with its record.
    if (target->kind() == ObjectKind::Undefined) (void)delete_object(defaults, target, true);
  }
  clipboard = std::move(replacement);
  out.changed = true;
  return out;
}

// `upper` matters for a counted loop alone, where it selects text2; other kinds give their one
// text either way. The reference is into the node and lasts no longer than it.
TextLineList& part_text(TreeNode* node, bool upper) {
  StructObject& o = *node->object;
  if (upper) {
    if (CountedLoopPart* c = o.counted()) return c->text2;
  }
  return o.text;
}

// For the upper part of a counted loop the other text counts too: text2 "*" with text "n" still
// asks.
bool transfer_needs_question(TreeNode* target, bool upper) {
  if (is_meaningful(part_text(target, upper))) return true;
  return upper && target->kind() == ObjectKind::CountedLoop && is_meaningful(target->object->text);
}

// Copying the source first lets source and target be the same part. Appending builds the result
// aside, so a failure halfway leaves the target as it was: target "a" and source "b", "c" give
// "a", "b", "c" or stay "a".
ErrorCode transfer_text(TreeNode* source, bool source_upper, TreeNode* target, bool target_upper, TransferMode mode) {
  TextLineList copy;
  if (!duplicate_lines(part_text(source, source_upper), copy)) return kErrTextNotAllocated;
  TextLineList& to = part_text(target, target_upper);
  if (mode == TransferMode::kReplace) {
    to = std::move(copy);
    return kOk;
  }
  TextLineList joined;
  if (!duplicate_lines(to, joined)) return kErrTextNotAllocated;
  for (const TextLine* l = copy.first; l != nullptr; l = l->next) {
    if (!append_line(joined, l->text())) return kErrTextNotAllocated;
  }
  to = std::move(joined);
  return kOk;
}

}  // namespace tavo
