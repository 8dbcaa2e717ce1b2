/*
 * Lets a mouse drag delete, cut or copy an object, or carry its text to another object.
 * drag_object() finds the object under the press, outlines it, waits for the release and acts on
 * the field where the button came up: wastebasket, clipboard or work area. A drop on the work area
 * moves no nodes; drop_on_work_area() and drop_text() only copy text. Each path past the wait ends
 * with the outline erased, an error reported if there is one, and either after_change() or
 * no_redraw().
 */
#include "editing/operations/clipboard_icon.h"
#include "editing/operations/editing_operations.h"
#include "editing/operations/operation_support.h"
#include "editing/screen_regions.h"
#include "platform/cp437.h"
#include "ui/dialogs.h"
#include "ui/events/cursor_shapes.h"
#include "ui/events/mouse.h"

namespace tavo {

using namespace tavo::literals;

namespace {

constexpr const char* kYesNo = "    Ja|   Nein";

// A drop on another object: its text is copied there, asking first when the
// target already holds a meaningful text. True when the target changed.
bool drop_text(EditorApp& app, TreeNode* source, bool source_upper, const HitResult& target, int x, int y,
               ErrorCode& error) {
  TransferMode mode = TransferMode::kReplace;
  // A target without meaningful text is replaced without asking. Otherwise answer 1 keeps
  // kReplace, 2 appends, and anything else ends the drop with error untouched.
  if (transfer_needs_question(target.node, target.upper)) {
    const int answer = question_near(app, x, y,
                                     "Es existiert bereits ein sinn-|voller Text im Zielobjekt!||Wollen Sie diesen "
                                     "Ersetzen,|Anhängen oder Abbrechen?"_cp437,
                                     2, " Ersetzen| Anhängen| ABBRUCH"_cp437);
    if (answer == 2) mode = TransferMode::kAppend;
    else if (answer != 1) return false;
  }
  error = transfer_text(source, source_upper, target.node, target.upper, mode);
  return error == kOk;
}

}  // namespace

bool ask_clipboard_overwrite(EditorApp& app, EditingState& state) {
  // With confirm_clipboard_overwrite off, a full clipboard is emptied without a question; a
  // refusal leaves its content and icon as they were.
  if (!app.editor.clipboard) return true;
  if (app.settings.confirm_clipboard_overwrite) {
    const int answer = delete_question(
        app, "|Klemmbrett ist belegt!||Wollen Sie den alten Inhalt|überschreiben?"_cp437, 2, "    Ja| ABBRUCH");
    if (answer != 1) return false;
  }
  app.editor.clipboard.reset();
  show_clipboard_icon(app, state, ClipboardFace::kEmpty);
  return true;
}

// The work-area drop shared by objects and lists: the text of `source` onto
// the object under the release point.
bool drop_on_work_area(EditorApp& app, TreeNode* source, bool source_upper, ErrorCode& error) {
  const int x = app.ui.mouse.press_x, y = app.ui.mouse.press_y;
  const HitResult target = hit_at(app, x, y);
  if (target.node == nullptr) {
    unsupported_operation(app);
    return false;
  }
  // Node and half must both match to count as the same place: in a counted loop the upper text can
  // be dropped on the lower one of the same object.
  if (target.node == source && target.upper == source_upper) return false;
  const ObjectKind tk = target.node->kind();
  if (tk == ObjectKind::Undefined || tk == ObjectKind::Parallel || source->kind() == ObjectKind::Parallel) return false;
  return drop_text(app, source, source_upper, target, x, y, error);
}

void drag_object(EditorApp& app, EditingState& state, DragButton button) {
  // The hit is kept from here on because wait_drop() overwrites press_x and press_y with the
  // release point.
  const HitResult hit = hit_at(app, app.ui.mouse.press_x, app.ui.mouse.press_y);
  TreeNode* node = hit.node;
  if (node == nullptr) {
    unsupported_operation(app);
    return;
  }
  if (node->kind() == ObjectKind::Undefined) {
    no_redraw(app);
    return;
  }
  if (is_branch_label(node->kind())) {
    drag_list(app, state, button);
    return;
  }
  const SymbolDefaults& d = app.settings.symbol_defaults;
  set_mouse_cursor(app.ui, object_drag_cursor());
  xor_object_outline(app, node, hit.upper);
  const int field = wait_drop(app, button);
  bool changed = false;
  // Repeating the XOR drawing removes the outline, so this flag makes sure of exactly one second
  // drawing: a third would bring the outline back.
  bool outline_shown = true;
  ErrorCode error = kOk;
  const bool root = node->kind() == ObjectKind::Root;
  switch (field) {
    case kFieldWastebasket:
      if (root) {
        show_hint_box("|Ein komplettes Struktogramm kann|nur über den Stapel gelöscht|werden!"_cp437);
      } else if (!app.settings.confirm_delete ||
                 delete_question(app, "||Objekt unwiderruflich LÖSCHEN?"_cp437, 2, kYesNo) == 1) {
        // Erased before the deletion, since the outline is computed from the node.
        xor_object_outline(app, node, hit.upper);
        outline_shown = false;
        error = delete_object(d, node, false);
        changed = true;
      }
      break;
    case kFieldClipboard:
      if (!ask_clipboard_overwrite(app, state)) break;
      if (root) {
        show_hint_box("|Das Wurzelobjekt kann nicht|kopiert werden!|Nur die Sohnliste ist möglich!"_cp437);
        break;
      }
      // Only the right button cuts, so only then must the outline go first; a copy leaves the node
      // in place and the outline is erased at the end.
      if (button == DragButton::kRight) {
        xor_object_outline(app, node, hit.upper);
        outline_shown = false;
      }
      error = clipboard_take_object(d, app.editor.clipboard, node, button == DragButton::kRight);
      if (app.editor.clipboard) {
        state.clipboard_face = ClipboardFace::kObject;
        refresh_clipboard(app, state);
      }
      changed = button == DragButton::kRight;
      break;
    case kFieldWorkArea:
      changed = drop_on_work_area(app, node, hit.upper, error);
      break;
    default:
      unsupported_operation(app);
      break;
  }
  report_if(error);
  if (changed) {
    if (outline_shown) xor_object_outline(app, node, hit.upper);
    after_change(app);
  } else {
    if (outline_shown) xor_object_outline(app, node, hit.upper);
    no_redraw(app);
  }
  set_mouse_cursor(app.ui, normal_cursor());
}

}  // namespace tavo
