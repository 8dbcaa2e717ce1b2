/*
 * Opens the structogram that a procedure call names and finds the way back to the caller.
 * open_procedure pushes the caller's name and scroll offsets before it changes the active
 * structogram, then shows the target, creates it, or lets the user choose another one for the
 * call. return_from_procedure pops that entry and restores the view. The depth in the editor state
 * and the entries in the call stack belong together, so a path that opens nothing has to take its
 * entry back.
 */
#include "editing/procedures/procedures.h"

#include <vector>

#include "editing/operations/operation_support.h"
#include "editing/screen_update.h"
#include "model/model_errors.h"
#include "platform/cp437.h"
#include "render/window/editor_window.h"
#include "ui/dialogs.h"
#include "ui/events/mouse.h"

namespace tavo {

using namespace tavo::literals;

namespace {

constexpr int kTopLeftCorner = 29;

// Empty when the root has no object or its object carries no name.
std::string root_name(const TreeNode* root) {
  const SymbolName* n = root->object ? root->object->name() : nullptr;
  return n != nullptr ? n->str() : std::string();
}

// The structogram becomes active at its top left corner; the corner button
// is shown pressed, and the main loop raises it again.
void show_from_top_left(EditorApp& app, TreeNode* root) {
  app.program.active = root;
  app.editor.active_name = root_name(root);
  app.editor.scroll_x = 0;
  app.editor.scroll_y = 0;
  ButtonPlace place;
  // Without a platform there is no screen to draw on, but the editor state is still updated.
  if (app.out.platform != nullptr && button_of_field(app.metrics, kTopLeftCorner, place)) {
    HiddenCursor hidden(app.ui);
    WindowCanvas w = app.canvas();
    draw_button(w, place, true);
  }
  app.editor.last_field = kTopLeftCorner;
  app.editor.redraw_all = true;
}

void show_status(EditorApp& app) {
  if (app.out.platform == nullptr) return;
  HiddenCursor hidden(app.ui);
  WindowCanvas w = app.canvas();
  const WindowStatus status = window_status(app);
  show_dimensions(w, status.dimensions);
  show_hierarchy(w, status.hierarchy);
}

// Without recursion: a structogram may nest deeper than the stack allows.
bool holds_node(const TreeNode* root, const TreeNode* wanted) {
  std::vector<const TreeNode*> pending{root};
  while (!pending.empty()) {
    const TreeNode* n = pending.back();
    pending.pop_back();
    if (n == wanted) return true;
    for (const TreeNode* h = n->first_column; h != nullptr; h = h->next_column) {
      // Walks each column from its head. The root's own next is not followed, because it leads to
      // the next structogram of the program.
      for (const TreeNode* c = h; c != nullptr; c = c->next) pending.push_back(c);
    }
  }
  return false;
}

// Whether `call` is still part of the program (the stack window may have
// deleted the structogram that held it).
bool still_in_program(const StructogramList& program, const TreeNode* call) {
  // The call is only compared by address and not read, because its node may already be gone.
  for (const TreeNode* r = program.first; r != nullptr; r = r->next) {
    if (holds_node(r, call)) return true;
  }
  return false;
}

// The new structogram for a call: its name, the call's text and parameters.
[[nodiscard]] ErrorCode create_called(EditorApp& app, TreeNode* call, const std::string& name) {
  TreeNode* made = nullptr;
  ErrorCode e = append_structogram(app.settings.symbol_defaults, app.program, name, made);
  // Success without a node is also treated as a failure, so the code below can rely on made.
  if (e != kOk || made == nullptr) return e != kOk ? e : kErrCreateObject;
  TextLineList text, params;
  // Both copies exist before either is moved into the new root; if one fails, the structogram just
  // appended is removed again.
  if (!duplicate_lines(call->object->text, text) || !duplicate_lines(*call->object->params(), params)) {
    // Undoing a step that failed: its error is the one that counts.
    (void)delete_structogram(app.settings.symbol_defaults, app.program, made);
    return kErrTextNotAllocated;
  }
  made->object->text = std::move(text);
  *made->object->params() = std::move(params);
  // Activation comes before the layout, which works on the active structogram.
  show_from_top_left(app, made);
  lay_out_active(app);
  mark_modified(app.program);
  return kOk;
}

// The call takes the name, text and parameters of the structogram chosen.
void bind_call(EditorApp& app, TreeNode* call, const TreeNode* chosen) {
  // Copies first, changes afterwards: when memory runs out the call keeps its old name, text and
  // parameters.
  TextLineList text, params;
  if (!duplicate_lines(chosen->object->text, text) || !duplicate_lines(*chosen->object->params(), params)) {
    report_error(kErrTextNotAllocated);
    return;
  }
  call->object->name()->assign(root_name(chosen));
  call->object->text = std::move(text);
  *call->object->params() = std::move(params);
  mark_modified(app.program);
}

}  // namespace

void open_procedure(EditorApp& app, EditingState& state, const StackWindowServices& services) {
  EditorState& e = app.editor;
  // The early exits below leave the work area as it is; the flag is set again at the end.
  e.redraw_work_area = false;
  const int press_x = app.ui.mouse.press_x, press_y = app.ui.mouse.press_y;
  const HitResult hit = hit_at(app, press_x, press_y);
  TreeNode* call = hit.node;
  if (call == nullptr) return;
  if (call->kind() != ObjectKind::ProcedureCall) {
    show_hint_box("|Nur Prozeduren lassen sich über|Doppelklick öffnen."_cp437);
    return;
  }
  // Checked before the push, which would not store anything on a full stack. At depth 31 the last
  // entry still fits and the depth becomes 32; the next call is refused here.
  if (call_stack_full(e.call_depth)) {
    show_error_box("|Der Stack für Aufrufe ist|überfüllt!|Bitte leeren Sie ihn vor|weiterer Arbeit."_cp437);
    return;
  }
  const std::string target = call->object->name()->str();
  CallStackEntry entry;
  // Has to be saved now, because show_from_top_left replaces the name and sets both offsets to 0.
  entry.name.assign(e.active_name);
  entry.saved_scroll_x = static_cast<std::int16_t>(e.scroll_x);
  entry.saved_scroll_y = static_cast<std::int16_t>(e.scroll_y);
  e.call_depth = push_call(state.call_stack, e.call_depth, entry);

  if (TreeNode* found = find_structogram(app.program, target)) {
    show_from_top_left(app, found);
    lay_out_active(app);
  } else {
    if (app.settings.hint_sound) dialogs().request_sound(BoxSound::kDoubleBeep);
    const int answer = question_near(app, press_x, press_y,
                                     "Ein Struktogramm dieses|Namens existiert nicht!||Soll eines erzeugt werden "
                                     "oder|wollen Sie aus den bereits vor-|handenen wählen ?"_cp437,
                                     1, " Erzeugen|  Wählen| ABBRUCH"_cp437);
    if (answer == 1) {
      // A structogram without a name is not created; lowering the depth drops the entry pushed
      // above.
      if (target.empty()) {
        e.call_depth -= 1;
      } else if (const ErrorCode code = create_called(app, call, target); code != kOk) {
        report_error(code);
        e.call_depth -= 1;
      }
    } else if (answer == 2) {
      // Closed without a choice, the call stays as it was.
      const bool chose = open_stack_window(app, state, services);
      // The choice is read from the active name, so this must happen before return_from_procedure
      // puts the caller's name back.
      const TreeNode* chosen = chose ? find_structogram(app.program, e.active_name) : nullptr;
      if (chosen != nullptr && still_in_program(app.program, call)) bind_call(app, call, chosen);
      // Runs with or without a choice: it pops the entry pushed above and shows the caller again.
      return_from_procedure(app, state);
    } else {
      e.call_depth -= 1;
    }
  }
  show_status(app);
  e.redraw_work_area = true;
}

void return_from_procedure(EditorApp& app, EditingState& state) {
  EditorState& e = app.editor;
  // Depth 1 means an empty stack, so there is nothing to pop.
  if (e.call_depth <= 1) {
    show_hint_box("|Es existiert keine Information|auf dem Call-Stack!");
    e.redraw_work_area = false;
    return;
  }
  CallStackEntry entry;
  // The entry is used up even if its structogram is not found below: from depth 3 the stack goes
  // to 2, and the next return tries the entry beneath.
  pop_call(state.call_stack, e.call_depth, entry);
  // Looked up by name, as the entry holds no pointer that a deletion could leave dangling.
  TreeNode* found = find_structogram(app.program, entry.name.view());
  if (found == nullptr) {
    show_error_box("|Ein Struktogramm dieses|Namens existiert nicht!?!?");
    e.redraw_work_area = false;
    show_status(app);
    return;
  }
  app.program.active = found;
  e.active_name = entry.name.str();
  e.scroll_x = entry.saved_scroll_x;
  e.scroll_y = entry.saved_scroll_y;
  show_status(app);
  lay_out_active(app);
  e.redraw_all = true;
}

}  // namespace tavo
