/*
 * Changes the name, parameters or text of the object under the mouse press, chosen by its kind and
 * by whether its upper part was hit. edit_object_text finds the node and hands one of its text
 * lists to edit_text_with_editor, which edits the tree's own list in place. Names go through a
 * one-line prompt instead. The new layout comes last, once the texts are final.
 */
#include "editing/operations/editing_operations.h"
#include "editing/operations/operation_support.h"
#include "render/primitives/primitives.h"
#include "texteditor/edit_text.h"
#include "ui/dialogs.h"
#include "ui/events/mouse.h"

namespace tavo {

namespace {

constexpr ErrorCode kInputLineNoScreen = 1305;

// The name line: "Objektname: ", 32 characters. False when the screen could
// not be saved (reported).
void ask_object_name(EditorApp& app, TreeNode* node, int y) {
  SymbolName* name = node->object->name();
  if (name == nullptr) return;
  InputLineRequest request;
  request.x = app.metrics.work_x + 5;
  request.y = y;
  request.max = static_cast<int>(kMaxNameLength);
  request.prompt = "Objektname: ";
  request.initial = name->str();
  // Every character code except 0 may be typed.
  for (int c = 1; c < 256; ++c) request.allowed.set(static_cast<std::size_t>(c));
  InputLineResult result;
  {
    HiddenCursor hidden(app.ui);
    result = input_line(request);
  }
  if (result.screen_error) {
    report_error(kInputLineNoScreen);
    return;
  }
  if (result.aborted) return;
  // Only roots need a unique name, because structograms are found by name. The node itself is
  // excepted, so confirming the old name passes.
  if (node->kind() == ObjectKind::Root && !structogram_name_free(app.program, SymbolName(result.text).view(), node)) {
    return;
  }
  name->assign(result.text);
  // The active name has to follow the renamed root: open_procedure stores it on the call stack,
  // and the return looks the structogram up by it.
  if (node->kind() == ObjectKind::Root) app.editor.active_name = name->str();
}

}  // namespace

void edit_text_with_editor(EditorApp& app, EditingState& state, TextLineList& text) {
  if (line_count(text) == 1 && text.first->text() == "*") set_single_line(" ", text);
  HiddenCursor hidden(app.ui);
  const ScreenMetrics& m = app.metrics;
  set_view_port(app.out, 0, 0, m.screen_max_x, m.screen_max_y, true);
  // Picks the opposite palette entry so the frame stands out: background 1 gives colour 14.
  set_draw_colour(app.out, 15 - (app.settings.work_bg & 15));
  rect(app.out, 55, 16, 578, 172);
  apply_editor_settings(state.text_editor, app.settings);
  set_tab_width(state.text_editor, app.settings.editor_tab_width);
  EditorCursor cursor;
  bool restore = true;
  state.program_text_open = true;
  edit_text(app.ui, state.text_editor, text, cursor, EditorWindow{}, restore);
  state.program_text_open = false;
  set_view_port(app.out, 0, 0, m.screen_max_x, m.screen_max_y, true);
}

void edit_object_text(EditorApp& app, EditingState& state) {
  const int press_y = app.ui.mouse.press_y;
  const HitResult hit = hit_at(app, app.ui.mouse.press_x, press_y);
  TreeNode* node = hit.node;
  if (node == nullptr) {
    unsupported_operation(app);
    return;
  }
  const ObjectKind kind = node->kind();
  if (kind == ObjectKind::Parallel || kind == ObjectKind::Undefined) {
    no_redraw(app);
    return;
  }
  xor_object_outline(app, node, hit.upper);
  if (hit.upper && kind == ObjectKind::CountedLoop) {
    edit_text_with_editor(app, state, node->object->counted()->text2);
  } else if (hit.upper) {
    // An aborted or refused name does not end the operation; a root or call still goes on to its
    // parameters.
    ask_object_name(app, node, press_y);
    if (kind == ObjectKind::Root || kind == ObjectKind::ProcedureCall) {
      edit_text_with_editor(app, state, *node->object->params());
    }
  } else {
    edit_text_with_editor(app, state, node->object->text);
  }
  // XOR erases only at the same coordinates, so this comes before after_change lays the objects
  // out again.
  xor_object_outline(app, node, hit.upper);
  after_change(app);
}

}  // namespace tavo
