/*
 * Makes, inserts, deletes and copies the symbols of a structogram tree. A new symbol gets its
 * record from make_record, its node from make_bare and its first columns from
 * build_initial_children; create_object joins the three, and the insert and copy functions build
 * on it. An Undefined node is the placeholder that keeps a sequence from becoming empty: inserting
 * next to it replaces it, and an unforced delete of the last symbol puts it back. Functions that
 * hand out a node set the result to null first and fill it only on success.
 */
#include "model/struk.h"

#include <utility>
#include <vector>

#include "model/model_errors.h"
#include "model/tree_3d.h"

namespace tavo {

namespace {

constexpr std::string_view kPlaceholderText = "*";
constexpr std::string_view kDefaultRootName = "OHNE_NAME";
constexpr std::string_view kDefaultParameters = "PARAMETER";

// The view points into `d` or at a constant, so it must not outlive the defaults. A counted loop
// gets its lower text here; the upper one goes into text2 in make_record.
std::string_view main_text_for(const SymbolDefaults& d, ObjectKind kind) {
  const auto& t = d.texts.texts;
  switch (kind) {
    case ObjectKind::Statement: return t[DefaultTexts::kStatement];
    case ObjectKind::ProcedureCall: return t[DefaultTexts::kProcedureCall];
    case ObjectKind::Exit: return t[DefaultTexts::kExit];
    case ObjectKind::PreTestLoop: return t[DefaultTexts::kPreTestLoop];
    case ObjectKind::PostTestLoop: return t[DefaultTexts::kPostTestLoop];
    case ObjectKind::CountedLoop: return t[DefaultTexts::kCountedLoopLower];
    case ObjectKind::SimpleAlternative: return t[DefaultTexts::kSimpleAlternative];
    case ObjectKind::MultipleAlternative: return t[DefaultTexts::kMultipleAlternative];
    case ObjectKind::Parallel: return t[DefaultTexts::kParallel];
    case ObjectKind::CaseBranchLabel: return d.texts.case_default_text;
    default: return kPlaceholderText;  // Undefined, Root, IfBranchLabel
  }
}

BoxSize default_box(const SymbolDefaults& d) { return {d.box_width, d.box_height, d.box_width, d.box_height}; }

// A fresh record for `kind`, complete or not at all.
BudgetPtr<StructObject> make_record(const SymbolDefaults& d, ObjectKind kind) {
  auto record = budget_new<StructObject>();
  if (!record) return nullptr;
  record->kind = kind;
  record->box = default_box(d);
  if (kind == ObjectKind::CaseBranchLabel) {
    record->box.w_s = d.case_box_width;
    record->box.h_s = d.case_box_height;
  }
  record->size = 1.0;
  // The symbol starts 6 units larger than its text box each way: a box of 8 by 10 gives 14 by 16.
  // The casts are needed because the sums are int and braces refuse narrowing.
  record->overall = {static_cast<std::uint16_t>(record->box.w_s + 6), static_cast<std::uint16_t>(record->box.h_s + 6),
                     static_cast<std::uint16_t>(record->box.w_p + 6), static_cast<std::uint16_t>(record->box.h_p + 6)};
  record->rotated = false;
  // Every early return drops the unfinished record, whose BudgetPtr gives the memory back.
  if (!set_single_line(main_text_for(d, kind), record->text)) return nullptr;

  switch (kind) {
    case ObjectKind::Root: {
      // The part is completed locally and then moved onto the budget, so a failed text leaves no
      // half-filled part behind.
      RootPart root;
      root.name.assign(kDefaultRootName);
      root.centred = d.default_centred;
      root.turned = d.default_rotated;
      if (!set_single_line(kDefaultParameters, root.params)) return nullptr;
      record->part = budget_new<KindPart>(std::move(root));
      if (!record->part) return nullptr;
      break;
    }
    case ObjectKind::ProcedureCall:
    case ObjectKind::Exit: {
      CallPart call;
      call.name.assign(d.texts.texts[DefaultTexts::kProcedureCall]);
      // An Exit starts with an empty parameter list; only a call gets the default line.
      if (kind == ObjectKind::ProcedureCall && !set_single_line(kDefaultParameters, call.params)) return nullptr;
      record->part = budget_new<KindPart>(std::move(call));
      if (!record->part) return nullptr;
      break;
    }
    case ObjectKind::PreTestLoop:
    case ObjectKind::PostTestLoop:
      record->part = budget_new<KindPart>(LoopPart{});
      if (!record->part) return nullptr;
      break;
    case ObjectKind::CountedLoop: {
      CountedLoopPart loop;
      loop.box2 = default_box(d);
      if (!set_single_line(d.texts.texts[DefaultTexts::kCountedLoopUpper], loop.text2)) return nullptr;
      record->part = budget_new<KindPart>(std::move(loop));
      if (!record->part) return nullptr;
      break;
    }
    case ObjectKind::SimpleAlternative:
      record->part = budget_new<KindPart>(AlternativePart{});
      if (!record->part) return nullptr;
      break;
    case ObjectKind::MultipleAlternative:
    case ObjectKind::Parallel:
      // The column table is still null here; give_column_table adds it once the initial columns
      // are linked.
      record->part = budget_new<KindPart>(ColumnsPart{});
      if (!record->part) return nullptr;
      break;
    default:
      // Undefined, Statement and both label kinds have no part, so the part accessors return null
      // for them.
      break;
  }
  return record;
}

// A node with a record and no children.
[[nodiscard]] ErrorCode make_bare(const SymbolDefaults& d, ObjectKind kind, TreeNode*& made) {
  // A node without a record never leaves this function: when the record fails, the node is freed
  // again.
  made = nullptr;
  TreeNode* node = nullptr;
  if (new_node(node) != kOk) return kErrCreateObject;
  node->object = make_record(d, kind);
  if (!node->object) {
    (void)free_node(node);  // the node exists
    return kErrCreateObject;
  }
  made = node;
  return kOk;
}

// Appends a column made of `first` (and `second` below it unless it is the
// Undefined of a bare column) to `owner`.
[[nodiscard]] ErrorCode add_initial_column(const SymbolDefaults& d, TreeNode* owner, ObjectKind first, bool with_placeholder,
                             const std::string* label_text = nullptr) {
  TreeNode* head = nullptr;
  if (make_bare(d, first, head) != kOk) return kErrCreateObject;
  // Replaces the text that make_record chose. An IfBranchLabel has only "*" from there, so the yes
  // and no texts come in this way.
  if (label_text != nullptr && !set_single_line(*label_text, head->object->text)) {
    (void)free_node(head);  // the node exists
    return kErrCreateObject;
  }
  // The placeholder goes below the label so that the branch has a node to insert at; a column that
  // starts with Undefined is its own placeholder.
  if (with_placeholder) {
    TreeNode* placeholder = nullptr;
    if (make_bare(d, ObjectKind::Undefined, placeholder) != kOk) {
      (void)free_node(head);  // the node exists
      return kErrCreateObject;
    }
    (void)link_after(placeholder, head);  // both nodes exist
  }
  (void)link_last_column(head, owner);  // both nodes exist
  return kOk;
}

// The node must be a MultipleAlternative or Parallel, since its ColumnsPart is used unchecked. The
// count is set only once the table exists.
[[nodiscard]] ErrorCode give_column_table(TreeNode* node, std::int16_t count) {
  ColumnsPart* columns = node->object->columns();
  columns->columns = budget_new<ColumnTable>();
  if (!columns->columns) return kErrCreateObject;
  columns->count = count;
  return kOk;
}

// On failure the columns linked so far stay at the node; create_object frees them together with
// it.
[[nodiscard]] ErrorCode build_initial_children(const SymbolDefaults& d, TreeNode* node, ObjectKind kind) {
  const auto& t = d.texts.texts;
  switch (kind) {
    case ObjectKind::Root:
    case ObjectKind::PreTestLoop:
    case ObjectKind::PostTestLoop:
    case ObjectKind::CountedLoop:
      return add_initial_column(d, node, ObjectKind::Undefined, false);
    case ObjectKind::SimpleAlternative:
      // Columns are appended at the right, so the yes branch becomes the first column and the no
      // branch the second. With the default texts this gives "+" above a placeholder and "-" above
      // a placeholder.
      if (add_initial_column(d, node, ObjectKind::IfBranchLabel, true, &t[DefaultTexts::kYesBranch]) != kOk ||
          add_initial_column(d, node, ObjectKind::IfBranchLabel, true, &t[DefaultTexts::kNoBranch]) != kOk) {
        return kErrCreateObject;
      }
      return kOk;
    case ObjectKind::MultipleAlternative:
      for (int i = 0; i < 3; ++i) {
        if (add_initial_column(d, node, ObjectKind::CaseBranchLabel, true) != kOk) return kErrCreateObject;
      }
      // The count must match the number of columns made by the loop above.
      return give_column_table(node, 3);
    case ObjectKind::Parallel:
      for (int i = 0; i < 3; ++i) {
        // The columns of a Parallel have no labels; each starts with its placeholder.
        if (add_initial_column(d, node, ObjectKind::Undefined, false) != kOk) return kErrCreateObject;
      }
      return give_column_table(node, 3);
    default:
      return kOk;
  }
}

// The table has a fixed 64 entries: with 63 columns one more is allowed, with 64 none. Owners
// without a table, and chains without owner, have no limit here.
bool column_table_full(const TreeNode* owner) {
  return owner != nullptr && has_column_table(owner->kind()) && column_count(owner) >= kMaxColumns;
}

// The copy of one record without children: the fields a copy keeps.
[[nodiscard]] ErrorCode copy_fields(const StructObject& from, StructObject& to) {
  to.box.w_s = from.box.w_s;
  to.box.h_s = from.box.h_s;
  if (!duplicate_lines(from.text, to.text)) return kErrTextNotAllocated;
  to.overall = from.overall;
  to.rotated = from.rotated;
  to.size = from.size;
  // The part present in `from` picks the branch, and the same part of `to` is used unchecked. Both
  // records must therefore be of the same kind, which copy_one ensures by creating the node with
  // the source's kind.
  if (const RootPart* src_root = from.root()) {
    RootPart* c = to.root();
    c->name = src_root->name;
    c->name_size = src_root->name_size;
    if (!duplicate_lines(src_root->params, c->params)) return kErrTextNotAllocated;
  } else if (const CallPart* src_call = from.call()) {
    CallPart* c = to.call();
    c->name = src_call->name;
    c->name_size = src_call->name_size;
    // An Exit keeps its parameter list as well, so a copy loses nothing.
    if (!duplicate_lines(src_call->params, c->params)) return kErrTextNotAllocated;
  } else if (const LoopPart* src_loop = from.loop()) {
    to.loop()->body = src_loop->body;
  } else if (const CountedLoopPart* src_counted = from.counted()) {
    CountedLoopPart* c = to.counted();
    c->body = src_counted->body;
    c->rotated2 = src_counted->rotated2;
    c->size2 = src_counted->size2;
    if (!duplicate_lines(src_counted->text2, c->text2)) return kErrTextNotAllocated;
  } else if (const AlternativePart* src_alt = from.alternative()) {
    to.alternative()->branches = src_alt->branches;
  } else if (const ColumnsPart* src_cols = from.columns()) {
    ColumnsPart* c = to.columns();
    c->count = src_cols->count;
    c->slope = src_cols->slope;
    if (src_cols->columns && c->columns) {
      // Keeps the index inside the table whatever the count says: -1 copies nothing, 70 copies 64
      // entries.
      int n = src_cols->count < 0 ? 0 : (src_cols->count > kMaxColumns ? kMaxColumns : src_cols->count);
      for (int i = 0; i < n; ++i) (*c->columns)[static_cast<std::size_t>(i)] = (*src_cols->columns)[static_cast<std::size_t>(i)];
    }
  }
  return kOk;
}

// A node for `from` made as create_object makes it, with the copied fields;
// its initial children are dropped when `from` brings its own.
[[nodiscard]] ErrorCode copy_one(const SymbolDefaults& d, const TreeNode* from, TreeNode*& made) {
  made = nullptr;
  if (!from->object) return kErrCopyNilNode;
  TreeNode* node = nullptr;
  ErrorCode code = create_object(d, from->object->kind, node);
  if (code != kOk) return code;
  code = copy_fields(*from->object, *node->object);
  if (code != kOk) {
    (void)free_node(node);  // the node exists
    return code;
  }
  // Without this the copied columns would be added to the right of the initial ones. A source
  // without columns leaves the initial ones in place, so a copied loop still has its placeholder.
  if (from->first_column != nullptr) (void)free_columns(node);  // the node exists
  made = node;
  return kOk;
}

}  // namespace

// Frees a sequence and all columns to the right of it; null is allowed and does nothing.
void free_tree(TreeNode* chain) {
  while (chain != nullptr) {
    // The right neighbour is remembered and cut loose first, so that it holds no pointer to a
    // freed node.
    TreeNode* right = chain->next_column;
    chain->next_column = nullptr;
    if (right != nullptr) right->previous_column = nullptr;
    (void)free_sequence(chain);  // the chain exists
    chain = right;
  }
}

// The new node is linked nowhere; the caller must link it into a tree or release it with
// free_tree.
ErrorCode create_object(const SymbolDefaults& d, ObjectKind kind, TreeNode*& made) {
  made = nullptr;
  TreeNode* node = nullptr;
  if (make_bare(d, kind, node) != kOk) return kErrCreateObject;
  if (build_initial_children(d, node, kind) != kOk) {
    (void)free_node(node);  // the node exists
    return kErrCreateObject;
  }
  made = node;
  return kOk;
}

// Replaces only the record. Links and columns of the node stay as they are and no initial children
// are built. The new record is made first, so on failure the node keeps its old one.
ErrorCode init_object(const SymbolDefaults& d, TreeNode* node, ObjectKind kind) {
  if (node == nullptr) return kErrInitNilNode;
  auto record = make_record(d, kind);
  if (!record) return kErrTextNotAllocated;
  node->object = std::move(record);
  return kOk;
}

// An Undefined `node` is freed once the new symbol stands in its place, so callers must go on with
// `made`. Linking comes first so that the sequence is never empty in between.
ErrorCode insert_new_before(const SymbolDefaults& d, TreeNode* node, ObjectKind kind, TreeNode*& made) {
  made = nullptr;
  if (node == nullptr) return kErrInsertNilNode;
  // A label must stay the head of its column, so nothing may go above it.
  if (is_branch_label(node->kind())) return kErrInsertBeforeLabel;
  TreeNode* symbol = nullptr;
  ErrorCode code = create_object(d, kind, symbol);
  if (code != kOk) return code;
  (void)link_before(symbol, node);  // both nodes exist
  // A forced delete of a node with its record.
  if (node->kind() == ObjectKind::Undefined) (void)delete_object(d, node, true);
  made = symbol;
  return kOk;
}

// Unlike inserting before, a label is accepted here. Only `node` itself is checked for being a
// placeholder: inserting after the label of an empty branch gives label, symbol, Undefined. As
// above, an Undefined `node` is freed.
ErrorCode insert_new_after(const SymbolDefaults& d, TreeNode* node, ObjectKind kind, TreeNode*& made) {
  made = nullptr;
  if (node == nullptr) return kErrInsertNilNode;
  TreeNode* symbol = nullptr;
  ErrorCode code = create_object(d, kind, symbol);
  if (code != kOk) return code;
  (void)link_after(symbol, node);  // both nodes exist
  // A forced delete of a node with its record.
  if (node->kind() == ObjectKind::Undefined) (void)delete_object(d, node, true);
  made = symbol;
  return kOk;
}

ErrorCode append_new_column(const SymbolDefaults& d, TreeNode* owner, ObjectKind kind, TreeNode*& made) {
  made = nullptr;
  if (owner == nullptr) return kErrInsertNilNode;
  if (column_table_full(owner)) return kErrTooManyColumns;
  // Right of the last column, so that an alternative's new column gets its
  // branch label like every other.
  if (owner->first_column != nullptr) {
    TreeNode* last = owner->first_column;
    while (last->next_column != nullptr) last = last->next_column;
    return add_column_after(d, last, kind, made);
  }
  // Reached only when the owner has no column yet; the symbol then heads the first column without
  // a label, whatever the owner's kind.
  TreeNode* symbol = nullptr;
  ErrorCode code = create_object(d, kind, symbol);
  if (code != kOk) return code;
  (void)link_last_column(symbol, owner);  // both nodes exist
  made = symbol;
  return kOk;
}

// `made` is the head of the new column. Under an alternative that is the label, and the requested
// symbol is the node below it.
ErrorCode add_column_after(const SymbolDefaults& d, TreeNode* head, ObjectKind kind, TreeNode*& made) {
  made = nullptr;
  if (head == nullptr) return kErrInsertNilNode;
  TreeNode* owner = head->owner;
  if (column_table_full(owner)) return kErrTooManyColumns;
  TreeNode* symbol = nullptr;
  ErrorCode code = create_object(d, kind, symbol);
  if (code != kOk) return code;
  TreeNode* column = symbol;
  // A column without owner is treated like one under an Undefined: it gets no label.
  const ObjectKind owner_kind = owner != nullptr ? owner->kind() : ObjectKind::Undefined;
  if (owner_kind == ObjectKind::SimpleAlternative || owner_kind == ObjectKind::MultipleAlternative) {
    TreeNode* label = nullptr;
    code = create_object(d,
                         owner_kind == ObjectKind::SimpleAlternative ? ObjectKind::IfBranchLabel
                                                                     : ObjectKind::CaseBranchLabel,
                         label);
    if (code != kOk) {
      // The symbol is not linked yet, so nobody else would release it and its initial children.
      free_tree(symbol);
      return code;
    }
    // The label heads the column; an Undefined stays below it as the placeholder.
    (void)link_after(symbol, label);  // both nodes exist
    column = label;
  }
  (void)link_column_after(column, head);  // both nodes exist
  made = column;
  return kOk;
}

// Either takes the node out of its sequence or, when it is the last symbol there, turns it into an
// Undefined in place. The children go in both cases. With `forced` the node is always taken out,
// labels included.
ErrorCode delete_object(const SymbolDefaults& d, TreeNode* node, bool forced) {
  if (node == nullptr) return kErrDeleteNilNode;
  if (!node->object) return kErrNodeWithoutRecord;
  if (!forced && is_branch_label(node->kind())) return kErrDeleteLabel;

  // In a column label, A, B, deleting B removes it because A stands above. Deleting A afterwards
  // finds only the label above and nothing below, so A becomes the placeholder.
  const bool remove = forced || node->next != nullptr ||
                      (node->previous != nullptr && !is_branch_label(node->previous->kind()));
  // The placeholder record is made before anything is deleted, so a failure
  // leaves the tree untouched.
  BudgetPtr<StructObject> placeholder;
  if (!remove) {
    placeholder = make_record(d, ObjectKind::Undefined);
    if (!placeholder) return kErrTextNotAllocated;
  }

  ErrorCode result = kOk;
  (void)free_columns(node);  // the node exists
  // A missing table is reported, but the deletion is still carried through. This has to come
  // before the node is freed, since it reads the record.
  if (ColumnsPart* columns = node->object->columns()) {
    if (!columns->columns) result = kErrColumnTableMissing;
    columns->columns.reset();
    columns->count = 0;
  }
  if (remove) {
    (void)free_node(node);  // the node exists
  } else {
    // The node keeps its address and links, so pointers to it stay valid and now show an
    // Undefined.
    node->object = std::move(placeholder);
  }
  return result;
}

// Deletes from `node` down to the end; symbols above it stay. Unforced, a column A, B, C deleted
// from A loses A and B, and C becomes the placeholder.
ErrorCode delete_sequence(const SymbolDefaults& d, TreeNode* node, bool forced) {
  if (node == nullptr) return kErrDeleteNilNode;
  if (!forced && is_branch_label(node->kind())) {
    // The label stays and deletion starts below it; a label with nothing below is an error.
    node = node->next;
    if (node == nullptr) return kErrDeleteNilNode;
  }
  ErrorCode result = kOk;
  while (node != nullptr) {
    // Read before the delete, which may free the node.
    TreeNode* below = node->next;
    result = delete_object(d, node, forced);
    node = below;
  }
  return result;
}

// Empties every column of `node`. Unforced, each column stays with its label, if it has one, and a
// placeholder; forced, the columns vanish altogether.
ErrorCode delete_children(const SymbolDefaults& d, TreeNode* node, bool forced) {
  if (node == nullptr) return kErrDeleteNilNode;
  ErrorCode result = kOk;
  TreeNode* column = node->first_column;
  while (column != nullptr) {
    // The head may be freed with its sequence, so the neighbour is read first.
    TreeNode* right = column->next_column;
    result = delete_sequence(d, column, forced);
    column = right;
  }
  return result;
}

// Copies one symbol with everything inside it, but not the symbols above or below it. The copy is
// linked nowhere and belongs to the caller.
ErrorCode copy_object(const SymbolDefaults& d, const TreeNode* node, TreeNode*& copy) {
  copy = nullptr;
  if (node == nullptr) return kErrCopyNilNode;
  TreeNode* top = nullptr;
  ErrorCode code = copy_one(d, node, top);
  if (code != kOk) return code;
  OwnedTree guard(top);
  // Copies in document order (each node, then its columns, then the node
  // below it), so that the copy's nodes lie in memory as they are walked;
  // an explicit stack of open columns keeps deep nesting off the call stack.
  struct OpenColumn {
    const TreeNode* column;  // the source column being copied
    const TreeNode* next;    // its next node to copy
    TreeNode* owner;         // the copy's owner of the column
    TreeNode* previous;      // the copy's last node in this column so far
  };
  std::vector<OpenColumn> open;
  if (node->first_column != nullptr) open.push_back({node->first_column, node->first_column, top, nullptr});
  // An alternative with S under "+" and T under "-" is copied in the order alternative, "+", S,
  // "-", T. The top entry of the stack is always the innermost open column.
  while (!open.empty()) {
    OpenColumn& at = open.back();
    // The column is finished: go on with the one to its right, or return to the enclosing column
    // when there is none.
    if (at.next == nullptr) {
      at.column = at.column->next_column;
      if (at.column == nullptr) {
        open.pop_back();
        continue;
      }
      at.next = at.column;
      at.previous = nullptr;
    }
    const TreeNode* n = at.next;
    TreeNode* made = nullptr;
    code = copy_one(d, n, made);
    if (code != kOk) return code;  // the guard releases the partial copy
    // Without a previous node, the copy heads a new column at its owner; columns arrive left to
    // right, so appending keeps their order.
    if (at.previous != nullptr) {
      (void)link_after(made, at.previous);  // both nodes exist
    } else {
      (void)link_last_column(made, at.owner);  // both nodes exist
    }
    // The entry is brought up to date before the push below, which may move the vector's storage
    // and leave `at` dangling.
    at.previous = made;
    at.next = n->next;
    if (n->first_column != nullptr) open.push_back({n->first_column, n->first_column, made, nullptr});
  }
  copy = guard.release();
  return kOk;
}

// Copies `node` and everything below it in the sequence, not what stands above. A failure part-way
// hands out nothing.
ErrorCode copy_sequence(const SymbolDefaults& d, const TreeNode* node, TreeNode*& copy) {
  copy = nullptr;
  if (node == nullptr) return kErrCopyNilNode;
  OwnedTree chain;
  TreeNode* last = nullptr;
  for (const TreeNode* n = node; n != nullptr; n = n->next) {
    TreeNode* made = nullptr;
    ErrorCode code = copy_object(d, n, made);
    if (code != kOk) return code;
    if (last == nullptr) {
      // The guard holds only the first copy; later ones hang below it through their links.
      chain.reset(made);
    } else {
      (void)link_after(made, last);  // both nodes exist
    }
    last = made;
  }
  copy = chain.release();
  return kOk;
}

// Copies the columns of `node` without the node itself, as a chain without owner. A node without
// columns is no error: the result is kOk with a null copy.
ErrorCode copy_columns(const SymbolDefaults& d, const TreeNode* node, TreeNode*& copy) {
  copy = nullptr;
  if (node == nullptr) return kErrCopyNilNode;
  OwnedTree columns;
  TreeNode* last = nullptr;
  for (const TreeNode* column = node->first_column; column != nullptr; column = column->next_column) {
    TreeNode* made = nullptr;
    ErrorCode code = copy_sequence(d, column, made);
    if (code != kOk) return code;
    if (last == nullptr) {
      columns.reset(made);
    } else {
      (void)link_column_after(made, last);  // both nodes exist
    }
    last = made;
  }
  copy = columns.release();
  return kOk;
}

}  // namespace tavo
