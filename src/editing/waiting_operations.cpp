#include "editing/waiting_operations.h"

#include "editing/editor_app.h"
#include "editing/page_preview/editor_printing.h"
#include "editing/screen_update.h"

namespace tavo {

namespace {

// An entry whose operation does not exist yet: nothing happens, nothing is redrawn.
void waiting(EditorApp& app) { app.editor.redraw_work_area = false; }

}  // namespace

// WAITING FOR the editing operations (insertion, default texts, dragging,
// object texts) and the text attributes dialog.
void insert_by_dragging(EditorApp& app, int, int) { waiting(app); }
void edit_default_texts(EditorApp& app, int) { waiting(app); }
void drag_clipboard(EditorApp& app, int) { waiting(app); }
void drag_object(EditorApp& app, int) { waiting(app); }
void drag_list(EditorApp& app, int) { waiting(app); }
void drag_program(EditorApp& app, int) { waiting(app); }
void edit_object_text(EditorApp& app) { waiting(app); }
void text_attributes(EditorApp& app) { waiting(app); }
// WAITING FOR procedures and the call stack.
void open_procedure(EditorApp& app) { waiting(app); }
void return_along_call_stack(EditorApp& app) { waiting(app); }
// WAITING FOR the structogram stack window.
void open_structogram_stack(EditorApp& app) { waiting(app); }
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
