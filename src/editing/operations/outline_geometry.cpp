/*
 * Turns the layout's relative numbers into outline coordinates. A node's position is found by
 * climbing its owners up to the root and adding the area offset of the column at each level, plus
 * the heights of the objects before it in that column. List outlines start from that position and
 * bend the top edge where the column hangs below a diagonal. Object outlines are computed from the
 * object's own sizes and stay relative to its top left corner, so a caller must add the position
 * itself. Sizes and areas are read as the last layout left them.
 */
#include "editing/operations/outline_geometry.h"

#include <algorithm>
#include <cmath>

#include "render/layout/text_box.h"

namespace tavo {

namespace {

// Counts the columns before `head`; a head that is not among the owner's columns yields the number
// of columns.
int column_index(const TreeNode* owner, const TreeNode* head) {
  int i = 0;
  for (const TreeNode* h = owner->first_column; h != nullptr && h != head; h = h->next_column) ++i;
  return i;
}

// Picks the inner area by the part the owner holds. An alternative clamps the column to its two
// branches, while a column outside the table of a multiple alternative gives an empty area, which
// adds no offset.
LayoutArea area_of(const TreeNode* owner, int column) {
  const StructObject& o = *owner->object;
  if (const RootPart* r = o.root()) return r->body;
  if (const LoopPart* l = o.loop()) return l->body;
  if (const CountedLoopPart* c = o.counted()) return c->body;
  if (const AlternativePart* a = o.alternative()) return a->branches[static_cast<std::size_t>(std::clamp(column, 0, 1))];
  if (const ColumnsPart* c = o.columns(); c != nullptr && c->columns && column >= 0 && column < kMaxColumns) {
    return (*c->columns)[static_cast<std::size_t>(column)];
  }
  return {};
}

// Ties follow the current rounding mode, by default to the even number: 2.5 gives 2 and 3.5 gives
// 4.
int nearest(double v) { return static_cast<int>(std::nearbyint(v)); }

int text_margin(const Settings& s) { return s.OBJ_OUT ? 3 : 16; }

// The horizontal centring of a loop text.
int loop_centring(const Settings& s, int w, int tw) {
  if (!s.THCENTER) return 0;
  // With w = 200 and tw = 100 this gives 47 with OBJ_OUT and 39 without; a text wider than its
  // room gives 0 instead of a negative shift.
  return std::max(0, (w - tw - (s.OBJ_OUT ? 6 : 22)) / 2);
}

}  // namespace

Point object_position(const TreeNode* node) {
  if (node == nullptr || node->owner == nullptr) return {1, 1};
  const TreeNode* head = column_head(const_cast<TreeNode*>(node));
  Point p = object_position(node->owner);
  const LayoutArea area = area_of(node->owner, column_index(node->owner, head));
  p.x += area.x;
  p.y += area.y;
  // Neighbours share one border line, so each object advances by its height less 1: after heights
  // of 20 and 30 the third object starts 49 - 1 = 48 below the first.
  for (const TreeNode* n = head; n != nullptr && n != node; n = n->next) p.y += n->object->overall.h_s - 1;
  return p;
}

OutlineRect object_outline(LayoutContext& context, const TreeNode* node, bool upper) {
  const Settings& s = context.settings;
  const StructObject& o = *node->object;
  const int w = o.overall.w_s, h = o.overall.h_s;
  int tw = o.box.w_s, th = o.box.h_s;
  const int m = text_margin(s);
  int nl = 10, nw = 0;
  if (const SymbolName* name = o.name()) {
    const double size = o.root() != nullptr ? o.root()->name_size : o.call()->name_size;
    const NameLine line = measure_name(context, name->view(), size);
    nl = static_cast<int>(line.h_s);
    nw = static_cast<int>(line.w_s);
    // The name was measured at its own size, so the text size is reset before anything else is
    // measured.
    reset_text_size(context);
  }
  int tx = 0, ty = 0;
  switch (o.kind) {
    case ObjectKind::Root:
      if (upper) return {m - 2, 1, nw + 4, nl + 4};
      tx = m;
      ty = nl + 6;
      break;
    case ObjectKind::ProcedureCall:
      if (upper) return {m - 2, 1, nw + 4, nl + 4};
      tx = 19 + (s.THCENTER ? (w - tw - 38) / 2 : 0);
      ty = nl + 9 + (s.TVCENTER ? (h - nl - th - 28) / 2 : 0);
      break;
    case ObjectKind::Exit:
      if (upper) return {30, 1, nw + 4, nl + 4};
      tx = 32 + (s.THCENTER ? (w - tw - 35) / 2 : 0);
      ty = nl + 6 + (s.TVCENTER ? (h - nl - th - 10) / 2 : 0);
      break;
    case ObjectKind::PreTestLoop:
      tx = m + loop_centring(s, w, tw);
      ty = 3;
      break;
    case ObjectKind::PostTestLoop:
      tx = m + loop_centring(s, w, tw);
      ty = h - th - 4;
      break;
    case ObjectKind::CountedLoop:
      if (upper) {
        tw = o.counted()->box2.w_s;
        th = o.counted()->box2.h_s;
        tx = m + loop_centring(s, w, tw);
        ty = 3;
      } else {
        tx = m + loop_centring(s, w, tw);
        ty = h - th - 4;
      }
      break;
    case ObjectKind::SimpleAlternative: {
      const AlternativePart& a = *o.alternative();
      const int b2x = a.branches[1].x, b2y = std::max<int>(1, a.branches[1].y);
      // The text centre follows the line from the middle of the top edge to the corner of the
      // second branch, taken at depth th + 6. With w = 200, branch corner (120, 40), th = 14 and
      // tw = 60 this is 100 + 20 * 20 / 40 - 30 = 80. The minimum of 1 for b2y prevents a division
      // by zero.
      tx = w / 2 + nearest(static_cast<double>(th + 6) * (b2x - w / 2) / b2y) - tw / 2;
      ty = 3;
      break;
    }
    case ObjectKind::MultipleAlternative: {
      const ColumnsPart& c = *o.columns();
      const int c1y = c.columns ? (*c.columns)[0].y : th + 6;
      const double slope = c.slope > 0 ? c.slope : 4.0;
      tx = w - tw - 3;
      // Centred vertically, but no lower than the diagonal allows at the text's left end. With c1y
      // = 60, th = 14, tw = 54 and slope 4 the candidates are 20 and 60 - 15 - 20 = 25, so ty is
      // 23.
      ty = 3 + (s.TVCENTER ? std::min((c1y - th - 6) / 2, c1y - nearest((tw + 6) / slope) - th - 6) : 0);
      break;
    }
    case ObjectKind::IfBranchLabel:
      tx = node->previous_column != nullptr ? w - tw - 4 : 3;
      // Negative because the label lies above its column: for th = 14 the outline starts at -18
      // and is 18 high, ending just above the object.
      ty = -th - 2;
      break;
    case ObjectKind::CaseBranchLabel:
      tx = 3;
      ty = -th - 2;
      break;
    case ObjectKind::Statement:
    default:
      tx = 3 + (s.THCENTER ? (w - tw - 6) / 2 : 0);
      ty = 3 + (s.TVCENTER ? (h - th - 6) / 2 : 0);
      break;
  }
  return {tx - 2, ty - 2, tw + 4, th + 4};
}

// `first` must not be null, as its object gives the width for the whole list.
std::vector<Point> list_outline(const TreeNode* first) {
  const Point p = object_position(first);
  const int w = first->object->overall.w_s;
  int h = 1;
  for (const TreeNode* n = first; n != nullptr; n = n->next) h += n->object->overall.h_s - 1;
  const int right = p.x + w - 1, bottom = p.y + h - 1;
  int top_left = p.y, top_right = p.y;
  const TreeNode* owner = first->owner;
  if (owner != nullptr && is_branch_label(first->kind())) {
    const Point a = object_position(owner);
    if (owner->kind() == ObjectKind::SimpleAlternative) {
      // Just the outer corner rises to the owner's top: the left one in the first column, the
      // right one in the other.
      if (first->previous_column == nullptr) top_left = a.y;
      else top_right = a.y;
    } else if (const ColumnsPart* c = owner->object->columns(); c != nullptr && c->slope > 0) {
      // Both corners lie on the head's diagonal: with the owner at (1, 1), slope 4 and a column
      // from x = 41 to 81, the tops are 11 and 21.
      top_left = a.y + nearest((p.x - a.x) / c->slope);
      top_right = a.y + nearest((right - a.x) / c->slope);
    }
  }
  return {{p.x, top_left}, {right, top_right}, {right, bottom}, {p.x, bottom}};
}

}  // namespace tavo
