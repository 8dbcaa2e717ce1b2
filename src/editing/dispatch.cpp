/*
 * Turns an event on the main screen into one operation of the editor. decide is a pure table from
 * field number and event kind to an Action, with helpers for holds, clicks and left double clicks;
 * it touches no editor state. dispatch asks it and calls the chosen operation, passing on field or
 * kind where that is needed. Where nothing was done, it clears redraw_work_area in the editor
 * state.
 */
#include "editing/dispatch.h"

#include "editing/editor_app.h"
#include "editing/keyboard_command.h"
#include "editing/load_command.h"
#include "editing/program_commands.h"
#include "editing/screen_regions.h"
#include "editing/scrolling.h"
#include "editing/menu_operations.h"
#include "platform/cp437.h"
#include "render/window/editor_window.h"
#include "ui/dialogs.h"
#include "ui/events/event_kind.h"

namespace tavo {

namespace {

using namespace tavo::literals;

bool is_symbol(int field) { return field >= 1 && field <= 9; }
bool is_scroll(int field) { return field >= kFieldScrollFirst && field <= kFieldScrollLast; }
bool is_corner(int field) { return field >= kFieldCornerFirst && field <= kFieldCornerLast; }

// The Decision only views the text, which must therefore outlive it; string literals do.
Decision hint(std::string_view text) { return {Action::kNoOperationHint, text}; }
Decision act(Action a) { return {a, {}}; }

Decision decide_hold(int field, int kind) {
  if (is_symbol(field)) return act(Action::kInsertByDragging);
  if (is_scroll(field)) return act(Action::kScrollStep);
  if (is_corner(field)) return act(Action::kScrollJump);
  switch (field) {
    case kFieldStack: return act(Action::kStructogramStack);
    case kFieldClipboard: return act(Action::kDragClipboard);
    case kFieldSystemSettings: return act(Action::kSystemSettings);
    case kFieldLoad: return act(Action::kLoad);
    // The right button turns saving into source output, here as with a click.
    case kFieldSave: return act(kind == kHoldRight ? Action::kSource : Action::kSave);
    case kFieldPrint: return act(Action::kPrint);
    case kFieldHelp: return act(Action::kHelp);
    case kFieldWorkArea: return act(kind == kHoldMiddle ? Action::kDragList : Action::kDragObject);
    case kFieldProgramName: return act(Action::kDragProgram);
    // Fields without a hold operation, such as kFieldProgramEnd, land here, so a long press there
    // only brings the hint.
    default: return hint("Dauerdruck L oder R");
  }
}

Decision decide_click(int field, int kind) {
  // The symbol field that a hold inserts from opens the default texts on a click.
  if (is_symbol(field)) return act(Action::kEditDefaultTexts);
  if (is_scroll(field)) return act(Action::kScrollStep);
  if (is_corner(field)) return act(Action::kScrollJump);
  switch (field) {
    case kFieldStack: return act(Action::kStructogramStack);
    case kFieldSystemSettings: return act(Action::kSystemSettings);
    case kFieldLoad: return act(Action::kLoad);
    case kFieldSave: return act(kind == kClickRight ? Action::kSource : Action::kSave);
    case kFieldPrint: return act(Action::kPrint);
    case kFieldHelp: return act(Action::kHelp);
    case kFieldProgramEnd: return act(Action::kProgramEnd);
    case kFieldWorkArea: return act(Action::kWorkAreaClick);
    // A click with another button is dropped silently, without the hint that fields with no case
    // get.
    case kFieldProgramName: return act(kind == kClickLeft ? Action::kEditProgramName : Action::kNothing);
    default: return hint("Mausklick L oder R");
  }
}

// Symbols, scroll fields and corners have no case here and get the hint, unlike on a single click;
// so does kFieldLoad. On the save and print fields the double click reaches source output and
// printer settings instead.
Decision decide_double_click_left(int field) {
  switch (field) {
    case kFieldStack: return act(Action::kStructogramStack);
    case kFieldSystemSettings: return act(Action::kSystemSettings);
    case kFieldSave: return act(Action::kSource);
    case kFieldPrint: return act(Action::kPrinterSettings);
    case kFieldHelp: return act(Action::kHelp);
    case kFieldWorkArea: return act(Action::kOpenProcedure);
    default: return hint("Doppelklick Links");
  }
}

}  // namespace

Decision decide(int code, int kind) {
  // Must come first: keys arrive as negative codes, which the next test would drop as a press
  // outside the fields.
  if (kind == kKeyOrNothing) return code < 0 ? act(Action::kKeyboardCommand) : act(Action::kNothing);
  if (code <= 0) return act(Action::kNothing);
  // The range tests rely on the numeric order of the kinds: holds up to kHoldMiddle, then clicks
  // up to kClickMiddle. A new kind placed among them is routed by its value alone.
  if (kind <= kHoldMiddle) return decide_hold(code, kind);
  if (kind <= kClickMiddle) return decide_click(code, kind);
  // Help answers whatever kind gets this far, so even a double press, which on other fields brings
  // a hint, opens it.
  if (code == kFieldHelp) return act(Action::kHelp);
  switch (kind) {
    case kDoublePressLeft:
    case kDoublePressRight: return hint("Doppeldruck L oder R");
    case kDoublePressMiddle: return hint("Doppeldruck Mitte");
    case kDoubleClickLeft: return decide_double_click_left(code);
    case kDoubleClickRight:
      return code == kFieldWorkArea ? act(Action::kReturnAlongCallStack) : hint("Doppelklick Rechts");
    case kDoubleClickMiddle: return hint("Doppelklick Mitte");
    default: return act(Action::kNothing);
  }
}

void dispatch(EditorApp& app, int code, int kind) {
  EditorState& e = app.editor;
  const Decision d = decide(code, kind);
  // There is no default, so an Action added without a case here does nothing and leaves the redraw
  // flag alone. The cases that run no operation clear the flag; the others leave it to what they
  // call.
  switch (d.action) {
    case Action::kNothing: e.redraw_work_area = false; break;
    case Action::kNoOperationHint:
      no_operation_hint(d.hint);
      e.redraw_work_area = false;
      break;
    case Action::kInsertByDragging: insert_by_dragging(app, code, kind); break;
    case Action::kEditDefaultTexts: edit_default_texts(app, code); break;
    case Action::kStructogramStack: open_structogram_stack(app); break;
    case Action::kDragClipboard:
      // decide knows nothing of the editor state, so the empty clipboard is caught here, before a
      // drag starts with no object.
      if (!e.clipboard) {
        show_error_box("|Kein Objekt im Klemmbrett|zum Einfügen vorhanden!"_cp437);
        e.redraw_work_area = false;
      } else {
        drag_clipboard(app, kind);
      }
      break;
    case Action::kSystemSettings: system_settings_dialog(app); break;
    case Action::kLoad: load_command(app); break;
    case Action::kSave: save_program(app); break;
    case Action::kSource: source_output(app); break;
    case Action::kPrint: print_command(app); break;
    case Action::kPrinterSettings: printer_settings_dialog(app); break;
    case Action::kHelp: help_command(app); break;
    case Action::kProgramEnd: program_end(app); break;
    case Action::kDragList: drag_list(app, kind); break;
    case Action::kDragObject: drag_object(app, kind); break;
    case Action::kWorkAreaClick: work_area_click(app, kind); break;
    case Action::kOpenProcedure: open_procedure(app); break;
    case Action::kReturnAlongCallStack: return_along_call_stack(app); break;
    case Action::kDragProgram: drag_program(app, kind); break;
    case Action::kEditProgramName: edit_program_name(app); break;
    case Action::kScrollStep: scroll_step(app, code, kind); break;
    case Action::kScrollJump: scroll_jump(app, code); break;
    // Undoes the negation of key codes: code -27 reaches keyboard_command as 27.
    case Action::kKeyboardCommand: keyboard_command(app, -code); break;
  }
}

}  // namespace tavo
