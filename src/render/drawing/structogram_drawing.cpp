/*
 * Walks a structogram tree and draws the frames, lines and texts of its symbols through the
 * context's line device, in layout coordinates. Walk::object draws one symbol and passes its
 * columns through children and area_sequence to Walk::sequence, which steps down a chain and calls
 * object again. One Walk serves a whole drawing and collects its error, while the aborted flag in
 * the shared output state makes the loops stop after Escape. Symbols that cannot show in the
 * window are skipped on the way.
 */
#include "render/drawing/structogram_drawing.h"

#include <algorithm>
#include <cmath>

#include "render/drawing/drawing_errors.h"

namespace tavo {

namespace {

constexpr std::uint8_t kEscape = 27;

// Keeps the first error; later ones do not replace it, and the walk may go on after it.
void note(ErrorCode& error, ErrorCode code) {
  if (error == kOk) error = code;
}

bool printing(const DrawContext& c) { return c.output.output_mode == OutputTarget::kPrint; }

// The origin the window tests compare with: the scroll offsets on the
// screen; in print the tile origin back in layout units.
struct WindowOrigin {
  int x = 0;
  int y = 0;
  bool tests = true;  // rotated print output skips nothing
};

// The order of the tests matters: a named part wins over rotation, so a turned drawing is still
// tested against its part. A tile origin of 400 dots at scale 4.0 becomes 100 layout units.
WindowOrigin window_origin(const DrawContext& c) {
  if (!printing(c)) return {c.output.origin_x, c.output.origin_y, true};
  if (c.output.part_only) return {c.output.part_x, c.output.part_y, true};
  if (c.output.rotated) return {0, 0, false};
  const double s = c.output.print_scale > 0 ? c.output.print_scale : 1.0;
  return {nearest_int(c.output.origin_x / s), nearest_int(c.output.origin_y / s), true};
}

// The comparisons are strict, so a symbol that just touches the edge is drawn: with origin 100 and
// width 600, x = 700 is kept and 701 is skipped.
bool outside_window(const DrawContext& c, const StructObject& o, int x, int y, const DrawWindow& w) {
  const WindowOrigin origin = window_origin(c);
  if (!origin.tests) return false;
  return x > w.width + origin.x || y > w.height + origin.y || x + o.overall.w_s < origin.x ||
         y + o.overall.h_s < origin.y;
}

// A centring offset: half the room left, when the setting asks for it.
int centring(bool on, int room) { return on ? room / 2 : 0; }

double usable_slope(double slope) {
  if (!std::isfinite(slope) || slope <= 0.0) return 10.0;
  return slope;
}

// Keys that arrive while drawing belong to the drawing: Escape aborts it,
// any other key is read and dropped.
void read_waiting_key(DrawContext& c) {
  // Takes at most one key per call, and does so without waiting. Both functions are checked
  // because calling an empty std::function throws.
  if (!c.keys.key_available || !c.keys.read_key || !c.keys.key_available()) return;
  if (c.keys.read_key().ch == kEscape) c.output.aborted = true;
}

// Tells the device that an object is done, on every way out of its drawing.
class DrawnObject {
 public:
  // Create it right after object_started. The children are drawn during its lifetime, which nests
  // the calls; a copy would report the end twice.
  explicit DrawnObject(LineOutput& lines) : lines_(lines) {}
  DrawnObject(const DrawnObject&) = delete;
  DrawnObject& operator=(const DrawnObject&) = delete;
  ~DrawnObject() { lines_.object_finished(); }

 private:
  LineOutput& lines_;
};

// Holds references to the context and the window, so both must outlive it.
class Walk {
 public:
  Walk(DrawContext& context, const DrawWindow& window) : c_(context), window_(window) {}

  ErrorCode error = kOk;

  void object(TreeNode* node, int x, int y);
  void sequence(TreeNode* first, int x, int y);

 private:
  void thick(int x1, int y1, int x2, int y2) { c_.lines.output_thick_line(x1, y1, x2, y2, false); }
  void thin(int x1, int y1, int x2, int y2) { c_.lines.output_line(x1, y1, x2, y2, 0, 0, 0, 0); }
  void text(const StructObject& o, int x, int y) {
    draw_text_block(c_, x, y, o.text, o.rotated, o.box.h_s, window_);
  }
  // Draws the name at the name size and returns the height of its line; the
  // text size is the object's again afterwards.
  int name_line(StructObject& o, int x, int y);
  void children(TreeNode* node, int x, int y);
  void area_sequence(TreeNode* first, const LayoutArea& area, int x, int y);

  DrawContext& c_;
  const DrawWindow& window_;
};

int Walk::name_line(StructObject& o, int x, int y) {
  const double* size = o.name_size();
  const SymbolName* name = o.name();
  if (size != nullptr) set_draw_text_size(c_, *size);
  if (name != nullptr) draw_name(c_, x, y, name->view(), window_);
  // The line height is 10 without vector text. In print the font's height is in dots and is
  // divided back: 48 at scale 4.0 gives 12.
  int nl = 10;
  if (vector_text(c_)) {
    nl = c_.text_size.line_height;
    if (printing(c_) && c_.output.print_scale > 0) nl = nearest_int(nl / c_.output.print_scale);
  }
  set_draw_text_size(c_, o.size);
  return nl;
}

// Every child sequence at its area offset, left to right.
void Walk::children(TreeNode* node, int x, int y) {
  StructObject& o = *node->object;
  const LayoutArea* single = nullptr;
  switch (o.kind) {
    case ObjectKind::Root:
      if (o.root()) single = &o.root()->body;
      break;
    case ObjectKind::PreTestLoop:
    case ObjectKind::PostTestLoop:
      if (o.loop()) single = &o.loop()->body;
      break;
    case ObjectKind::CountedLoop:
      if (o.counted()) single = &o.counted()->body;
      break;
    case ObjectKind::SimpleAlternative:
      if (const AlternativePart* alt = o.alternative()) {
        TreeNode* head = node->first_column;
        // Column heads and areas are paired by position, and the loop ends with the shorter of the
        // two.
        for (int i = 0; i < 2 && head != nullptr && !c_.output.aborted; ++i, head = head->next_column) {
          area_sequence(head, alt->branches[static_cast<std::size_t>(i)], x, y);
        }
      }
      return;
    case ObjectKind::MultipleAlternative:
    case ObjectKind::Parallel:
      if (const ColumnsPart* cols = o.columns(); cols != nullptr && cols->columns) {
        TreeNode* head = node->first_column;
        const int count = std::clamp<int>(cols->count, 0, kMaxColumns);
        for (int i = 0; i < count && head != nullptr && !c_.output.aborted; ++i, head = head->next_column) {
          area_sequence(head, (*cols->columns)[static_cast<std::size_t>(i)], x, y);
        }
      }
      return;
    default:
      return;
  }
  // A root or loop without children is valid and draws nothing; passing the null on would record
  // kDrawNilSequence.
  if (single != nullptr && node->first_column != nullptr) area_sequence(node->first_column, *single, x, y);
}

// A child sequence in its area of the object at (x, y). Every element of the
// chain is as wide as the area and the chain fills its height (the layout
// makes it so), so when the whole area lies left of or above the window
// each element would be skipped: only a branch head at its top is drawn.
// This keeps a redraw from walking columns that cannot show.
void Walk::area_sequence(TreeNode* first, const LayoutArea& area, int x, int y) {
  const int ax = x + area.x;
  const int ay = y + area.y;
  const WindowOrigin origin = window_origin(c_);
  // A null chain is let through to sequence, which records the error.
  if (first != nullptr && origin.tests && (ax + area.w_s < origin.x || ay + area.h_s < origin.y)) {
    if (first->object && is_branch_label(first->object->kind)) {
      object(first, ax, ay);
      read_waiting_key(c_);
    }
    return;
  }
  sequence(first, ax, ay);
}

void Walk::object(TreeNode* node, int x, int y) {
  if (node == nullptr || !node->object) {
    note(error, kDrawNilObject);
    return;
  }
  StructObject& o = *node->object;
  // Branch labels are exempt because their text lies above their own y: with the window's bottom
  // at 300, a label at y = 305 with text 20 high starts at 283 and still shows.
  if (!is_branch_label(o.kind) && outside_window(c_, o, x, y, window_)) return;
  // Reported after the skip test, so a skipped symbol gets neither the start nor the finish call.
  c_.lines.object_started(o);
  DrawnObject finished(c_.lines);
  if (c_.screen.platform != nullptr) {  // print output may run without a screen
    set_draw_colour(c_.screen, c_.settings.work_fg);
    set_line_style(*c_.screen.platform, kSolidLn, 0xFFFF, kNormWidth);
  }
  const int W = o.overall.w_s;
  const int H = o.overall.h_s;
  draw_outline(c_, x, y, W, H);
  set_draw_text_size(c_, o.size);

  const bool obj_out = c_.settings.OBJ_OUT;
  const bool hcentre = c_.settings.THCENTER;
  const bool vcentre = c_.settings.TVCENTER;
  const int m = obj_out ? 3 : 16;
  const int tw = o.box.w_s;
  const int th = o.box.h_s;
  // Loop texts: the room beside the text, never negative.
  const auto loop_offset = [&](int text_width) {
    if (!hcentre) return 0;
    // The margins are 3 + 3, or 16 + 6 without OBJ_OUT. There, W = 200 and a text of 100 leave 78,
    // so the text starts at x + 16 + 39.
    const int room = obj_out ? W - text_width - 6 : W - text_width - 22;
    return room < 0 ? 0 : room / 2;
  };

  switch (o.kind) {
    case ObjectKind::Undefined:
      if (c_.output.output_mode != OutputTarget::kPagePreview) {
        thin(x, y, x + W - 1, y + H - 1);
        thin(x, y + H - 1, x + W - 1, y);
      }
      break;
    case ObjectKind::Statement:
      text(o, x + 3 + centring(hcentre, W - tw - 6), y + 3 + centring(vcentre, H - th - 6));
      break;
    case ObjectKind::Root: {
      const int nl = name_line(o, x + m, y + 3);
      text(o, x + m, y + nl + 6);
      children(node, x, y);  // the layout puts the children at x + 16
      break;
    }
    case ObjectKind::ProcedureCall: {
      const int nl = name_line(o, x + m, y + 3);
      // The inner frame keeps 16 units free at the left, right and bottom and starts below the
      // name; its text sits 3 units further in, hence 19 and 38.
      draw_outline(c_, x + 16, y + nl + 6, W - 32, H - nl - 22);
      text(o, x + 19 + centring(hcentre, W - tw - 38), y + nl + 9 + centring(vcentre, H - nl - th - 28));
      break;
    }
    case ObjectKind::Exit: {
      // Two strokes from the middle of the left side form a point 29 units deep, so name and text
      // start at 32.
      thick(x, y + H / 2, x + 29, y);
      thick(x, y + H / 2, x + 29, y + H - 1);
      const int nl = name_line(o, x + 32, y + 3);
      text(o, x + 32 + centring(hcentre, W - tw - 35), y + nl + 6 + centring(vcentre, H - nl - th - 10));
      break;
    }
    case ObjectKind::PreTestLoop:
      text(o, x + m + loop_offset(tw), y + 3);
      children(node, x, y);
      break;
    case ObjectKind::PostTestLoop:
      text(o, x + m + loop_offset(tw), y + H - th - 4);
      children(node, x, y);
      break;
    case ObjectKind::CountedLoop:
      text(o, x + m + loop_offset(tw), y + H - th - 4);
      if (const CountedLoopPart* counted = o.counted()) {
        set_draw_text_size(c_, counted->size2);
        draw_text_block(c_, x + m + loop_offset(counted->box2.w_s), y + 3, counted->text2, counted->rotated2,
                        counted->box2.h_s, window_);
        // The upper text has its own size; the object's size is put back before the children are
        // drawn.
        set_draw_text_size(c_, o.size);
      }
      children(node, x, y);
      break;
    case ObjectKind::SimpleAlternative:
      if (const AlternativePart* alt = o.alternative()) {
        const LayoutArea& b1 = alt->branches[0];
        const LayoutArea& b2 = alt->branches[1];
        thick(x, y, x + b2.x, y + b1.y);
        thick(x + W - 1, y, x + b2.x, y + b1.y);
        // The condition moves from the middle toward the junction of the diagonals.
        const int shift = b2.y != 0 ? nearest_int(static_cast<double>(th + 6) * (b2.x - W / 2) / b2.y) : 0;
        text(o, x + W / 2 + shift - tw / 2, y + 3);
      }
      children(node, x, y);
      break;
    case ObjectKind::MultipleAlternative:
      if (const ColumnsPart* cols = o.columns()) {
        const double slope = usable_slope(cols->slope);
        thick(x, y, x + W - 1, y + nearest_int(W / slope));
        int first_y = 0;
        if (cols->columns) {
          const int count = std::clamp<int>(cols->count, 0, kMaxColumns);
          for (int i = 0; i < count; ++i) {
            const ColumnEntry& area = (*cols->columns)[static_cast<std::size_t>(i)];
            if (i == 0) first_y = area.y;
            // Each column's side runs from the column's top up to the slanted line: at area.x =
            // 100 and slope 5 it ends at y + 20.
            thick(x + area.x, y + area.y, x + area.x, y + nearest_int(area.x / slope));
          }
        }
        int vc = 0;
        if (vcentre) {
          // The second term keeps the text's lower left corner above the slanted line. With
          // first_y = 60, slope 5, tw = 144 and th = 14 the terms are 20 and 10, so the text moves
          // down by 10. Without columns first_y is 0 and the limit below gives 0.
          vc = std::min((first_y - th - 6) / 2, first_y - nearest_int((tw + 6) / slope) - th - 6);
          vc = std::max(vc, 0);
        }
        text(o, x + W - tw - 3, y + 3 + vc);
      }
      children(node, x, y);
      break;
    case ObjectKind::Parallel:
      // Four strokes cut the corners, each 16 units along both sides.
      thick(x, y + 16, x + 16, y);
      thick(x + W - 1, y + 16, x + W - 17, y);
      thick(x, y + H - 17, x + 16, y + H - 1);
      thick(x + W - 1, y + H - 17, x + W - 17, y + H - 1);
      children(node, x, y);
      break;
    case ObjectKind::IfBranchLabel:
      // The first branch's label is aligned left and the other one right, each above its column in
      // the parent's triangle.
      if (node->previous_column == nullptr) {
        text(o, x + 3, y - th - 2);
      } else {
        text(o, x + W - tw - 4, y - th - 2);
      }
      break;
    case ObjectKind::CaseBranchLabel:
      text(o, x + 3, y - th - 2);
      break;
    default:
      note(error, kDrawBadKind);
      break;
  }
}

void Walk::sequence(TreeNode* first, int x, int y) {
  if (first == nullptr) {
    note(error, kDrawNilSequence);
    return;
  }
  const WindowOrigin origin = window_origin(c_);
  for (TreeNode* node = first; node != nullptr && !c_.output.aborted; node = node->next) {
    if (!node->object) {
      note(error, kDrawNilObject);
      return;
    }
    const bool head = is_branch_label(node->object->kind);
    // x is fixed and y does not move back up through the chain, so once an element lies right of
    // or below the window the rest can be dropped. Above the window the walk must go on, since
    // later elements may show.
    if (!head && origin.tests && (x > window_.width + origin.x || y > window_.height + origin.y)) return;
    object(node, x, y);
    // Neighbours share one border line: an element 20 high at y = 100 puts the next at 119.
    y += node->object->overall.h_s - 1;
    read_waiting_key(c_);
  }
}

}  // namespace

// Width and height include both border lines, so a frame 100 wide at x = 0 has its right side at
// 99.
void draw_outline(DrawContext& c, int x, int y, int w, int h) {
  c.lines.output_thick_line(x + w - 1, y, x + w - 1, y + h - 1, true);
  c.lines.output_thick_line(x, y, x + w - 1, y, true);
  c.lines.output_thick_line(x + w - 1, y + h - 1, x, y + h - 1, true);
  c.lines.output_thick_line(x, y + h - 1, x, y, true);
}

ErrorCode draw_object(DrawContext& context, TreeNode* node, int x, int y, const DrawWindow& window) {
  Walk walk(context, window);
  walk.object(node, x, y);
  return walk.error;
}

// Does not clear the aborted flag as output_structogram does; if it is still set, the loop draws
// nothing.
ErrorCode draw_sequence(DrawContext& context, TreeNode* first, int x, int y, const DrawWindow& window) {
  Walk walk(context, window);
  walk.sequence(first, x, y);
  return walk.error;
}

ErrorCode output_structogram(DrawContext& context, TreeNode* root, int view_width, int view_height, bool& aborted) {
  // Both flags are cleared before the root is checked, so a missing root is reported as an error
  // and not as an abort.
  context.output.aborted = false;
  aborted = false;
  if (root == nullptr || !root->object) return kDrawNilRoot;
  if (const RootPart* part = root->object->root()) {
    // Must be set before the walk, because window_origin reads the rotation for its tests. A root
    // object without a root part leaves both values as they were.
    context.output.rotated = part->turned;
    context.output.centred = part->centred;
  }
  const int at = context.output.output_mode == OutputTarget::kScreen ? 2 : 1;
  const DrawWindow window{view_width, view_height};
  Walk walk(context, window);
  walk.object(root, at, at);
  aborted = context.output.aborted;
  return walk.error;
}

}  // namespace tavo
