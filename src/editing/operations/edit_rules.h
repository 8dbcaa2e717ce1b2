#pragma once
// The tree side of editing by dragging: what an insertion, a deletion, a
// copy into the clipboard, a paste and a text transfer do to the structogram,
// without any screen. The interactive operations ask their questions first
// and then call these; the randomised tests call them directly.
#include "model/struk.h"

namespace tavo {

// The mouse button an operation was started with.
enum class DragButton { kLeft = 0, kRight = 1, kMiddle = 2 };

// Why an operation changed nothing.
enum class Refusal {
  kNone,
  kNoObject,        // "Diese Operation wird leider" (unsupported)
  kRootTarget,      // "Einfügen auf das Wurzelobjekt" (unsupported)
  kNotAColumnOwner, // the operator error: a list only goes into CASE and PARALLEL
  kTooDeep,         // the result would nest deeper than kMaxNesting
};

struct EditOutcome {
  ErrorCode error = kOk;
  Refusal refusal = Refusal::kNone;
  bool changed = false;
};

// A text list that means something: two lines or more, or one line that is
// neither "*" nor empty.
bool is_meaningful(const TextLineList& text);

// The node an insertion or paste aims at when the pointer is on a branch
// label: the object below it (nothing is ever put before a label).
TreeNode* below_label(TreeNode* target);

// A new symbol of `kind` at `target`: left after, right before, middle as a
// new column right of the target's column (CASE and PARALLEL only).
EditOutcome insert_symbol(const SymbolDefaults& defaults, TreeNode* target, ObjectKind kind, DragButton button);

// The list that holds `picked`, from its first node; a column when `picked`
// is a branch label.
struct ListPick {
  TreeNode* first = nullptr;
  bool column = false;
};
ListPick list_of(TreeNode* picked);

// Whether deleting that list removes its column with the label: a column of
// a PARALLEL with neighbours, or a picked column with neighbours whose owner
// is not a simple alternative.
bool list_deletion_forced(const ListPick& list);
[[nodiscard]] ErrorCode delete_list(const SymbolDefaults& defaults, const ListPick& list);

// The clipboard takes a copy of `node` (and the node is deleted when `cut`).
// The clipboard must be empty.
[[nodiscard]] ErrorCode clipboard_take_object(const SymbolDefaults& defaults, OwnedTree& clipboard, TreeNode* node, bool cut);
// The clipboard takes a copy of the list (deleted afterwards when `cut`).
[[nodiscard]] ErrorCode clipboard_take_list(const SymbolDefaults& defaults, OwnedTree& clipboard, const ListPick& list, bool cut);

// Inserts the clipboard's sequence at `target` and keeps a copy of it in the
// clipboard, so that the clipboard holds the same content afterwards. The
// middle button makes it a new column (CASE: it gets a case label; PARALLEL:
// a leading label goes); left after and right before the target, without a
// leading label, replacing an undefined target. A target that is a branch
// label is taken as the object below it for the right button.
EditOutcome paste_sequence(const SymbolDefaults& defaults, OwnedTree& clipboard, TreeNode* target, DragButton button);

// The text a drop reads or writes: the second text of a counted loop picked
// in its upper part, else the main text.
TextLineList& part_text(TreeNode* node, bool upper);
// Whether dropping on (target, upper) has to ask before it writes.
bool transfer_needs_question(TreeNode* target, bool upper);

enum class TransferMode { kReplace, kAppend };
// Copies the source text into the target text; the source never changes.
// Memory shortage leaves the target as it was (1433).
[[nodiscard]] ErrorCode transfer_text(TreeNode* source, bool source_upper, TreeNode* target, bool target_upper, TransferMode mode);

}  // namespace tavo
