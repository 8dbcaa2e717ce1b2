/*
 * Drops a new symbol into the structogram: once all buttons are up, insert_symbol() works on the
 * object under the release point, and a release outside the work area reaches it as a null node,
 * which it refuses.
 */
#include "editing/operations/editing_operations.h"
#include "editing/operations/operation_support.h"
#include "editing/screen_regions.h"
#include "ui/events/cursor_shapes.h"
#include "ui/events/mouse.h"

namespace tavo {

void insert_symbol_by_drag(EditorApp& app, EditingState&, ObjectKind kind, DragButton button) {
  set_mouse_cursor(app.ui, symbol_drag_cursor(static_cast<int>(kind)));
  wait_drop(app, button, true);
  const HitResult hit = hit_at(app, app.ui.mouse.press_x, app.ui.mouse.press_y);
  const EditOutcome out = insert_symbol(app.settings.symbol_defaults, hit.node, kind, button);
  show_refusal(app, out.refusal);
  report_if(out.error);
  if (out.changed) after_change(app);
  else no_redraw(app);
  set_mouse_cursor(app.ui, normal_cursor());
}

}  // namespace tavo
