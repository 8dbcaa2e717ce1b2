#pragma once
// How the block markers follow the edits made at the cursor.
#include "texteditor/editor_session.h"

namespace tavo {

// An edit at the cursor that changed the line by `chars` expanded characters
// and the text by `lines` lines (both signed).
void shift_markers(EditorSession& s, int chars, int lines);
// The current line was split at the cursor column: markers at or right of it
// go to the new line below, markers of later lines one line down.
void shift_markers_for_split(EditorSession& s, int column);
// The current line (`line`) was joined to the end of the previous one, which
// was `previous_length` columns long.
void shift_markers_for_join_up(EditorSession& s, int line, int previous_length);
// Markers of line `line` move right by `columns`.
void shift_markers_on_line(EditorSession& s, int line, int columns);

}  // namespace tavo
