#pragma once
// The editing operations of the main screen: everything is changed by
// dragging, texts are edited by clicking. The main loop calls them with the
// button that was used; afterwards it redraws the work area unless the
// operation said otherwise.
#include "editing/editor_app.h"
#include "editing/operations/edit_rules.h"
#include "editing/operations/editing_state.h"

namespace tavo {

// Symbol fields 1..9 and the kinds they insert.
ObjectKind symbol_field_kind(int field);
// The button of a hold or click kind (0, 3, 6, 9 left; +1 right; +2 middle).
DragButton button_of_kind(int kind);

// A click on symbol field 1..9: the default texts of that kind, one input
// line after the other.
void edit_default_texts(EditorApp& app, EditingState& state, int field);
// A hold on a symbol field: the new symbol is dropped on the work area.
void insert_symbol_by_drag(EditorApp& app, EditingState& state, ObjectKind kind, DragButton button);
// A left or middle click on the work area: the object's text or name.
void edit_object_text(EditorApp& app, EditingState& state);
// A text list in the editor window of the symbol texts ("*" alone becomes a blank first).
void edit_text_with_editor(EditorApp& app, EditingState& state, TextLineList& text);
// A hold left or right on the work area: the object to the wastebasket, the
// clipboard or another object.
void drag_object(EditorApp& app, EditingState& state, DragButton button);
// A hold middle on the work area (and an object drag on a branch label).
void drag_list(EditorApp& app, EditingState& state, DragButton button);
// A hold on the clipboard while it holds something.
void paste_clipboard(EditorApp& app, EditingState& state, DragButton button);
// Before anything is put into a full clipboard; true when it is empty now.
bool ask_clipboard_overwrite(EditorApp& app, EditingState& state);
// A hold on the program name strip: the whole program to the wastebasket.
void delete_program_by_drag(EditorApp& app, EditingState& state, DragButton button);
// The whole program deleted: one empty main structogram named "OHNE_NAME".
void delete_whole_program(EditorApp& app);

}  // namespace tavo
