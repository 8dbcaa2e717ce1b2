#include "editing/history/history_commands.h"

#include "editing/operations/clipboard_icon.h"
#include "platform/cp437.h"
#include "ui/dialogs.h"

namespace tavo {

namespace {

using namespace tavo::literals;

void resync(EditorApp& app) {
  app.history.seen_changes = app.program.modified.count();
  app.history.seen_modified = app.program.modified;
}

// Puts back `target`; the clipboard too when `with_clipboard`. Nothing
// changes when the program cannot be read back.
bool go_to(EditorApp& app, const HistoryState& target, bool with_clipboard) {
  const ClipboardSnapshot clipboard_before = capture_clipboard(app);
  if (with_clipboard && restore_clipboard(app, target.clipboard) != kOk) return false;
  if (restore_program(app, app.history.present().program, target.program) != kOk) {
    // The step failed already: its error is the one that counts.
    if (with_clipboard) (void)restore_clipboard(app, clipboard_before);
    return false;
  }
  restore_view(app, target.view);
  if (with_clipboard) refresh_clipboard(app, app.editing);
  return true;
}

}  // namespace

void reset_history(EditorApp& app) {
  HistoryState present;
  present.program = capture_program(app, nullptr);
  present.view = capture_view(app);
  present.clipboard = capture_clipboard(app);
  app.history.reset(std::move(present), !app.program.modified);
  resync(app);
}

void note_changes(EditorApp& app) {
  UndoHistory& h = app.history;
  if (h.empty()) {
    reset_history(app);
    return;
  }
  const bool changed = app.program.modified.count() != h.seen_changes;
  const bool saved = h.seen_modified && !app.program.modified;
  ClipboardSnapshot clipboard = capture_clipboard(app);
  if (changed) {
    HistoryState next;
    next.program = capture_program(app, &h.present().program);
    if (next.program.same_as(h.present().program)) {
      h.update_present(capture_view(app), std::move(clipboard));
    } else {
      next.view = capture_view(app);
      next.clipboard_changed = !(clipboard == h.present().clipboard);
      next.clipboard = std::move(clipboard);
      h.push(std::move(next));
    }
    // The mark follows the bytes: a change that leads back to what the file
    // holds (or leaves the program as it was) is none.
    if (!saved && app.program.modified && h.at_saved()) app.program.modified = false;
  } else {
    h.update_present(capture_view(app), std::move(clipboard));
  }
  if (saved || (!app.program.modified && changed)) h.mark_saved();
  resync(app);
}

namespace {

// One step back or forward, or the hint that there is none.
void move_in_history(EditorApp& app, bool back) {
  UndoHistory& h = app.history;
  // A change not yet recorded becomes a step first; otherwise the restore would overwrite it for
  // good.
  note_changes(app);
  if (back ? !h.can_undo() : !h.can_redo()) {
    show_hint_box(back ? "|Nichts rückgängig zu machen"_cp437 : "|Nichts zu wiederholen"_cp437);
    app.editor.redraw_work_area = false;
    return;
  }
  // The clipboard goes back only with the step that changed it.
  const HistoryState& target = back ? h.before() : h.after();
  // The flag belongs to the later of the two states. If step B changed the clipboard, undo from B
  // reads B's flag as the present, and redo from A reads the same flag from its target.
  const bool with_clipboard = back ? h.present().clipboard_changed : target.clipboard_changed;
  if (!go_to(app, target, with_clipboard)) return;
  if (back) h.step_back();
  else h.step_forward();
  app.program.modified = !h.at_saved();
  resync(app);
}

}  // namespace

void undo_command(EditorApp& app) { move_in_history(app, true); }
void redo_command(EditorApp& app) { move_in_history(app, false); }

}  // namespace tavo
