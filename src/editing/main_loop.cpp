/*
 * Runs the editor one event at a time: it first draws what the previous event asked for, then
 * waits and dispatches the next. Operations talk to the drawing step through flags and the active
 * name in the editor state, not by return values. The loop ends when an operation sets the end
 * request.
 */
#include "editing/main_loop.h"

#include "editing/dispatch.h"
#include "editing/editor_app.h"
#include "editing/history/history_commands.h"
#include "editing/keyboard_command.h"
#include "editing/screen_update.h"
#include "model/structogram_list.h"
#include "ui/dialogs.h"
#include "ui/events/mouse.h"
#include "ui/events/waits.h"

namespace tavo {

namespace {

constexpr ErrorCode kActiveStructogramLost = 1301;

}  // namespace

void redraw_requested(EditorApp& app) {
  EditorState& e = app.editor;
  Ui& ui = app.ui;
  if (ui.box.box_not_restored || ui.selector.selector_not_restored) {
    // A dialog could not put back what it covered.
    e.redraw_work_area = true;
    ui.box.box_not_restored = false;
    ui.selector.selector_not_restored = false;
  }
  // The hints ask for no redraw through the dispatch already.
  dialogs().skip_redraw = false;
  ui.box.no_redraw_request = false;
  bool drawn = false;
  if (e.redraw_all) {
    // The name decides, not the active pointer: an operation that switches structograms must keep
    // active_name in step, or nothing is drawn and the error is noted for the caller to report.
    if (TreeNode* root = find_structogram(app.program, e.active_name)) {
      app.program.active = root;
      draw_program_name(app);
      redraw_work_area(app);
      drawn = true;
    } else {
      e.pending_error = kActiveStructogramLost;
    }
  } else if (e.redraw_work_area) {
    redraw_work_area(app);
    drawn = true;
  }
  if (app.settings.show_hints && drawn) {
    HiddenCursor hidden(ui);
    WindowCanvas w = app.canvas();
    draw_mouse_button_picture(w, !app.display.colour_display);
  }
}

void main_loop_iteration(EditorApp& app) {
  EditorState& e = app.editor;
  Ui& ui = app.ui;
  e.pending_error = kOk;
  mouse_hide(ui);
  redraw_requested(app);
  if (e.pending_error != kOk) report_error(e.pending_error);
  // The default for the coming event is a redraw of the work area; an operation that needs none
  // clears the flag, as keyboard_command does for unknown keys.
  e.redraw_work_area = true;
  e.redraw_all = false;
  mouse_show(ui);
  ButtonPlace place;
  if (button_of_field(app.metrics, e.last_field, place)) {
    HiddenCursor hidden(ui);
    WindowCanvas w = app.canvas();
    draw_button(w, place, false);
  }
  if (take_close_request(app)) return;
  const FieldEvent event = wait_event(ui, app.fields, kNoTimeLimit);
  // Asked again because the close may arrive during the wait; the event that ended the wait is
  // then dropped, not dispatched.
  if (take_close_request(app)) return;
  e.last_field = event.code;
  e.last_kind = event.kind;
  dispatch(app, event.code, event.kind);
  note_changes(app);
}

void main_loop(EditorApp& app) {
  while (!app.editor.end_requested) main_loop_iteration(app);
}

}  // namespace tavo
