#pragma once
// The structogram stack window's rules without the screen: which entry a
// press picks, how clicks with Shift and Ctrl select, where a dragged
// selection may go, and sorting by name.
#include <string_view>

#include "model/structogram_list.h"

namespace tavo {

struct StackView {
  int first_visible = 0;     // index of the first name shown
  int lines_per_column = 1;  // (work height - 12) div 10
  int anchor = -1;           // the last plain or Shift click; -1 none
  bool descending = false;   // the sort direction
  bool close_requested = false;
  bool chosen = false;       // a structogram was chosen (double click) or made here
  bool list_dirty = false;   // redraw the list before the next wait
};

// The structogram with index i (from 0), or nullptr.
TreeNode* structogram_at(const StructogramList& program, int index);
int selected_count(const StructogramList& program);
bool is_selected(const TreeNode* root);
void set_selected(TreeNode* root, bool selected);
void clear_selection(StructogramList& program);

// A plain, Shift or Ctrl click on entry `index` (which exists).
void click_select(StructogramList& program, StackView& view, int index, bool shift, bool ctrl);

enum class MoveRefusal { kNone, kLastSelected, kFirstSelected, kBetweenSelected };
// The box text of a refusal.
std::string_view move_refusal_text(MoveRefusal refusal);
// Moves the selected structograms to the release index `t` (beyond the last
// entry: after the last). Nothing moves when refused. Afterwards nothing is
// selected and the anchor is gone; a new order marks the program modified.
MoveRefusal move_selected(StructogramList& program, StackView& view, int t);

// Exchange sort by name (byte-wise, a prefix first) until a pass exchanges
// nothing; with `only_selected` the selected ones among themselves. The
// nodes stay, their contents (records and children) are exchanged.
void sort_structograms(StructogramList& program, bool only_selected, bool descending);

}  // namespace tavo
