/*
 * Connects the settings files with the running editor: loading reads a file and then pushes the
 * values into the parts that keep their own copy, saving writes the file and then the INI file.
 * The apply step has to follow each successful read, or the tab width, colours and click timing
 * would stay at their old values.
 */
#include "editing/settings_io.h"

#include "config/ini_file.h"
#include "config/settings_files.h"
#include "editing/editor_app.h"
#include "output/printer_loading.h"
#include "platform/script/script_player.h"
#include "render/fonts/screen_line.h"
#include "ui/dialogs.h"
#include "ui/events/cursor_shapes.h"
#include "ui/events/mouse.h"

namespace tavo {

void load_system_settings(EditorApp& app) {
  if (!read_system_settings_file(app.dirs.start_dir, app.display.colour_display, app.settings)) return;
  apply_system_settings(app);
}

void apply_system_settings(EditorApp& app) {
  set_screen_tab_width(app.text_size, app.settings.editor_tab_width);
  app.display.mono_palette = app.settings.mono_palette;
  // The classification limits of a scripted run follow the settings too.
  if (app.pc.script != nullptr) {
    // Without a scripted run the script pointer is null and there is no timing to pass on.
    app.pc.script->set_hold_ticks(app.settings.hold_ticks);
    app.pc.script->set_double_click_ticks(app.settings.double_click_ticks);
  }
  // The palette setting must already be in app.display, since the choice of the colour sets is
  // made from there.
  const bool mono = monochrome_colour_sets(app.display);
  app.ui.box.monochrome = mono;
  app.ui.box.colours = mono ? kMonoBoxColours : kColourBoxColours;
  app.ui.selector.colours = mono ? kMonoSelectorColours : kColourSelectorColours;
}

void load_printer_settings(EditorApp& app) {
  if (!read_printer_settings_file(app.dirs.start_dir, app.display.colour_display, app.printer)) return;
  // Reached only after a successful read; printer_state must point to an object by then.
  apply_printer_settings(*app.printer_state, app.printer, app.dirs);
}

void save_ini_file(EditorApp& app) {
  if (const ErrorCode e = write_ini_file(app.dirs, app.driver); e != kOk) report_error(e);
}

namespace {

template <typename Write>
void save_with_busy_cursor(EditorApp& app, Write write) {
  set_mouse_cursor(app.ui, busy_cursor());
  const ErrorCode e = write();
  // The normal cursor comes back before a failure is reported, so the message does not appear
  // under the busy cursor.
  set_mouse_cursor(app.ui, normal_cursor());
  if (e != kOk) report_error(e);
  save_ini_file(app);
}

}  // namespace

void save_system_settings(EditorApp& app) {
  save_with_busy_cursor(app, [&] {
    return write_system_settings_file(app.dirs.start_dir, app.display.colour_display, app.settings);
  });
}

void save_printer_settings(EditorApp& app) {
  save_with_busy_cursor(app, [&] {
    return write_printer_settings_file(app.dirs.start_dir, app.display.colour_display, app.printer);
  });
}

}  // namespace tavo
