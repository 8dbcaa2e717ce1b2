// Pass 4: the final heights of the child areas and their offsets, handed
// down top-down; the last element of a chain is stretched, never shrunk.
#include "render/layout/layout_math.h"
#include "render/layout/layout_passes.h"
#include "render/layout/pass_walkers.h"
#include "render/layout/root_name.h"
#include "render/layout/tree_walk.h"

namespace tavo {

namespace layout {

// Works from the node's outer size, which is already final when the walk arrives: the header is
// taken off it, the rest becomes the area height, and push() hands the area to the column. An area
// must therefore be stored before its push().
void Placer::visit(TreeNode& node, int depth) {
  if (!node.object) {
    note(error_, kLayoutPlaceNodeNil);
    return;
  }
  StructObject& o = *node.object;
  if (!is_valid_kind(static_cast<int>(o.kind))) {
    note(error_, kLayoutPlaceBadKind);
    return;
  }
  const BoxSize& b = o.box;
  switch (o.kind) {
    case ObjectKind::PreTestLoop:
    case ObjectKind::PostTestLoop:
    case ObjectKind::CountedLoop:
    case ObjectKind::Root: {
      LayoutArea* area = area_of(o, 0);
      if (area == nullptr) break;
      // What the symbol needs besides its body: a loop of height 100 with a text box of 16 leaves
      // 100 - 22 = 78. A CountedLoop also gives up its second box, and a Root its name lines.
      Length less[2] = {height(b, kScreen) + 6, height(b, kPrint) + 6};
      if (const CountedLoopPart* counted = o.counted()) {
        less[kScreen] += counted->box2.h_s + 6;
        less[kPrint] += counted->box2.h_p + 6;
      } else if (o.kind == ObjectKind::Root) {
        Length nl[2];
        root_name_heights(c_, o, nl);
        for (const Metric m : kMetrics) less[m] = nl[m] + 25 + height(b, m);
      }
      for (const Metric m : kMetrics) store(height_field(*area, m), height(o.overall, m) - less[m], error_);
      // The body sits below the text only here; the other kinds of this group keep the y they
      // already have.
      if (o.kind == ObjectKind::PreTestLoop) store(area->y, static_cast<Length>(b.h_s) + 6, error_);
      push(column_at(&node, 0), depth, *area, kLayoutPlaceChainNil, kLayoutPlaceNodeNil);
      break;
    }
    case ObjectKind::SimpleAlternative:
      for (int i = 0; i < 2; ++i) {
        LayoutArea* area = area_of(o, i);
        if (area == nullptr) continue;
        for (const Metric m : kMetrics) {
          // Both branches lose the same header height, so they end on the same line.
          store(height_field(*area, m), height(o.overall, m) - alternative_header(node, m), error_);
        }
        push(column_at(&node, i), depth, *area, kLayoutPlaceChainNil, kLayoutPlaceNodeNil);
      }
      break;
    case ObjectKind::MultipleAlternative:
    case ObjectKind::Parallel:
      columns(node, o, depth);
      break;
    default:
      break;  // leaves and branch heads
  }
}

void Placer::columns(TreeNode& node, StructObject& o, int depth) {
  ColumnsPart* part = o.columns();
  if (part == nullptr || !part->columns || part->count <= 0) {
    note(error_, kLayoutPlaceChainNil);
    return;
  }
  const int count = std::min<int>(part->count, kMaxColumns);
  const bool multiple = o.kind == ObjectKind::MultipleAlternative;
  const double slope = safe_slope(part->slope);
  // A Parallel loses 32 in height but its columns start at y = 16, which leaves 16 below them as
  // well.
  Length header[2] = {32, 32};
  if (multiple) {
    // The header height follows from the final width: 320 at slope 8 gives 40. The slope is
    // limited first, so it can't be zero here.
    for (const Metric m : kMetrics) header[m] = nearest(static_cast<double>(width(o.overall, m)) / slope);
  }
  Length acc = 1;
  TreeNode* head = node.first_column;
  // The areas are placed even when the chain of columns ends early; head then stays nullptr.
  for (int i = 0; i < count; ++i, head = head ? head->next_column : nullptr) {
    LayoutArea& area = (*part->columns)[static_cast<std::size_t>(i)];
    for (const Metric m : kMetrics) store(height_field(area, m), height(o.overall, m) - header[m], error_);
    // Columns share their border line too: widths of 50 and 60 give the offsets 0 and 49.
    store(area.x, acc - 1, error_);
    store(area.y, multiple ? header[kScreen] : 16, error_);
    acc += static_cast<Length>(area.w_s) - 1;
    push(head, depth, area, kLayoutPlaceChainNil, kLayoutPlaceNodeNil);
  }
}

}  // namespace layout

ErrorCode place_pass(LayoutContext& context, TreeNode* node) {
  if (node == nullptr) return kLayoutPlaceNodeNil;
  ErrorCode error = kOk;
  layout::Placer placer(context, error);
  layout::walk(node, placer);
  return error;
}

// The chain gets its widths and the stretched last height first, because place_pass takes the
// outer size of its start node as given. An element without a record notes 1653 and the rest are
// still placed.
ErrorCode place_sequence(LayoutContext& context, TreeNode* chain, const LayoutArea& area) {
  if (chain == nullptr) return kLayoutPlaceSequenceNil;
  ErrorCode error = kOk;
  layout::set_chain(chain, area, error, kLayoutPlaceNodeNil);
  for (TreeNode* n = chain; n != nullptr; n = n->next) layout::note(error, place_pass(context, n));
  return error;
}

}  // namespace tavo
