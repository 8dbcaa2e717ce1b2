/*
 * Moves the system and printer settings between their files and the running editor. Loading finds
 * a directory that has the file, reads it, then applies the values to the parts that keep copies
 * or depend on them. Saving writes the chosen file first and TAVO.INI afterwards. The file names
 * depend on colour_display, which must be set before any of these calls.
 */
#include "editing/settings_io.h"

#include "config/ini_file.h"
#include "config/settings_files.h"
#include "config/settings_places.h"
#include "editing/editor_app.h"
#include "output/printer_loading.h"
#include "platform/script/script_player.h"
#include "render/fonts/screen_line.h"
#include "ui/dialogs.h"
#include "ui/events/cursor_shapes.h"
#include "ui/events/mouse.h"

namespace tavo {

void load_system_settings(EditorApp& app) {
  const std::string dir =
      settings_read_dir(app.dirs, system_settings_file_name(app.display.colour_display));
  // An empty directory or a failed read ends the call without a message, and the apply step is
  // left out.
  if (dir.empty() || !read_system_settings_file(dir, app.display.colour_display, app.settings)) return;
  apply_system_settings(app);
}

// Takes its values from app.settings alone, so it also serves after a change made in memory, with
// no file read.
void apply_system_settings(EditorApp& app) {
  set_screen_tab_width(app.text_size, app.settings.editor_tab_width);
  // Must precede monochrome_colour_sets below, which decides from app.display; otherwise the boxes
  // and the selector would follow the old palette choice.
  app.display.mono_palette = app.settings.mono_palette;
  // The classification limits of a scripted run follow the settings too.
  if (app.pc.script != nullptr) {
    app.pc.script->set_hold_ticks(app.settings.hold_ticks);
    app.pc.script->set_double_click_ticks(app.settings.double_click_ticks);
  }
  const bool mono = monochrome_colour_sets(app.display);
  app.ui.box.monochrome = mono;
  app.ui.box.colours = mono ? kMonoBoxColours : kColourBoxColours;
  app.ui.selector.colours = mono ? kMonoSelectorColours : kColourSelectorColours;
}

void load_printer_settings(EditorApp& app) {
  const std::string dir =
      settings_read_dir(app.dirs, printer_settings_file_name(app.display.colour_display));
  if (dir.empty() || !read_printer_settings_file(dir, app.display.colour_display, app.printer)) return;
  // Runs only after a successful read, since it works from the values just placed in app.printer.
  apply_printer_settings(*app.printer_state, app.printer, app.dirs);
}

void save_ini_file(EditorApp& app) {
  // Filled by save_settings_file and passed on to the report, to tell what the error concerns.
  std::string subject;
  const ErrorCode e = save_settings_file(
      app.dirs, kIniFileName, [&](const std::string& dir) { return write_ini_file_in(dir, app.dirs, app.driver); },
      subject);
  if (e != kOk) report_error(e, subject);
}

namespace {

// One settings file saved with the busy cursor, then TAVO.INI.
template <typename Write>
void save_with_busy_cursor(EditorApp& app, const std::string& name, Write write) {
  set_mouse_cursor(app.ui, busy_cursor());
  std::string subject;
  const ErrorCode e = save_settings_file(app.dirs, name, write, subject);
  // The normal cursor is back before an error box can appear, as the box waits for the user.
  set_mouse_cursor(app.ui, normal_cursor());
  if (e != kOk) report_error(e, subject);
  save_ini_file(app);
}

}  // namespace

void save_system_settings(EditorApp& app) {
  // One value picks both the file name and the layout written, so the two cannot differ.
  const bool colour = app.display.colour_display;
  save_with_busy_cursor(app, system_settings_file_name(colour), [&](const std::string& dir) {
    return write_system_settings_file(dir, colour, app.settings);
  });
}

void save_printer_settings(EditorApp& app) {
  const bool colour = app.display.colour_display;
  save_with_busy_cursor(app, printer_settings_file_name(colour), [&](const std::string& dir) {
    return write_printer_settings_file(dir, colour, app.printer);
  });
}

}  // namespace tavo
