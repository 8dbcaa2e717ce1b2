#pragma once
// Arithmetic and field access shared by the passes. Sizes are computed in
// 64 bits and only narrowed when stored, so nothing wraps: a value beyond
// 16 bits is cut to 65535 (or to 0 below zero) and 1649 is noted.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "model/struct_object.h"
#include "model/tree_node.h"
#include "platform/error_code.h"
#include "render/layout/layout_errors.h"

namespace tavo::layout {

enum Metric { kScreen = 0, kPrint = 1 };
inline constexpr Metric kMetrics[] = {kScreen, kPrint};

using Length = std::int64_t;

// The first error of a run; later ones never replace it.
inline void note(ErrorCode& error, ErrorCode code) {
  if (error == kOk) error = code;
}

// Stores `value` in a 16-bit field, cut to 0..65535 with 1649 noted.
inline void store(std::uint16_t& field, Length value, ErrorCode& error) {
  if (value < 0 || value > 0xFFFF) {
    note(error, kLayoutSizeOverflow);
    value = std::clamp<Length>(value, 0, 0xFFFF);
  }
  field = static_cast<std::uint16_t>(value);
}

// nearest: halves to the even neighbour; no number counts as 0 and
// values far outside any size are cut (store() then notes the overflow).
inline Length nearest(double v) {
  if (std::isnan(v)) return 0;
  return static_cast<Length>(std::nearbyint(std::clamp(v, -1e15, 1e15)));
}
inline Length trunc_length(double v) {
  if (std::isnan(v)) return 0;
  return static_cast<Length>(std::trunc(std::clamp(v, -1e15, 1e15)));
}

inline std::uint16_t& width_field(BoxSize& b, Metric m) { return m == kScreen ? b.w_s : b.w_p; }
inline std::uint16_t& height_field(BoxSize& b, Metric m) { return m == kScreen ? b.h_s : b.h_p; }
inline Length width(const BoxSize& b, Metric m) { return m == kScreen ? b.w_s : b.w_p; }
inline Length height(const BoxSize& b, Metric m) { return m == kScreen ? b.h_s : b.h_p; }
inline std::uint16_t& width_field(LayoutArea& a, Metric m) { return m == kScreen ? a.w_s : a.w_p; }
inline std::uint16_t& height_field(LayoutArea& a, Metric m) { return m == kScreen ? a.h_s : a.h_p; }
inline Length width(const LayoutArea& a, Metric m) { return m == kScreen ? a.w_s : a.w_p; }
inline Length height(const LayoutArea& a, Metric m) { return m == kScreen ? a.h_s : a.h_p; }

// The text margin m: 3 with OBJ_OUT, else 16.
inline Length text_margin(bool obj_out) { return obj_out ? 3 : 16; }

// Slopes outside 4..10 (or no number) never reach a division.
inline double safe_slope(double slope) {
  if (std::isnan(slope)) return 10.0;
  return std::clamp(slope, 4.0, 10.0);
}

// How many child areas a kind has room for; 0 for leaves and bad kinds.
int area_room(const StructObject& object);
// The i-th child area of the object, or nullptr (no room, table missing).
// Inline: every pass asks for it at every symbol with children.
inline const LayoutArea* area_of(const StructObject& object, int i) {
  if (i < 0 || !object.part) return nullptr;
  const KindPart& part = *object.part;
  switch (object.kind) {
    case ObjectKind::Root:
      if (const RootPart* r = std::get_if<RootPart>(&part); r != nullptr && i == 0) return &r->body;
      return nullptr;
    case ObjectKind::PreTestLoop:
    case ObjectKind::PostTestLoop:
      if (const LoopPart* l = std::get_if<LoopPart>(&part); l != nullptr && i == 0) return &l->body;
      return nullptr;
    case ObjectKind::CountedLoop:
      if (const CountedLoopPart* c = std::get_if<CountedLoopPart>(&part); c != nullptr && i == 0) return &c->body;
      return nullptr;
    case ObjectKind::SimpleAlternative:
      if (const AlternativePart* a = std::get_if<AlternativePart>(&part); a != nullptr && i < 2) {
        return &a->branches[static_cast<std::size_t>(i)];
      }
      return nullptr;
    case ObjectKind::MultipleAlternative:
    case ObjectKind::Parallel:
      if (const ColumnsPart* t = std::get_if<ColumnsPart>(&part); t != nullptr && t->columns && i < kMaxColumns) {
        return &(*t->columns)[static_cast<std::size_t>(i)];
      }
      return nullptr;
    default:
      return nullptr;
  }
}

inline LayoutArea* area_of(StructObject& object, int i) {
  return const_cast<LayoutArea*>(area_of(static_cast<const StructObject&>(object), i));
}

// The head of column i of `node`, or nullptr.
inline TreeNode* column_at(const TreeNode* node, int i) {
  TreeNode* head = node->first_column;
  for (int k = 0; k < i && head != nullptr; ++k) head = head->next_column;
  return head;
}

// The text box of a branch head, or an empty box when the column does not
// start with a branch label.
inline BoxSize label_box(const TreeNode* head) {
  if (head == nullptr || !head->object || !is_branch_label(head->object->kind)) return BoxSize{};
  return head->object->box;
}

// Header height of a SimpleAlternative in metric m.
Length alternative_header(const TreeNode& node, Metric m);

}  // namespace tavo::layout

namespace tavo::layout {

// Both metrics of a size: w[kScreen], w[kPrint], ...
struct Extent {
  Length w[2] = {0, 0};
  Length h[2] = {0, 0};
};

// The width a branch head hands to its column in pass 1: tw + 4 th + 24 for
// an IfBranchLabel, tw + 6 for a CaseBranchLabel.
Length label_width(const StructObject& label, Metric m);

// A column as pass 1 sees it: the widest element (branch heads with their
// label widths) and 1 + sum(H - 1) (branch heads count 1).
Extent sized_column(const TreeNode* head);
// A column as passes 3 sees it: the widest stored width and 1 + sum(H - 1).
Extent stored_column(const TreeNode* head);

// Stores both metrics of `e` as the size of `area`.
void store_area(LayoutArea& area, const Extent& e, ErrorCode& error);

// Passes 2 and 4 on a chain: every element gets the width, and the last one
// grows by what the height exceeds 1 + sum(H - 1) (never shrinks). Elements
// without record are passed over with `node_nil`.
void set_chain(TreeNode* head, const LayoutArea& area, ErrorCode& error, ErrorCode node_nil);

}  // namespace tavo::layout
