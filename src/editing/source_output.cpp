/*
 * Runs the source command on the editor's own options object, so that its other fields last
 * between calls, while the tab width is refreshed from the settings each time; a callback switches
 * the mouse cursor.
 */
#include "editing/source_output.h"

#include "editing/editor_app.h"
#include "files/source/source_command.h"
#include "ui/events/cursor_shapes.h"
#include "ui/events/mouse.h"

namespace tavo {

ErrorCode source_output_command(EditorApp& app, bool from_stack_window) {
  SourceOptions& options = app.editor.source_options;
  options.tab_width = app.settings.editor_tab_width;
  SourceCommandContext context{app.program, app.dirs, options, [&app](bool busy) {
                                 set_mouse_cursor(app.ui, busy ? busy_cursor() : normal_cursor());
                               }};
  return source_command(context, from_stack_window);
}

}  // namespace tavo
