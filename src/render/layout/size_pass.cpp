// Pass 1: the minimum size of every symbol from its texts and its children.
#include <algorithm>
#include <array>

#include "render/layout/layout_math.h"
#include "render/layout/layout_passes.h"
#include "render/layout/page_widening.h"
#include "render/layout/text_box.h"
#include "render/layout/tree_walk.h"

namespace tavo {

namespace {

using namespace layout;

// Sizes symbols bottom-up during one walk. up() sizes a node after its children and adds it to the
// running extent of its column, column_done() stores that extent in the owner's area, and the
// owner's own up() reads it from there. A node must therefore not be visited before its columns
// are complete.
class Sizer {
 public:
  Sizer(LayoutContext& context, bool remeasure, ErrorCode& error)
      : c_(context), remeasure_(remeasure), error_(error), margin_(text_margin(context.settings.OBJ_OUT)) {}

  void column_start(int depth) {
    // An empty column is 0 wide and 1 high. The 1 is the first border line; each symbol then adds
    // its height less 1, because neighbours share a border. Heights 16 and 14 give 1 + 15 + 13 =
    // 29.
    if (depth < kFastDepth) acc_[depth] = Extent{{0, 0}, {1, 1}};
  }
  void down(TreeNode&, int, int) {}
  void up(TreeNode& node, int depth, int) {
    // column() needs the depth to tell whether the walk has already stored the child columns.
    depth_ = depth;
    visit(node);
    // The top node at depth 0 belongs to no column of this walk, so it is not accumulated.
    if (depth >= 1 && depth < kFastDepth && node.object) {
      const StructObject& o = *node.object;
      const bool label = is_branch_label(o.kind);
      for (const Metric m : kMetrics) {
        // A branch label counts with its text width here, although its own stored width is 0. Its
        // height term is 1 - 1 = 0, so it never makes the column taller.
        acc_[depth].w[m] = std::max(acc_[depth].w[m], label ? label_width(o, m) : width(o.overall, m));
        acc_[depth].h[m] += (label ? 1 : height(o.overall, m)) - 1;
      }
    }
  }
  // The column's extent goes into its owner's area before the owner is sized.
  void column_done(TreeNode& owner, int column, int depth) {
    // At kFastDepth and beyond there is no running extent, and column() sums the chain instead.
    if (depth >= kFastDepth || column < 0 || !owner.object) return;
    if (LayoutArea* area = area_of(*owner.object, column)) store_area(*area, acc_[depth], error_);
  }

  void visit(TreeNode& node) {
    if (!node.object) {
      note(error_, kLayoutSizeNodeNil);
      return;
    }
    StructObject& o = *node.object;
    if (!is_valid_kind(static_cast<int>(o.kind))) {
      note(error_, kLayoutSizeBadKind);
      o.overall = BoxSize{};
      return;
    }
    // The text of a Parallel is not measured, and its size below does not use the box. Without
    // remeasure the boxes from an earlier run are taken as they stand.
    if (remeasure_ && o.kind != ObjectKind::Parallel) measure(o);
    Extent size = by_kind(node, o);
    if (is_branch_label(o.kind)) size = Extent{{0, 0}, {1, 1}};
    for (const Metric m : kMetrics) {
      store(width_field(o.overall, m), size.w[m], error_);
      store(height_field(o.overall, m), size.h[m], error_);
    }
    // Runs after the overall size is stored, since the page widening works on the symbol itself.
    // It applies to a Root only, and only when printing with the page fit mode.
    if (o.kind == ObjectKind::Root && print_image_on(c_) && c_.printer.fit_mode == FitMode::BLATT) {
      widen_to_page(c_, o, error_);
    }
  }

 private:
  void measure(StructObject& o) {
    note(error_, measure_text_box(c_, o.rotated, o.text, o.size, o.box));
    if (CountedLoopPart* counted = o.counted()) {
      note(error_, measure_text_box(c_, counted->rotated2, counted->text2, counted->size2, counted->box2));
    }
  }

  // The column i of `node` (headed by `head`) as stored in its area; nil:
  // 1642. Near the top the walk has stored it already, deeper it is summed
  // here.
  Extent column(TreeNode& node, int i) { return column(node, column_at(&node, i), i); }
  Extent column(TreeNode& node, TreeNode* head, int i) {
    LayoutArea* area = area_of(*node.object, i);
    if (head == nullptr || area == nullptr) {
      note(error_, kLayoutSizeSequenceNil);
      return Extent{};
    }
    // The children are one level below depth_. A node at depth 126 finds its columns stored by the
    // walk, while for one at depth 127 the children sit at 128, where acc_ has no slot.
    if (depth_ + 1 >= kFastDepth) store_area(*area, sized_column(head), error_);
    // Read back from the area and not from the sum, so the owner is sized from exactly what later
    // passes will find there.
    Extent stored;
    for (const Metric m : kMetrics) {
      stored.w[m] = width(*area, m);
      stored.h[m] = height(*area, m);
    }
    return stored;
  }

  Extent by_kind(TreeNode& node, StructObject& o) {
    const BoxSize& b = o.box;
    Extent e;
    switch (o.kind) {
      case ObjectKind::Undefined:
      case ObjectKind::Statement:
        for (const Metric m : kMetrics) {
          // A margin of 6 in total is added each way: a text box of 80 x 8 gives a symbol of 86 x
          // 14.
          e.w[m] = width(b, m) + 6;
          e.h[m] = height(b, m) + 6;
        }
        break;
      case ObjectKind::ProcedureCall:
      case ObjectKind::Exit: {
        const CallPart* call = o.call();
        const NameLine n = call ? measure_name(c_, call->name.view(), call->name_size) : NameLine{};
        const Length nw[2] = {n.w_s, n.w_p};
        const Length nl[2] = {n.h_s, n.h_p};
        for (const Metric m : kMetrics) {
          if (o.kind == ObjectKind::ProcedureCall) {
            // The wider of text and name decides, each with its own allowance. With a name line of
            // 10 and a text height of 8 the call is 10 + 8 + 28 = 46 high.
            e.w[m] = std::max(width(b, m) + 38, nw[m] + 3 + margin_);
            e.h[m] = nl[m] + height(b, m) + 28;
          } else {
            e.w[m] = std::max(width(b, m), nw[m]) + 35;
            e.h[m] = nl[m] + height(b, m) + 9;
          }
        }
        break;
      }
      case ObjectKind::PreTestLoop:
      case ObjectKind::PostTestLoop: {
        const Extent body = column(node, 0);
        for (const Metric m : kMetrics) {
          // The 16 is the bar left of the body; pass 2 takes the same 16 off and sets the body's x
          // to it. A body 50 high under a text of 8 gives 50 + 8 + 6 = 64.
          e.w[m] = std::max(body.w[m] + 16, width(b, m) + 3 + margin_);
          e.h[m] = body.h[m] + height(b, m) + 6;
        }
        break;
      }
      case ObjectKind::CountedLoop: {
        const Extent body = column(node, 0);
        const CountedLoopPart* counted = o.counted();
        const BoxSize b2 = counted ? counted->box2 : BoxSize{};
        for (const Metric m : kMetrics) {
          e.w[m] = std::max(body.w[m] + 16, std::max(width(b, m), width(b2, m)) + 3 + margin_);
          // Two text lines, each with its 6 of margin, make the 12. Pass 2 subtracts the same
          // amounts, so the two must change together.
          e.h[m] = body.h[m] + height(b, m) + height(b2, m) + 12;
        }
        break;
      }
      case ObjectKind::SimpleAlternative: {
        const Extent b1 = column(node, 0);
        const Extent b2 = column(node, 1);
        for (const Metric m : kMetrics) {
          // The branches share their middle border: widths 50 and 60 join to 1 + 49 + 59 = 109. A
          // condition text of 40 x 8 asks for 40 + 32 + 30 = 102, so 109 wins here.
          e.w[m] = std::max(1 + (b1.w[m] - 1) + (b2.w[m] - 1), width(b, m) + 4 * height(b, m) + 30);
          e.h[m] = alternative_header(node, m) + std::max(b1.h[m], b2.h[m]);
        }
        break;
      }
      case ObjectKind::MultipleAlternative:
      case ObjectKind::Parallel:
        e = columns(node, o);
        break;
      case ObjectKind::Root:
        e = root(node, o);
        break;
      case ObjectKind::IfBranchLabel:
      case ObjectKind::CaseBranchLabel:
        break;  // 0 x 1, see visit()
    }
    return e;
  }

  // Size of a Root from its name line, its text and its single column. With the print image on,
  // the screen metric copies the print metric; otherwise the name line counts 10 on the screen.
  Extent root(TreeNode& node, StructObject& o) {
    const Extent kids = column(node, 0);
    const RootPart* part = o.root();
    const NameLine n = part ? measure_name(c_, part->name.view(), part->name_size) : NameLine{};
    const BoxSize& b = o.box;
    Extent e;
    e.w[kPrint] = std::max<Length>(b.w_p, n.w_p);
    e.h[kPrint] = kids.h[kPrint] + n.h_p;
    if (print_image_on(c_)) {
      e.w[kScreen] = e.w[kPrint];
      e.h[kScreen] = e.h[kPrint];
    } else {
      e.w[kScreen] = std::max<Length>(b.w_s, n.w_s);
      e.h[kScreen] = kids.h[kScreen] + 10;
    }
    for (const Metric m : kMetrics) {
      e.w[m] += 3 + margin_;
      e.h[m] += height(b, m) + 25;
      // The body needs 16 on either side. This comes after the text margin is added, so that the
      // margin does not widen the body as well.
      e.w[m] = std::max(e.w[m], kids.w[m] + 32);
    }
    return e;
  }

  // MultipleAlternative and Parallel: one area per column.
  Extent columns(TreeNode& node, StructObject& o) {
    ColumnsPart* part = o.columns();
    // Starts at 1 for the left border, and each column adds its width less the shared one.
    Length sum[2] = {1, 1};
    Length hmax[2] = {0, 0};
    int count = 0;
    TreeNode* head = node.first_column;
    if (head == nullptr || part == nullptr || !part->columns) note(error_, kLayoutSizeSequenceNil);
    for (; head != nullptr; head = head->next_column) {
      // Columns beyond the table's capacity are reported and left out, so count never exceeds what
      // the table can hold.
      if (count == kMaxColumns || part == nullptr || !part->columns) {
        note(error_, kLayoutSizeSequenceNil);  // no room to keep this column
        break;
      }
      const Extent col = column(node, head, count);
      for (const Metric m : kMetrics) {
        sum[m] += col.w[m] - 1;
        hmax[m] = std::max(hmax[m], col.h[m]);
      }
      ++count;
    }
    // Pass 2 relies on this count to know how many areas are filled.
    if (part != nullptr) part->count = static_cast<std::int16_t>(count);

    Extent e;
    if (o.kind == ObjectKind::Parallel) {
      for (const Metric m : kMetrics) {
        e.w[m] = sum[m];
        e.h[m] = hmax[m] + 32;
      }
      return e;
    }
    const BoxSize& b = o.box;
    // A turned empty condition has no height: the steepest slope.
    double slope = b.h_s == 0 ? 10.0 : static_cast<double>(sum[kScreen] - b.w_s) / b.h_s;
    slope = safe_slope(slope);
    // Kept for pass 2, which derives the header height from it again when the symbol gets wider.
    // The slope comes from the screen metric but serves both metrics.
    if (part != nullptr) part->slope = slope;

    for (const Metric m : kMetrics) {
      Length s = sum[m];
      Length acc = 1;
      TreeNode* h = node.first_column;
      for (int i = 0; i < count; ++i, h = h->next_column) {
        const BoxSize lb = label_box(h);
        // The slanted line leaves (s - acc) / slope of height above the column's left edge, and
        // the label must fit below it. With slope 10, s = 109 and acc = 1 the room is 10.8; a
        // label of 24 x 8 needs 14 + 3 = 17, so s grows by 62 to 171. Since s only grows, columns
        // already checked keep their room.
        const double room = static_cast<double>(s - acc) / slope;
        const double need = static_cast<double>(height(lb, m) + 6) + static_cast<double>(width(lb, m) + 6) / slope;
        if (room <= need) s += nearest((need - room) * slope);
        acc += width((*part->columns)[static_cast<std::size_t>(i)], m) - 1;
      }
      // The condition text with its margins must also fit beside the slanted line.
      e.w[m] = std::max(s, nearest(static_cast<double>(width(b, m) + 6) + static_cast<double>(height(b, m) + 6) * slope));
      if (e.w[m] > s && count > 0) {
        LayoutArea& last = (*part->columns)[static_cast<std::size_t>(count - 1)];
        // Only the excess over s goes into the last column here. What s gained over the plain
        // column sum is handed out by pass 2.
        store(width_field(last, m), width(last, m) + e.w[m] - s, error_);
      }
      // The header is as high as the slanted line falls over the full width: 171 at slope 10 adds
      // 17 to the tallest column.
      e.h[m] = hmax[m] + nearest(static_cast<double>(e.w[m]) / slope);
    }
    return e;
  }

  LayoutContext& c_;
  bool remeasure_;
  ErrorCode& error_;
  Length margin_;
  int depth_ = 0;  // of the node being sized
  // One slot per depth is enough, because the walk is inside just one column at each depth and
  // column_start() resets the slot.
  std::array<Extent, kFastDepth> acc_{};  // the column being walked at each depth
};

}  // namespace

ErrorCode size_pass(LayoutContext& context, TreeNode* node, bool remeasure) {
  if (node == nullptr) return kLayoutSizeNodeNil;
  ErrorCode error = kOk;
  Sizer sizer(context, remeasure, error);
  layout::walk(node, sizer);
  return error;
}

// Each node of the chain is the top of its own walk, so none is added to a running extent. The
// chain's extent is summed afterwards, once all its symbols have their sizes.
ErrorCode size_sequence(LayoutContext& context, TreeNode* chain, bool remeasure, BoxSize& size) {
  if (chain == nullptr) return kLayoutSizeSequenceNil;
  ErrorCode error = kOk;
  for (TreeNode* n = chain; n != nullptr; n = n->next) layout::note(error, size_pass(context, n, remeasure));
  const layout::Extent e = layout::sized_column(chain);
  for (const layout::Metric m : layout::kMetrics) {
    layout::store(layout::width_field(size, m), e.w[m], error);
    layout::store(layout::height_field(size, m), e.h[m], error);
  }
  return error;
}

}  // namespace tavo
