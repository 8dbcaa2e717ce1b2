/*
 * Wires up the editor's parts, builds the context for layout and registers the app's dialogs. The
 * lambdas given to smd and the busy cursor hook capture this, so the app must stay at its address
 * while they are in use. use_screen_dialogs swaps the current dialogs and the destructor swaps
 * them back.
 */
#include "editing/editor_app.h"

#include "editing/editor_help.h"
#include "editing/screen_update.h"
#include "output/print_job/print_job.h"
#include "ui/events/cursor_shapes.h"
#include "ui/events/mouse.h"

namespace tavo {

EditorApp::EditorApp(Pc& pc_)
    : pc(pc_),
      printer_state(std::make_unique<PrinterState>()),
      screen_lines(out, output_state, settings),
      ui(pc_, out, settings),
      dialogs(ui),
      smd{program, settings, printer, [this](const std::string& name) { return load_font_by_name(*this, name); },
          [this](TreeNode* root) { lay_out(*this, root); }} {
  out.platform = &pc.graphics;
  dialogs.settings = &settings;
  install_editor_help(*this, editing.text_editor);
}

EditorApp::~EditorApp() {
  // The second test covers an app registered with no predecessor: its dialogs are still current,
  // and leaving them would keep a pointer to a destroyed object.
  if (previous_dialogs_ != nullptr || &dialogs == &tavo::dialogs()) set_dialogs(previous_dialogs_);
}

// Built anew on each call, so page and print scale follow the printer definition and settings of
// that moment.
LayoutContext EditorApp::layout_context() {
  LayoutContext context{font, text_size, settings, printer};
  context.page = page_geometry(printer_state->definition);
  context.print_scale = printer.print_scale_setting;
  context.hooks.report_error = [](ErrorCode code) { report_error(code); };
  context.hooks.busy_cursor = [this](bool busy) { set_mouse_cursor(ui, busy ? busy_cursor() : normal_cursor()); };
  return context;
}

void use_screen_dialogs(EditorApp& app) {
  Dialogs* previous = set_dialogs(&app.dialogs);
  // A repeated call gets the app's own dialogs back; storing them would make the destructor
  // reinstall the object being destroyed.
  if (previous != &app.dialogs) app.previous_dialogs_ = previous;
}

}  // namespace tavo
