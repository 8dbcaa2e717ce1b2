/*
 * Gives the drag and click operations their shared steps. hit_at() turns a screen point into an
 * object, wait_drop() blocks until the release, and an operation then ends with after_change() or,
 * if nothing changed, no_redraw(); the refusal hints call no_redraw() themselves. Message boxes
 * are placed through message_box_at(), which puts the old position back. Outlines are drawn by
 * XorPen in XOR mode, so an identical second call erases them, provided layout and scroll position
 * have not changed in between.
 */
#include "editing/operations/operation_support.h"

#include <algorithm>

#include "editing/screen_regions.h"
#include "editing/screen_update.h"
#include "platform/cp437.h"
#include "ui/dialogs.h"
#include "ui/events/mouse.h"
#include "ui/events/waits.h"

namespace tavo {

using namespace tavo::literals;

WorkView work_view(const EditorApp& app) {
  return WorkView{app.metrics.work_x, app.metrics.work_y, app.editor.scroll_x, app.editor.scroll_y};
}

bool in_work_area(const EditorApp& app, int x, int y) {
  return point_in_field(app.fields.entries[kFieldWorkArea], x, y);
}

HitResult hit_at(EditorApp& app, int x, int y) {
  // A null active structogram also yields the empty hit, so callers need only test node.
  if (!in_work_area(app, x, y) || app.program.active == nullptr) return {};
  LayoutContext context = app.layout_context();
  return hit_test(context, app.program.active, x, y, work_view(app));
}

int wait_drop(EditorApp& app, DragButton button, bool all) {
  for (;;) {
    int field = 0;
    if (all) field = wait_all_released(app.ui, app.fields);
    else if (button == DragButton::kLeft) field = wait_left_released(app.ui, app.fields);
    else field = wait_right_released(app.ui, app.fields);
    // A negative value is no field, so the wait starts again.
    if (field >= 0) return field;
  }
}

void no_redraw(EditorApp& app) { app.editor.redraw_work_area = false; }

void after_change(EditorApp& app) {
  // redraw_work_area is left alone here; only no_redraw() clears it.
  lay_out_active(app);
  mark_modified(app.program);
}

void report_if(ErrorCode e) {
  if (e != kOk) report_error(e);
}

void unsupported_operation(EditorApp& app) {
  unsupported_hint("Diese Operation wird leider");
  no_redraw(app);
}

void show_refusal(EditorApp& app, Refusal refusal) {
  switch (refusal) {
    case Refusal::kNone: return;
    case Refusal::kNoObject: unsupported_operation(app); return;
    case Refusal::kRootTarget:
      unsupported_hint("Einfügen auf das Wurzelobjekt"_cp437);
      no_redraw(app);
      return;
    case Refusal::kNotAColumnOwner:
      show_operator_error("****** Bedienungsfehler ******", "|Eine Liste ist nur bei CASE- und",
                          "PARALLEL-Konstrukt einfügbar."_cp437);
      no_redraw(app);
      return;
    case Refusal::kTooDeep:
      show_hint_box("||Mehr als 255 Verschachtelungs-|ebenen sind nicht möglich!"_cp437);
      no_redraw(app);
      return;
  }
}

bool structogram_name_free(const StructogramList& program, std::string_view name, const TreeNode* except) {
  if (!name_taken(program, name, except)) return true;
  show_error_box("|Ein Struktogramm dieses|Namens existiert schon!|Jeder Name kann nur einmal|vergeben werden.");
  return false;
}

int message_box_at(EditorApp& app, int x, int y, int kind, std::string_view text, int default_button,
                   std::string_view buttons) {
  // The box position is state shared through app.ui.box; without the restore, later boxes could
  // open here too.
  set_box_position(app.ui.box, x, y);
  const int answer = message_box(kind, text, default_button, buttons);
  restore_box_position(app.ui.box);
  return answer;
}

int delete_question(EditorApp& app, std::string_view text, int default_button, std::string_view buttons) {
  const ScreenMetrics& m = app.metrics;
  return message_box_at(app, m.work_x + 20, m.work_y + m.work_h - 120, 2, text, default_button, buttons);
}

int question_near(EditorApp& app, int x, int y, std::string_view text, int default_button, std::string_view buttons) {
  const ScreenMetrics& m = app.metrics;
  // The left limit is applied first and the right one last. With work_x 0 and work_w 640, x = 50
  // gives max(0, -110) = 0, and x = 600 gives min(440, 300) = 300. In an area narrower than 340
  // the right limit wins and bx falls below work_x.
  const int bx = std::min(std::max(m.work_x, x - 160), m.work_x + m.work_w - 340);
  const int by = std::min(std::max(m.work_y, y - 110), m.work_y + m.work_h - 120);
  return message_box_at(app, bx, by, 2, text, default_button, buttons);
}

namespace {

// XOR lines 3 pixels wide in colour 15, clipped to the work area; points in
// structogram coordinates.
class XorPen {
 public:
  explicit XorPen(EditorApp& app) : app_(app), hidden_(app.ui) {
    const ScreenMetrics& m = app.metrics;
    Graphics& g = *app.out.platform;
    // Read before set_line_style() changes it, so that the destructor can put it back.
    saved_line_ = get_line_settings(g);
    set_view_port(app.out, m.work_x, m.work_y, m.work_x + m.work_w - 1, m.work_y + m.work_h - 1, true);
    set_write_mode(g, kXorPut);
    set_line_style(g, kSolidLn, 0xFFFF, kThickWidth);
    set_draw_colour(app.out, 15);
    // Scroll position 1 means no shift: at scroll_x = 5 the structogram's x = 10 is drawn at 10 -
    // 4 = 6 in the view port.
    dx_ = 1 - app.editor.scroll_x;
    dy_ = 1 - app.editor.scroll_y;
  }
  // Members are destroyed after this body, so copy mode and the full view port are back before
  // hidden_ ends.
  ~XorPen() {
    Graphics& g = *app_.out.platform;
    set_write_mode(g, kCopyPut);
    set_line_style(g, saved_line_.style, saved_line_.pattern, saved_line_.thickness);
    const ScreenMetrics& m = app_.metrics;
    set_view_port(app_.out, 0, 0, m.screen_max_x, m.screen_max_y, true);
  }
  XorPen(const XorPen&) = delete;
  XorPen& operator=(const XorPen&) = delete;

  void polygon(const std::vector<Point>& points) {
    for (std::size_t i = 0; i < points.size(); ++i) {
      const Point& a = points[i];
      // The modulo joins the last point to the first; an empty list draws nothing.
      const Point& b = points[(i + 1) % points.size()];
      line(app_.out, a.x + dx_, a.y + dy_, b.x + dx_, b.y + dy_);
    }
  }

 private:
  EditorApp& app_;
  HiddenCursor hidden_;
  LineSettings saved_line_;
  int dx_ = 0;
  int dy_ = 0;
};

}  // namespace

void xor_object_outline(EditorApp& app, const TreeNode* node, bool upper) {
  if (node == nullptr || !node->object || app.out.platform == nullptr) return;
  LayoutContext context = app.layout_context();
  const OutlineRect r = object_outline(context, node, upper);
  const Point p = object_position(node);
  const int x = p.x + r.x, y = p.y + r.y;
  XorPen pen(app);
  // The far corners lie at x + w - 1 because w counts pixels: x = 10 and w = 5 cover 10 to 14.
  pen.polygon({{x, y}, {x + r.w - 1, y}, {x + r.w - 1, y + r.h - 1}, {x, y + r.h - 1}});
}

void xor_list_outline(EditorApp& app, const TreeNode* first) {
  if (first == nullptr || !first->object || app.out.platform == nullptr) return;
  XorPen pen(app);
  pen.polygon(list_outline(first));
}

}  // namespace tavo
