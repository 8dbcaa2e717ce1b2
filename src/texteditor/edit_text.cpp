/*
 * Runs an editing session on a text list in a screen window. edit_text sets up session and host,
 * run_editor carries out commands until the session is finished, and settle_open_text lets other
 * code store the unfinished line meanwhile.
 */
#include "texteditor/edit_text.h"

#include "texteditor/editor_commands.h"
#include "ui/events/mouse.h"

namespace tavo {

void run_editor(EditorSession& s, EditorHost& host) {
  while (!s.finished) run_editor_command(s, host, host.read_key(s));
  // What the last command left to draw (the status line after ^K D), for
  // callers that keep the editor's screen a while longer.
  host.refresh(s);
  store_current_line(s);
}

void edit_text(Ui& ui, TextEditorState& state, TextLineList& text, EditorCursor& cursor, const EditorWindow& window,
               bool& restore_copy) {
  const ViewPortSettings previous = ui.out.view;
  state.markers = BlockMarkers{};
  EditorSession s(state, text);
  if (!open_session(s, cursor, window.columns, window.rows, window.status_line)) {
    restore_copy = false;
    return;
  }
  if (restore_copy) s.has_restore_copy = duplicate_lines(text, s.restore_copy) && !s.restore_copy.empty();
  ScreenEditorHost host(ui, window);
  host.set_window_view_port();
  int dx = 0, dy = 0;
  take_mouse_motion(ui, dx, dy);  // motion from before the editor does not count
  // Points to a local object, so it must be cleared again before this function returns.
  state.open_session = &s;
  run_editor(s, host);
  state.open_session = nullptr;
  // Leaving with Esc brings the old text back only if a copy exists; the cursor then returns to
  // its start values.
  if (s.abandoned && s.has_restore_copy) text = std::move(s.restore_copy);
  cursor = s.cursor;
  if (s.abandoned && s.has_restore_copy) cursor = EditorCursor{};
  restore_copy = s.abandoned;
  set_view_port(ui.out, previous.x1, previous.y1, previous.x2, previous.y2, previous.clip);
}

bool settle_open_text(TextEditorState& state) {
  EditorSession* s = state.open_session;
  if (s == nullptr) return false;
  store_current_line(*s);
  if (!s->has_restore_copy) return true;
  const TextLine* now = s->text.first;
  const TextLine* before = s->restore_copy.first;
  for (; now != nullptr && before != nullptr; now = now->next, before = before->next) {
    if (now->text() != before->text()) return true;
  }
  // Both pointers are null only if the lists are equally long; a leftover line counts as a change.
  return now != before;
}

}  // namespace tavo
