#pragma once
// Undo and redo in the main screen (Ctrl+Z, Ctrl+Y), and the recorder that
// turns every change of the program into a step.
#include "editing/editor_app.h"

namespace tavo {

// The program as it is now becomes the only state (start, load as new).
void reset_history(EditorApp& app);
// After each event: a change of the program since the last look becomes a
// step; otherwise the present state takes the view and the clipboard.
void note_changes(EditorApp& app);

void undo_command(EditorApp& app);
void redo_command(EditorApp& app);

}  // namespace tavo
