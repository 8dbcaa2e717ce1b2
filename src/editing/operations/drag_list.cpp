/*
 * Drags the list around the object that was pressed to the wastebasket, the clipboard or another
 * place in the work area. An outline marks the list during the drag, and the field where the
 * button is released decides what happens. At the end a change leads to after_change, while a
 * refused, cancelled or merely copying drag asks for no redraw.
 */
#include "editing/operations/clipboard_icon.h"
#include "editing/operations/editing_operations.h"
#include "editing/operations/operation_support.h"
#include "editing/screen_regions.h"
#include "platform/cp437.h"
#include "ui/dialogs.h"
#include "ui/events/cursor_shapes.h"
#include "ui/events/mouse.h"
#include "ui/events/waits.h"

namespace tavo {

using namespace tavo::literals;

void drag_list(EditorApp& app, EditingState& state, DragButton button) {
  set_mouse_cursor(app.ui, list_drag_cursor());
  // The place of the press counts, not where the pointer is by now.
  const HitResult hit = hit_at(app, app.ui.mouse.press_x, app.ui.mouse.press_y);
  if (hit.node == nullptr) {
    unsupported_operation(app);
    set_mouse_cursor(app.ui, normal_cursor());
    return;
  }
  if (hit.node->kind() == ObjectKind::Root) {
    show_hint_box("||Mit dem Wurzelobjekt sind keine|Listenoperationen möglich!"_cp437);
    set_mouse_cursor(app.ui, normal_cursor());
    wait_all_released(app.ui, app.fields);
    no_redraw(app);
    return;
  }
  const SymbolDefaults& d = app.settings.symbol_defaults;
  const ListPick list = list_of(hit.node);
  xor_list_outline(app, list.first);
  const int field = wait_drop(app, button, true);
  bool changed = false;
  bool outline_shown = true;
  ErrorCode error = kOk;
  auto remove_outline = [&] {
    // Drawing the outline a second time removes it, so the flag makes sure that this happens just
    // once.
    if (outline_shown) xor_list_outline(app, list.first);
    outline_shown = false;
  };
  switch (field) {
    case kFieldWastebasket:
      if (!app.settings.confirm_delete ||
          delete_question(app,
                          list.column ? "||Spalte unwiderruflich LÖSCHEN?"_cp437 : "||Liste unwiderruflich LÖSCHEN?"_cp437,
                          2, "    Ja|   Nein") == 1) {
        // The outline is found through list.first, so it has to go before the list is deleted.
        remove_outline();
        error = delete_list(d, list);
        changed = true;
      }
      break;
    case kFieldClipboard: {
      if (!ask_clipboard_overwrite(app, state)) break;
      // The left button copies (1), the right one moves (2), and the middle one asks; any other
      // answer leaves everything as it is.
      int way = button == DragButton::kRight ? 2 : 1;
      if (button == DragButton::kMiddle) {
        way = delete_question(app, "||Liste auf Klemmbrett...", 0, " kopieren| ablegen | ABBRUCH");
      }
      if (way != 1 && way != 2) break;
      // Moving takes the list out of the structogram, so the outline goes first; for a copy it can
      // stay until the end.
      if (way == 2) remove_outline();
      error = clipboard_take_list(d, app.editor.clipboard, list, way == 2);
      if (app.editor.clipboard) {
        // The face is set before the refresh, which would otherwise draw the one remembered from
        // the earlier content.
        state.clipboard_face = ClipboardFace::kList;
        refresh_clipboard(app, state);
      }
      // A copy leaves the structogram as it was, so only a move counts as a change.
      changed = way == 2;
      break;
    }
    case kFieldWorkArea:
      changed = drop_on_work_area(app, list.first, false, error);
      break;
    default:
      unsupported_operation(app);
      break;
  }
  report_if(error);
  remove_outline();
  if (changed) after_change(app);
  else no_redraw(app);
  set_mouse_cursor(app.ui, normal_cursor());
}

}  // namespace tavo
