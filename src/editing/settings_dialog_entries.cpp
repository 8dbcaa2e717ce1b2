/*
 * Calls the dialogs through the std::function entries, with a FileSettingsWatch alive around each
 * call. The entries are tested first because calling an empty std::function throws; without one
 * the work area redraw is switched off.
 */
#include "editing/settings_dialog_entries.h"

#include "editing/editor_app.h"
#include "editing/file_settings_watch.h"
#include "editing/screen_update.h"

namespace tavo {

void open_system_settings(EditorApp& app) {
  if (!app.dialog_entries.system_settings) {
    app.editor.redraw_work_area = false;
    return;
  }
  FileSettingsWatch watch(app);
  app.dialog_entries.system_settings(app);
}

void open_printer_settings(EditorApp& app, bool from_main_screen) {
  FileSettingsWatch watch(app);
  if (app.dialog_entries.printer_settings) app.dialog_entries.printer_settings(app, from_main_screen);
  else app.editor.redraw_work_area = false;
  // This runs even without an entry, and while the watch still exists.
  lay_out_active(app);
}

void open_text_attributes(EditorApp& app) {
  if (!app.dialog_entries.text_attributes) {
    app.editor.redraw_work_area = false;
    return;
  }
  FileSettingsWatch watch(app);
  app.dialog_entries.text_attributes(app, app.ui.mouse.press_x, app.ui.mouse.press_y);
}

}  // namespace tavo
