#pragma once
// Opening the procedure a call names (double click left on the call) and
// going back to the caller (double click right), along the call stack.
#include "editing/editor_app.h"
#include "editing/operations/editing_state.h"
#include "editing/stack_window/stack_window.h"

namespace tavo {

// A double click left on the work area at the press position.
void open_procedure(EditorApp& app, EditingState& state, const StackWindowServices& services);
// A double click right on the work area, and the end of the "Wählen" way.
void return_from_procedure(EditorApp& app, EditingState& state);

}  // namespace tavo
