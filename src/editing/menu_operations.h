#pragma once
// The operations of the main menu that other parts of the editor provide.
// Each one is a named entry the dispatch table calls, its body the call of
// that part; the settings dialogs come in through the program's
// SettingsDialogEntries (settings_dialog_entries.h).

namespace tavo {

struct EditorApp;

// Editing by dragging and the texts of objects.
void insert_by_dragging(EditorApp& app, int symbol_field, int kind);
void edit_default_texts(EditorApp& app, int symbol_field);
void drag_clipboard(EditorApp& app, int kind);
void drag_object(EditorApp& app, int kind);
void drag_list(EditorApp& app, int kind);
void drag_program(EditorApp& app, int kind);
void edit_object_text(EditorApp& app);
void text_attributes(EditorApp& app);
// Procedures and the call stack.
void open_procedure(EditorApp& app);
void return_along_call_stack(EditorApp& app);
// The structogram stack window.
void open_structogram_stack(EditorApp& app);
// Source output, printing and the page preview.
void source_output(EditorApp& app);
void print_command(EditorApp& app);
void page_preview(EditorApp& app);
// Settings dialogs and help.
void system_settings_dialog(EditorApp& app);
void printer_settings_dialog(EditorApp& app);
void help_command(EditorApp& app);

}  // namespace tavo
