#pragma once
#include "ui/dialogs.h"
#include "ui/ui_context.h"

namespace tavo {

// Edits one line in place at (x, y) with its prompt; saves and restores the
// screen beneath it. Without memory for the save it shows nothing and
// returns `screen_error` with an empty text (`aborted` as `aborted_before`).
InputLineResult run_input_line(Ui& ui, const InputLineRequest& request, bool aborted_before = false);

}  // namespace tavo
