/*
 * Finds the innermost symbol under a mouse position. hit_test starts at the root and lets
 * search_children descend one level at a time, adding up stored offsets and heights, until no
 * child holds the point. search_header then checks for a branch head beside the slanted header
 * lines; failing that, on_upper_part picks the text zone. All of this reads sizes and offsets
 * stored in the records, so the tree must be laid out first.
 */
#include "render/layout/hit_test.h"

#include <cmath>

#include "render/layout/layout_errors.h"
#include "render/layout/layout_math.h"

namespace tavo {

namespace {

using namespace layout;

// The right and bottom edges are exclusive: at px = 1 a width of 20 covers 1 to 20.
bool contains(const TreeNode& node, Length px, Length py, Length x, Length y) {
  if (!node.object) return false;
  const BoxSize& W = node.object->overall;
  return px <= x && x < px + W.w_s && py <= y && y < py + W.h_s;
}

struct Position {
  TreeNode* node;
  Length x;
  Length y;
};

// The first element of a child area that holds the point, or no node.
Position search_children(TreeNode& node, Length px, Length py, Length x, Length y) {
  const StructObject& o = *node.object;
  int columns = area_room(o);
  if (const ColumnsPart* part = o.columns()) columns = std::clamp<int>(part->count, 0, kMaxColumns);
  TreeNode* head = node.first_column;
  for (int i = 0; i < columns && head != nullptr; ++i, head = head->next_column) {
    const LayoutArea* area = area_of(o, i);
    if (area == nullptr) continue;
    const Length cx = px + area->x;
    Length cy = py + area->y;
    for (TreeNode* e = head; e != nullptr; e = e->next) {
      if (contains(*e, cx, cy, x, y)) return {e, cx, cy};
      // Neighbours share one border line, hence the - 1: a height of 20 at cy = 1 covers rows 1 to
      // 20 and the next element starts at 20. Row 20 goes to the upper one, which is tested first.
      if (e->object) cy += static_cast<Length>(e->object->overall.h_s) - 1;
    }
  }
  return {nullptr, 0, 0};
}

// The branch head under the point in the header of an alternative, if any.
Position search_header(TreeNode& node, Length px, Length py, Length x, Length y) {
  const StructObject& o = *node.object;
  const double dx = static_cast<double>(x - px);
  const double dy = static_cast<double>(y - py);
  if (o.kind == ObjectKind::SimpleAlternative) {
    const LayoutArea* b1 = area_of(o, 0);
    const LayoutArea* b2 = area_of(o, 1);
    if (b1 == nullptr || b2 == nullptr) return {nullptr, 0, 0};
    const double w1 = b1->w_s;
    const double rest = static_cast<double>(o.overall.w_s) - w1;
    // The diagonal falls from the top left corner to the foot of the border between the branches.
    // With w1 = 100 and b1->y = 40 it is at 10 for dx = 25, so dy = 15 lies below it and hits the
    // first branch.
    if (w1 > 0 && dy > (b1->y / w1) * dx) return {column_at(&node, 0), px + b1->x, py + b1->y};
    // The mirror image, falling from the top right corner. A point above both diagonals belongs to
    // the alternative itself.
    if (rest > 0 && dy > b1->y / rest * (o.overall.w_s - dx)) return {column_at(&node, 1), px + b2->x, py + b2->y};
    return {nullptr, 0, 0};
  }
  if (o.kind == ObjectKind::MultipleAlternative) {
    const ColumnsPart* part = o.columns();
    if (part == nullptr || !part->columns || part->count <= 0) return {nullptr, 0, 0};
    if (!(dy > dx / safe_slope(part->slope) - 1.0)) return {nullptr, 0, 0};
    const int count = std::min<int>(part->count, kMaxColumns);
    int j = -1;
    for (int i = 0; i < count; ++i) {
      // The last column starting at or left of the point wins, which relies on the offsets rising
      // from left to right.
      if ((*part->columns)[static_cast<std::size_t>(i)].x <= dx) j = i;
    }
    if (j < 0) return {nullptr, 0, 0};
    const LayoutArea& area = (*part->columns)[static_cast<std::size_t>(j)];
    return {column_at(&node, j), px + area.x, py + area.y};
  }
  return {nullptr, 0, 0};
}

bool on_upper_part(const LayoutContext& context, const StructObject& o, Length py, Length y) {
  if (o.kind == ObjectKind::CountedLoop) return y < py + o.overall.h_s / 2;
  const RootPart* root = o.root();
  const CallPart* call = o.call();
  if (root == nullptr && call == nullptr) return false;
  if (!print_image_on(context)) return y < py + 3 + 10 + 3;
  const double name_size = root != nullptr ? root->name_size : call->name_size;
  const Length name = trunc_length(font_height(context.font) * context.settings.text_factor * name_size);
  return y < py + 3 + name + 1 + 3;
}

}  // namespace

HitResult hit_test(const LayoutContext& context, TreeNode* root, int mouse_x, int mouse_y, const WorkView& view) {
  HitResult result;
  if (root == nullptr || !root->object) return result;
  const Length x = static_cast<Length>(mouse_x) - view.x - 2 + view.scroll_x;
  const Length y = static_cast<Length>(mouse_y) - view.y - 2 + view.scroll_y;
  if (x < 0 || y < 0 || x >= root->object->overall.w_s || y >= root->object->overall.h_s) return result;

  // The root is drawn from (1, 1), so x = 0 passes the range check above but fails here and
  // reports 1657.
  Position at{root, 1, 1};
  if (!contains(*root, at.x, at.y, x, y)) {
    result.error = kLayoutNoObjectHit;
    if (context.hooks.report_error) context.hooks.report_error(result.error);
    return result;
  }
  // Each step moves to a node that contains() accepted, so at.node has a record whenever it is
  // dereferenced.
  for (;;) {
    const Position child = search_children(*at.node, at.x, at.y, x, y);
    if (child.node == nullptr) break;
    at = child;
  }
  const Position head = search_header(*at.node, at.x, at.y, x, y);
  if (head.node != nullptr) {
    at = head;
  } else {
    result.upper = on_upper_part(context, *at.node->object, at.y, y);
  }
  result.node = at.node;
  result.x = static_cast<int>(at.x);
  result.y = static_cast<int>(at.y);
  return result;
}

}  // namespace tavo
