#include "editing/editor_help.h"

#include "editing/editor_app.h"
#include "ui/help/help_viewer.h"

namespace tavo {

WorkArea dialog_work_area(const EditorApp& app) {
  const ScreenMetrics& m = app.metrics;
  return WorkArea{m.work_x, m.work_y, m.work_w, m.work_h};
}

void show_help_index(EditorApp& app) {
  if (!help_index(app.ui, app.dirs.program_dir, dialog_work_area(app))) app.editor.redraw_work_area = false;
}

void install_editor_help(EditorApp& app, TextEditorState& state) {
  state.program_dir = app.dirs.program_dir;
  // The program directory is known only after the start's first steps; the
  // error box of a missing help file names it as it is then.
  state.show_help_topic = [&app, &state](std::string_view title) {
    state.program_dir = app.dirs.program_dir;
    return show_help_topic(app.ui, app.dirs.program_dir, dialog_work_area(app), title);
  };
}

}  // namespace tavo
