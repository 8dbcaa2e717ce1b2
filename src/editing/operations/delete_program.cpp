/*
 * Empties the whole program when its symbol is dropped on the wastebasket, after a question if the
 * settings ask for one. The deletion then resets what still refers to the old program: active
 * structogram, scroll offsets, program name and file name. A drop elsewhere is refused as
 * unsupported.
 */
#include "editing/operations/editing_operations.h"
#include "editing/operations/operation_support.h"
#include "editing/screen_regions.h"
#include "editing/screen_update.h"
#include "platform/cp437.h"
#include "ui/dialogs.h"
#include "ui/events/cursor_shapes.h"
#include "ui/events/mouse.h"

namespace tavo {

using namespace tavo::literals;

void delete_whole_program(EditorApp& app) {
  StructogramList& p = app.program;
  const SymbolDefaults& d = app.settings.symbol_defaults;
  ErrorCode e = delete_all_but_main(d, p);
  // Runs even when the first deletion failed; the earlier error is the one reported.
  const ErrorCode e2 = delete_structogram(d, p, p.first);
  if (e == kOk) e = e2;
  // The old active structogram may be among the deleted ones, so pointer and name both move to the
  // first; the next full redraw searches by that name.
  p.active = p.first;
  if (p.active != nullptr && p.active->object) {
    if (const SymbolName* name = p.active->object->name()) app.editor.active_name = name->str();
  }
  app.editor.scroll_x = 0;
  app.editor.scroll_y = 0;
  if (e != kOk) report_error(e);
  else mark_modified(p);
  lay_out_active(app);
  app.editor.redraw_all = true;
  p.program_name.assign("OHNE_NAME");
  // A new program: its first save must not offer the old file.
  app.editor.default_file_name = EditorState{}.default_file_name;
}

void delete_program_by_drag(EditorApp& app, EditingState&, DragButton button) {
  set_mouse_cursor(app.ui, program_drag_cursor());
  // A middle button drag is waited for as a right one.
  const int field = wait_drop(app, button == DragButton::kLeft ? DragButton::kLeft : DragButton::kRight);
  if (field == kFieldWastebasket) {
    if (!app.settings.confirm_delete ||
        delete_question(app, "|Gesamtprogramm (d.h. ALLE|Struktogramme) unwiderruflich|LÖSCHEN?"_cp437, 2,
                        "    Ja|   Nein") == 1) {
      delete_whole_program(app);
    } else {
      no_redraw(app);
    }
  } else {
    unsupported_operation(app);
  }
  set_mouse_cursor(app.ui, normal_cursor());
}

}  // namespace tavo
