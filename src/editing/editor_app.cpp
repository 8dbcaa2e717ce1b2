#include "editing/editor_app.h"

#include "editing/screen_update.h"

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
}

EditorApp::~EditorApp() {
  if (previous_dialogs_ != nullptr || &dialogs == &tavo::dialogs()) set_dialogs(previous_dialogs_);
}

LayoutContext EditorApp::layout_context() {
  LayoutContext context{font, text_size, settings, printer};
  const PrinterDefinition& def = printer_state->definition;
  if (def.printer_ready) {
    context.page.present = true;
    context.page.page_width = def.page_width;
    context.page.horizontal_dpi = def.density_full_horizontal;
  }
  context.print_scale = printer.print_scale_setting;
  context.hooks.report_error = [](ErrorCode code) { report_error(code); };
  return context;
}

void use_screen_dialogs(EditorApp& app) {
  Dialogs* previous = set_dialogs(&app.dialogs);
  if (previous != &app.dialogs) app.previous_dialogs_ = previous;
}

}  // namespace tavo
