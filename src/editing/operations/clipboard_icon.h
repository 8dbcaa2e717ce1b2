#pragma once
// The clipboard icon of field 12 in its three faces: empty, holding an
// object, holding a list.
#include "editing/editor_app.h"
#include "editing/operations/editing_state.h"
#include "render/window/icon_canvas.h"

namespace tavo {

// The icon picture of a face (the empty one is the icon set's clipboard).
IconImage clipboard_icon(ClipboardFace face);

// The face that fits what the clipboard holds now (empty when it holds
// nothing, whatever `state` says).
ClipboardFace clipboard_face(const EditorApp& app, const EditingState& state);

// Draws the icon of `face` at field 12 (cursor hidden meanwhile) and keeps
// the face in `state`.
void show_clipboard_icon(EditorApp& app, EditingState& state, ClipboardFace face);
// The icon as the clipboard's content says, and the free-memory status.
void refresh_clipboard(EditorApp& app, EditingState& state);

}  // namespace tavo
