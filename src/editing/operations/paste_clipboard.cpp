/*
 * Carries out a drag that starts at the clipboard. It waits for the drop, then either pastes at
 * the object hit, empties the clipboard over the wastebasket, or reports an unsupported operation.
 * Both ways out restore the normal cursor.
 */
#include "editing/operations/clipboard_icon.h"
#include "editing/operations/editing_operations.h"
#include "editing/operations/operation_support.h"
#include "editing/screen_regions.h"
#include "platform/cp437.h"
#include "ui/dialogs.h"
#include "ui/events/cursor_shapes.h"
#include "ui/events/mouse.h"

namespace tavo {

using namespace tavo::literals;

namespace {

// Strictly inside the field, its border excluded.
bool strictly_inside(const IconField& f, int x, int y) {
  // A field at x = 10 with width 32 accepts x from 11 to 40.
  return x > f.x && x < f.x + f.width - 1 && y > f.y && y < f.y + f.height - 1;
}

}  // namespace

void paste_clipboard(EditorApp& app, EditingState& state, DragButton button) {
  set_mouse_cursor(app.ui, button == DragButton::kMiddle ? clipboard_middle_drag_cursor() : clipboard_drag_cursor());
  wait_drop(app, button, true);
  // Read after the wait, so that these are the coordinates of the drop.
  const int x = app.ui.mouse.press_x, y = app.ui.mouse.press_y;
  const HitResult hit = hit_at(app, x, y);
  if (hit.node == nullptr) {
    if (strictly_inside(app.fields.entries[kFieldWastebasket], x, y)) {
      // Without confirm_delete the question is skipped; otherwise just the first button, "Ja",
      // empties the clipboard.
      if (!app.settings.confirm_delete ||
          delete_question(app, "||Klemmbrett LÖSCHEN?"_cp437, 2, "    Ja|   Nein") == 1) {
        app.editor.clipboard.reset();
        show_clipboard_icon(app, state, ClipboardFace::kEmpty);
      }
      no_redraw(app);
    } else {
      unsupported_operation(app);
    }
    set_mouse_cursor(app.ui, normal_cursor());
    return;
  }
  const EditOutcome out = paste_sequence(app.settings.symbol_defaults, app.editor.clipboard, hit.node, button);
  show_refusal(app, out.refusal);
  report_if(out.error);
  if (out.changed) after_change(app);
  else no_redraw(app);
  // The paste can use up the clipboard, so the icon is adjusted after it.
  if (!app.editor.clipboard) show_clipboard_icon(app, state, ClipboardFace::kEmpty);
  set_mouse_cursor(app.ui, normal_cursor());
}

}  // namespace tavo
