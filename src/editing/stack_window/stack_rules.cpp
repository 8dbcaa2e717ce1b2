/*
 * Selects, moves and sorts the structograms of a linked list by index, counted from 0 along the
 * next links. The selected flag is reached through a node's object, so it travels with the
 * contents when the sort exchanges them, while a move relinks the nodes themselves. Clicks and
 * moves share view.anchor: a plain click sets it, a Shift click reads it, and a move that is not
 * refused resets it to -1.
 */
#include "editing/stack_window/stack_rules.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "model/tree_3d.h"
#include "platform/cp437.h"

namespace tavo {

using namespace tavo::literals;

// Index 2 follows two next links; an index past the end runs off the list and gives nullptr.
TreeNode* structogram_at(const StructogramList& program, int index) {
  if (index < 0) return nullptr;
  TreeNode* r = program.first;
  while (r != nullptr && index-- > 0) r = r->next;
  return r;
}

// A null node, or one without an object or root part, counts as not selected, so move_selected can
// ask about the target of an empty list.
bool is_selected(const TreeNode* root) {
  const RootPart* part = root != nullptr && root->object ? root->object->root() : nullptr;
  return part != nullptr && part->selected;
}

void set_selected(TreeNode* root, bool selected) {
  RootPart* part = root != nullptr && root->object ? root->object->root() : nullptr;
  if (part != nullptr) part->selected = selected;
}

int selected_count(const StructogramList& program) {
  int n = 0;
  for (const TreeNode* r = program.first; r != nullptr; r = r->next) n += is_selected(r) ? 1 : 0;
  return n;
}

void clear_selection(StructogramList& program) {
  for (TreeNode* r = program.first; r != nullptr; r = r->next) set_selected(r, false);
}

void click_select(StructogramList& program, StackView& view, int index, bool shift, bool ctrl) {
  TreeNode* entry = structogram_at(program, index);
  if (entry == nullptr) return;
  if (ctrl) {
    set_selected(entry, !is_selected(entry));
    if (selected_count(program) == 0) view.anchor = -1;
    return;
  }
  // The anchor stays where it is, so with anchor 2 a Shift click on 5 selects 2 to 5, and another
  // on 0 then selects 0 to 2. Without an anchor, Shift acts as a plain click.
  if (shift && view.anchor >= 0) {
    clear_selection(program);
    const int from = std::min(view.anchor, index), to = std::max(view.anchor, index);
    for (int i = from; i <= to; ++i) set_selected(structogram_at(program, i), true);
    return;
  }
  // Must be read before the selection is cleared: a plain click on the only selected entry
  // deselects it.
  const bool was_only = selected_count(program) == 1 && is_selected(entry);
  clear_selection(program);
  view.anchor = index;
  set_selected(entry, !was_only);
}

std::string_view move_refusal_text(MoveRefusal refusal) {
  switch (refusal) {
    case MoveRefusal::kLastSelected:
      return "|Wenn das letzte Struktogramm|selektiert ist, ist ein Einfügen|dahinter nicht möglich!"_cp437;
    case MoveRefusal::kFirstSelected:
      return "|Wenn das erste Struktogramm|selektiert ist, ist ein Einfügen|davor nicht möglich!"_cp437;
    case MoveRefusal::kBetweenSelected:
      return "|Das Einfügen zwischen zwei|selektierten Struktogrammen ist|nicht möglich!"_cp437;
    case MoveRefusal::kNone: break;
  }
  return {};
}

MoveRefusal move_selected(StructogramList& program, StackView& view, int t) {
  const int count = structogram_count(program);
  TreeNode* target = nullptr;
  bool after = false;
  if (t >= count) {
    target = last_structogram(program);
    if (is_selected(target)) return MoveRefusal::kLastSelected;
    after = true;
  } else if (t <= 0) {
    target = program.first;
    if (is_selected(target)) return MoveRefusal::kFirstSelected;
  } else {
    target = structogram_at(program, t);
    if (is_selected(target)) {
      // A selected target would itself move, so the unselected entry before it becomes the fixed
      // point. It exists because t is at least 1 here.
      TreeNode* before = target->previous;
      if (is_selected(before)) return MoveRefusal::kBetweenSelected;
      target = before;
      after = true;
    }
  }
  if (count > 1 && target != nullptr) {
    // The old order is kept for comparison, since a move can put every node back where it was: B
    // dropped on itself in A B C goes after A again.
    std::vector<const TreeNode*> order;
    for (const TreeNode* r = program.first; r != nullptr; r = r->next) order.push_back(r);
    TreeNode* r = program.first;
    while (r != nullptr) {
      // Read before relinking, which changes r->next.
      TreeNode* next = r->next;
      if (is_selected(r)) {
        // Nodes moved behind the walk's position are met again; without the flag cleared they
        // would be moved a second time.
        set_selected(r, false);
        if (r == program.first) program.first = next;
        (void)unlink_node(r);  // the node exists
        if (after) {
          (void)link_after(r, target);  // both nodes exist
          // The next node goes behind this one, which keeps the order: A and B of A B C D dropped
          // at 4 give C D A B.
          target = r;
        } else {
          (void)link_before(r, target);  // both nodes exist
          // Only the first node put before the head becomes the new head; later ones go between it
          // and the target.
          if (target == program.first) program.first = r;
        }
      }
      r = next;
    }
    std::size_t i = 0;
    for (const TreeNode* n = program.first; n != nullptr && i < order.size(); n = n->next, ++i) {
      if (n != order[i]) {
        mark_modified(program);
        break;
      }
    }
  }
  clear_selection(program);
  view.anchor = -1;
  return MoveRefusal::kNone;
}

namespace {

std::string_view name_of(const TreeNode* root) {
  const SymbolName* n = root->object ? root->object->name() : nullptr;
  return n != nullptr ? n->view() : std::string_view{};
}

// Byte-wise, a prefix first.
bool name_greater(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    // As signed chars, bytes from 0x80 up could be negative and sort before ASCII letters.
    const auto ca = static_cast<unsigned char>(a[i]), cb = static_cast<unsigned char>(b[i]);
    if (ca != cb) return ca > cb;
  }
  return a.size() > b.size();
}

// The contents of two roots change places; the children follow their record.
void exchange_contents(TreeNode* a, TreeNode* b) {
  // Each child's owner must then be set to the node that now holds it, across all columns and down
  // each one.
  std::swap(a->object, b->object);
  std::swap(a->first_column, b->first_column);
  for (TreeNode* n : {a, b}) {
    for (TreeNode* h = n->first_column; h != nullptr; h = h->next_column) {
      for (TreeNode* c = h; c != nullptr; c = c->next) c->owner = n;
    }
  }
}

TreeNode* next_candidate(TreeNode* r, bool only_selected) {
  r = r->next;
  while (r != nullptr && only_selected && !is_selected(r)) r = r->next;
  return r;
}

}  // namespace

// Neighbouring candidates are compared, so ascending C A B becomes A C B, then A B C in one pass;
// a second pass finds nothing and ends the loop. Equal names are not exchanged, otherwise the loop
// would never end.
void sort_structograms(StructogramList& program, bool only_selected, bool descending) {
  bool exchanged = true;
  while (exchanged) {
    exchanged = false;
    TreeNode* a = program.first;
    while (a != nullptr && only_selected && !is_selected(a)) a = a->next;
    while (a != nullptr) {
      TreeNode* b = next_candidate(a, only_selected);
      if (b == nullptr) break;
      const bool out_of_order = descending ? name_greater(name_of(b), name_of(a)) : name_greater(name_of(a), name_of(b));
      if (out_of_order) {
        exchange_contents(a, b);
        exchanged = true;
      }
      a = b;
    }
  }
}

}  // namespace tavo
