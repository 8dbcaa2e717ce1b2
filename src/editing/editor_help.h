#pragma once
// The help viewer as the editor opens it: the topic index of the help icon
// and F1, and the topics the text editor shows on its F1.
#include "texteditor/editor_state.h"
#include "ui/help/work_area.h"

namespace tavo {

struct EditorApp;

// The work area in screen coordinates, where dialogs and the help draw.
WorkArea dialog_work_area(const EditorApp& app);

// The topic index; when it drew nothing (no help file, only the error box)
// the main loop skips its redraw.
void show_help_index(EditorApp& app);

// Makes F1 of the text editor `state` show its help topic from the program
// directory's help file.
void install_editor_help(EditorApp& app, TextEditorState& state);

}  // namespace tavo
