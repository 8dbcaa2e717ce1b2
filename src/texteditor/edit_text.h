#pragma once
// The built-in text editor: WordStar keys over a TextLineList, edited in
// place in a window of the graphics screen.
//
//   TextEditorState editor;                 // kept for the whole run
//   apply_editor_settings(editor, settings);
//   EditorCursor cursor;                    // column 1, row 1, line 1
//   bool restore = true;                    // ask for a restore copy
//   edit_text(ui, editor, text, cursor, EditorWindow{}, restore);
//   // restore is now true when the user left with Esc
#include "model/text_lines.h"
#include "texteditor/editor_session.h"
#include "texteditor/editor_state.h"
#include "texteditor/screen_host.h"
#include "ui/ui_context.h"

namespace tavo {

// Edits `text` until ^K D, Alt-F4, a mouse click or Esc. The cursor values
// are clamped to the text on entry and say where the editor was left on
// return. `restore_copy` asks for a copy of the text taken on entry (F10,
// and Esc with "Ja" bring it back); on return it is true when the editor was
// left with Esc. The editor sets the view port to the window and puts the
// previous one back at the end; the caller draws the frame around it.
void edit_text(Ui& ui, TextEditorState& state, TextLineList& text, EditorCursor& cursor, const EditorWindow& window,
               bool& restore_copy);

// The text of the open editor as if it had been left with saving (the line
// being edited stored into its list); true when it differs from the text
// the call began with, or when that is not known. False when no editor is open.
bool settle_open_text(TextEditorState& state);

// The same loop over any host (the commands without a screen).
void run_editor(EditorSession& s, EditorHost& host);

}  // namespace tavo
