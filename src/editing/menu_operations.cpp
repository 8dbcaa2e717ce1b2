#include "editing/menu_operations.h"

#include "editing/editor_app.h"
#include "editing/editor_help.h"
#include "editing/settings_dialog_entries.h"
#include "editing/source_output.h"
#include "editing/operations/editing_operations.h"
#include "editing/procedures/procedures.h"
#include "editing/stack_window/editor_services.h"
#include "editing/page_preview/editor_printing.h"
#include "editing/screen_update.h"

namespace tavo {

// The editing operations and the text attributes dialog.
void insert_by_dragging(EditorApp& app, int field, int kind) {
  insert_symbol_by_drag(app, app.editing, symbol_field_kind(field), button_of_kind(kind));
}
void edit_default_texts(EditorApp& app, int field) { edit_default_texts(app, app.editing, field); }
void drag_clipboard(EditorApp& app, int kind) { paste_clipboard(app, app.editing, button_of_kind(kind)); }
void drag_object(EditorApp& app, int kind) { drag_object(app, app.editing, button_of_kind(kind)); }
void drag_list(EditorApp& app, int kind) { drag_list(app, app.editing, button_of_kind(kind)); }
void drag_program(EditorApp& app, int kind) { delete_program_by_drag(app, app.editing, button_of_kind(kind)); }
void edit_object_text(EditorApp& app) { edit_object_text(app, app.editing); }
void text_attributes(EditorApp& app) { open_text_attributes(app); }
// Procedures and the call stack.
void open_procedure(EditorApp& app) { open_procedure(app, app.editing, editor_stack_services(app)); }
void return_along_call_stack(EditorApp& app) { return_from_procedure(app, app.editing); }
// The structogram stack window.
void open_structogram_stack(EditorApp& app) { open_stack_window(app, app.editing, editor_stack_services(app)); }
// Source output.
// The command reports its own errors.
void source_output(EditorApp& app) { (void)source_output_command(app, false); }
// The print job and the page preview.
void print_command(EditorApp& app) { print_from_editor(app, false, false); }
void page_preview(EditorApp& app) { page_preview_from_editor(app); }
// The settings dialogs and the help viewer.
void system_settings_dialog(EditorApp& app) { open_system_settings(app); }
void printer_settings_dialog(EditorApp& app) { open_printer_settings(app, true); }
void help_command(EditorApp& app) { show_help_index(app); }

}  // namespace tavo
