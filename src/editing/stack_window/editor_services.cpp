/*
 * Connects the stack window's service calls to the editor's commands. The functions hold a
 * reference to the EditorApp, so it has to outlive the services returned.
 */
#include "editing/stack_window/editor_services.h"

#include "editing/page_preview/editor_printing.h"
#include "editing/settings_dialog_entries.h"
#include "editing/source_output.h"

namespace tavo {

StackWindowServices editor_stack_services(EditorApp& app) {
  StackWindowServices s;
  s.print = [&app](bool selected_only) { print_from_editor(app, true, selected_only); };
  s.page_preview = [&app] { page_preview_from_editor(app); };
  // False because this call comes from the stack window.
  s.printer_settings = [&app] { open_printer_settings(app, false); };
  s.source = [&app] { (void)source_output_command(app, true); };  // the command reports its own errors
  return s;
}

}  // namespace tavo
