#pragma once
// The structogram stack ("Struktogramm-Stapel"): the names of all
// structograms in the work area, with selection, moving, deleting, saving,
// printing, sorting, new structograms, source skeletons and the call
// hierarchy. A modal mode of the main screen with its own event loop; the
// bottom icon row has other meanings while it is open.
#include <functional>
#include <string_view>

#include "editing/editor_app.h"
#include "editing/operations/editing_state.h"
#include "editing/stack_window/stack_rules.h"

namespace tavo {

// What the window asks of other parts of the editor; an empty one does nothing.
struct StackWindowServices {
  std::function<void(bool selected_only)> print;  // field 16 and the print place
  std::function<void()> printer_settings;         // double click left on field 16
  std::function<void()> page_preview;             // F9
  // Double click left on field 15: source skeletons of the selected ones (all when none).
  std::function<void()> source;
};

// Runs the window until it closes; the main loop then redraws the work area.
// True when the user chose the active structogram in it (a double click on a
// name, or a new structogram), false when it was only closed.
bool open_stack_window(EditorApp& app, EditingState& state, const StackWindowServices& services);

// What the event loop works with while the window is open.
struct StackWindow {
  EditorApp& app;
  EditingState& state;
  const StackWindowServices& services;
  StackView view;
  FieldTable fields;  // the main screen's, with the sort icon as field 34
};

// The parts of the window, for the commands.
void draw_stack_title(StackWindow& w);
void draw_stack_list(StackWindow& w);
void draw_stack_icons(StackWindow& w);
// The normal icons of fields 11 and 12 again, the dimming removed.
void restore_main_icons(StackWindow& w);
void stack_command(StackWindow& w, int code, int kind);
void select_in_list(StackWindow& w, int kind);
void delete_selected(StackWindow& w);
void save_selected(EditorApp& app, bool only_selected);

}  // namespace tavo
