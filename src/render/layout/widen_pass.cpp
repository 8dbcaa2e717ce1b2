// Pass 2: every symbol hands its width (and height) down to its child areas.
#include "render/layout/layout_math.h"
#include "render/layout/layout_passes.h"
#include "render/layout/pass_walkers.h"
#include "render/layout/root_name.h"
#include "render/layout/tree_walk.h"

namespace tavo {

namespace layout {

// Takes the symbol's overall size as given and derives the areas of its child columns from it. An
// area is filled in before push() passes it on, so the children see the final values.
void Widener::visit(TreeNode& node, int depth) {
  if (!node.object) {
    note(error_, kLayoutWidenNodeNil);
    return;
  }
  StructObject& o = *node.object;
  if (!is_valid_kind(static_cast<int>(o.kind))) {
    note(error_, kLayoutWidenBadKind);
    return;
  }
  const BoxSize& b = o.box;
  const BoxSize& W = o.overall;
  switch (o.kind) {
    case ObjectKind::PreTestLoop:
    case ObjectKind::PostTestLoop:
    case ObjectKind::CountedLoop: {
      LayoutArea* area = area_of(o, 0);
      if (area == nullptr) break;
      // Undoes the height sum of pass 1, so whatever height the symbol has gained goes to the
      // body.
      Length h = static_cast<Length>(W.h_s) - b.h_s - 6;
      // A PreTestLoop has its text above the body; a PostTestLoop has it below, so the body starts
      // at the top.
      Length y = o.kind == ObjectKind::PreTestLoop ? b.h_s + 6 : 0;
      if (const CountedLoopPart* counted = o.counted()) {
        // The second text stands above the body and the first below it. With an overall height of
        // 80 and both texts 8 high, the body gets 80 - 14 - 14 = 52 and starts at 14.
        h -= counted->box2.h_s + 6;
        y = counted->box2.h_s + 6;
      }
      // the print size of the body stays as pass 1 found it
      store(area->w_s, static_cast<Length>(W.w_s) - 16, error_);
      store(area->h_s, h, error_);
      area->x = 16;
      store(area->y, y, error_);
      push(column_at(&node, 0), depth, *area, kLayoutWidthChainNil, kLayoutWidenNodeNil);
      break;
    }
    case ObjectKind::Root: {
      LayoutArea* area = area_of(o, 0);
      if (area == nullptr) break;
      Length nl[2];
      root_name_heights(c_, o, nl);
      for (const Metric m : kMetrics) {
        store(width_field(*area, m), width(W, m) - 32, error_);
        // Inverse of the Root height in pass 1: 143 less a name line of 10, the fixed 25 and a
        // text of 8 leaves 100 for the body.
        store(height_field(*area, m), height(W, m) - (nl[m] + 25 + height(b, m)), error_);
      }
      area->x = 16;
      // Of the fixed 25, 9 lie above the body and 16 below. In the same example the body starts at
      // 10 + 8 + 9 = 27 and ends 16 above the bottom edge.
      store(area->y, nl[kScreen] + b.h_s + 9, error_);
      push(column_at(&node, 0), depth, *area, kLayoutWidthChainNil, kLayoutWidenNodeNil);
      break;
    }
    case ObjectKind::SimpleAlternative:
      alternative(node, o, depth);
      break;
    case ObjectKind::MultipleAlternative:
    case ObjectKind::Parallel:
      columns(node, o, depth);
      break;
    default:
      break;  // leaves and branch heads
  }
}

void Widener::alternative(TreeNode& node, StructObject& o, int depth) {
  LayoutArea* b1 = area_of(o, 0);
  LayoutArea* b2 = area_of(o, 1);
  if (b1 == nullptr || b2 == nullptr) return;
  for (const Metric m : kMetrics) {
    // Surplus is what the overall width exceeds the joined branches by, never negative. For 120
    // over branches of 50 and 60 it is 120 - 109 = 11.
    const Length surplus = std::max<Length>(width(o.overall, m) - (width(*b1, m) + width(*b2, m) - 1), 0);
    store(width_field(*b1, m), width(*b1, m) + surplus / 2, error_);
    // The second branch takes the odd unit: 11 splits into 5 and 6, giving 55 and 66, which join
    // to 120 again.
    store(width_field(*b2, m), width(*b2, m) + surplus - surplus / 2, error_);
    const Length branch = height(o.overall, m) - alternative_header(node, m);
    store(height_field(*b1, m), branch, error_);
    store(height_field(*b2, m), branch, error_);
  }
  b1->x = 0;
  // One less than the first width, so that both branches draw the same middle border.
  store(b2->x, static_cast<Length>(b1->w_s) - 1, error_);
  // Branches stand on the symbol's bottom edge, and the header takes the rest above them.
  store(b1->y, static_cast<Length>(o.overall.h_s) - b1->h_s, error_);
  b2->y = b1->y;
  push(column_at(&node, 0), depth, *b1, kLayoutWidthChainNil, kLayoutWidenNodeNil);
  push(column_at(&node, 1), depth, *b2, kLayoutWidthChainNil, kLayoutWidenNodeNil);
}

void Widener::columns(TreeNode& node, StructObject& o, int depth) {
  ColumnsPart* part = o.columns();
  // The table and its count come from pass 1, so that pass has to run first.
  if (part == nullptr || !part->columns || part->count <= 0) {
    note(error_, kLayoutWidthChainNil);
    return;
  }
  const int count = std::min<int>(part->count, kMaxColumns);
  ColumnTable& table = *part->columns;
  const bool multiple = o.kind == ObjectKind::MultipleAlternative;
  const double slope = safe_slope(part->slope);
  Length sum[2] = {1, 1};
  Length hmax[2] = {0, 0};
  for (int i = 0; i < count; ++i) {
    for (const Metric m : kMetrics) {
      // Summed anew because pass 1 may have widened the last column after its own sum was taken.
      sum[m] += width(table[static_cast<std::size_t>(i)], m) - 1;
      hmax[m] = std::max(hmax[m], height(table[static_cast<std::size_t>(i)], m));
    }
  }
  LayoutArea& last = table[static_cast<std::size_t>(count - 1)];
  for (const Metric m : kMetrics) {
    if (!multiple && m == kPrint) break;  // a Parallel widens the screen metric only
    const Length w = width(o.overall, m);
    if (w > sum[m]) {
      // All extra width goes to the last column; the others keep the width they have.
      store(width_field(last, m), width(last, m) + w - sum[m], error_);
      // The slope stays fixed, so a wider symbol needs a higher header. At slope 10, going from
      // 171 to 271 raises it from 17 to 27.
      if (multiple) store(height_field(o.overall, m), hmax[m] + nearest(static_cast<double>(w) / slope), error_);
    }
  }
  Length acc = 1;
  TreeNode* head = node.first_column;
  for (int i = 0; i < count; ++i, head = head ? head->next_column : nullptr) {
    LayoutArea& area = table[static_cast<std::size_t>(i)];
    // acc counts the borders: after a first column 50 wide it is 50, so the second starts at 49,
    // on the first one's right border.
    store(area.x, acc - 1, error_);
    if (multiple) {
      store(area.h_s, hmax[kScreen], error_);
      store(area.h_p, hmax[kPrint], error_);
      store(area.y, static_cast<Length>(o.overall.h_s) - hmax[kScreen], error_);
    } else {
      // Takes off the 32 that pass 1 added to a Parallel's tallest column.
      store(area.h_s, static_cast<Length>(o.overall.h_s) - 32, error_);
    }
    acc += static_cast<Length>(area.w_s) - 1;
    push(head, depth, area, kLayoutWidthChainNil, kLayoutWidenNodeNil);
  }
}

}  // namespace layout

ErrorCode widen_pass(LayoutContext& context, TreeNode* node) {
  if (node == nullptr) return kLayoutWidenNodeNil;
  ErrorCode error = kOk;
  layout::Widener widener(context, error);
  layout::walk(node, widener);
  return error;
}

ErrorCode widen_sequence(LayoutContext& context, TreeNode* chain, const LayoutArea& area) {
  if (chain == nullptr) return kLayoutWidenSequenceNil;
  ErrorCode error = kOk;
  // The chain gets its area before the walks, since each walk starts from the overall size its top
  // node already has.
  layout::set_chain(chain, area, error, kLayoutWidenNodeNil);
  for (TreeNode* n = chain; n != nullptr; n = n->next) layout::note(error, widen_pass(context, n));
  return error;
}

}  // namespace tavo
