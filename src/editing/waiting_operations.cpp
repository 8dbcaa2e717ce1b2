#include "editing/waiting_operations.h"

#include "editing/editor_app.h"
#include "editing/operations/editing_operations.h"
#include "editing/procedures/procedures.h"
#include "editing/stack_window/editor_services.h"
#include "editing/page_preview/editor_printing.h"
#include "editing/screen_update.h"

namespace tavo {

namespace {

// An entry whose operation does not exist yet: nothing happens, nothing is redrawn.
void waiting(EditorApp& app) { app.editor.redraw_work_area = false; }

}  // namespace

// The editing operations; the text attributes dialog is still waiting.
void insert_by_dragging(EditorApp& app, int field, int kind) {
  insert_symbol_by_drag(app, app.editing, symbol_field_kind(field), button_of_kind(kind));
}
void edit_default_texts(EditorApp& app, int field) { edit_default_texts(app, app.editing, field); }
void drag_clipboard(EditorApp& app, int kind) { paste_clipboard(app, app.editing, button_of_kind(kind)); }
void drag_object(EditorApp& app, int kind) { drag_object(app, app.editing, button_of_kind(kind)); }
void drag_list(EditorApp& app, int kind) { drag_list(app, app.editing, button_of_kind(kind)); }
void drag_program(EditorApp& app, int kind) { delete_program_by_drag(app, app.editing, button_of_kind(kind)); }
void edit_object_text(EditorApp& app) { edit_object_text(app, app.editing); }
void text_attributes(EditorApp& app) { waiting(app); }
// Procedures and the call stack.
void open_procedure(EditorApp& app) { open_procedure(app, app.editing, editor_stack_services(app)); }
void return_along_call_stack(EditorApp& app) { return_from_procedure(app, app.editing); }
// The structogram stack window.
void open_structogram_stack(EditorApp& app) { open_stack_window(app, app.editing, editor_stack_services(app)); }
// WAITING FOR source output: source_command of the source output exists,
// but its output interface is also named tavo::LineSink, which clashes
// with the vector fonts' LineSink in this program; it is wired once that
// name is its own.
void source_output(EditorApp& app) { waiting(app); }
// The print job and the page preview.
void print_command(EditorApp& app) { print_from_editor(app, false, false); }
void page_preview(EditorApp& app) { page_preview_from_editor(app); }
// WAITING FOR the settings dialogs and the help viewer.
void system_settings_dialog(EditorApp& app) { waiting(app); }
void printer_settings_dialog(EditorApp& app) {
  waiting(app);
  // After the dialog the active structogram is laid out again.
  lay_out_active(app);
}
void help_command(EditorApp& app) { waiting(app); }

}  // namespace tavo
