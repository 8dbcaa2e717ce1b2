#pragma once
// What the editing operations keep between events besides the editor state:
// the call stack, the text editor's switches and what the clipboard shows.
#include "editing/procedures/call_stack.h"
#include "texteditor/editor_state.h"

namespace tavo {

// The clipboard icon's three faces.
enum class ClipboardFace { kEmpty, kObject, kList };

struct EditingState {
  CallStack call_stack;
  TextEditorState text_editor;  // insert mode and auto-indent outlive each call
  ClipboardFace clipboard_face = ClipboardFace::kEmpty;
  // The text editor is open on a text of the program (not on a report).
  bool program_text_open = false;
};

}  // namespace tavo
