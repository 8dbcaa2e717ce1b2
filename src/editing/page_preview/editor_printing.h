#pragma once
// The editor's entries into printing: the print job from the print icon,
// a drop on the print place and the stack window, and the page preview
// from F9. Each builds the job from the application's state.
#include "editing/editor_app.h"

namespace tavo {

// The print icon: (false, false); the stack window: (true, true exactly when
// a structogram is selected). Requests a full redraw afterwards.
void print_from_editor(EditorApp& app, bool without_question, bool selected_only);

// F9 in the main loop and in the stack window.
void page_preview_from_editor(EditorApp& app);

}  // namespace tavo
