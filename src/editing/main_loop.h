#pragma once

namespace tavo {

struct EditorApp;

// One iteration: the redraws the last event asked for, the error noted
// meanwhile, the raised button, then the next event and its operation.
void main_loop_iteration(EditorApp& app);
// The redraw part of an iteration alone (the first screen, tavo-cli screen).
void redraw_requested(EditorApp& app);
// Iterations until the end is requested.
void main_loop(EditorApp& app);

}  // namespace tavo
