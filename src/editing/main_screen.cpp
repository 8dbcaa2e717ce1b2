/*
 * Builds the main screen in the order its parts depend on one another: start state, graphics,
 * sizes, dialogs and fields, font, program, drawing. A graphics failure ends it early, while a
 * failed load is passed out through the optional pointer and the screen is still drawn.
 */
#include "editing/main_screen.h"

#include "editing/editor_app.h"
#include "editing/load_command.h"
#include "editing/main_loop.h"
#include "editing/screen_regions.h"
#include "editing/screen_update.h"
#include "editing/settings_io.h"
#include "editing/start_up.h"
#include "platform/dos/dos_file.h"

namespace tavo {

ErrorCode render_main_screen(EditorApp& app, const std::string& ini_file, const std::string& smd_file,
                             ErrorCode* load_error) {
  if (load_error != nullptr) *load_error = kOk;
  prepare_start_state(app, {}, ini_file);
  Graphics& g = app.pc.graphics;
  int driver = kVga, mode = kVgaHi;
  std::string host_drivers;
  if (dos_host_path(app.dirs.drivers_dir, host_drivers) != kOk) host_drivers = app.dirs.drivers_dir;
  start_graphics_output(app.out, g, driver, mode, host_drivers);
  // A negative driver is the graphics error: -3 is returned as 803.
  if (driver < 0) return static_cast<ErrorCode>(800 - driver);
  app.display.screen_max_x = get_max_x(g);
  app.display.screen_max_y = get_max_y(g);
  app.metrics = screen_metrics(app.display.screen_max_x, app.display.screen_max_y);
  place_dialogs_on_screen(app.ui, app.display.screen_max_x, app.display.screen_max_y,
                          monochrome_colour_sets(app.display));
  load_printer_settings(app);
  app.fields = main_screen_fields(app.metrics);
  // Reported; the screen goes on with the built-in font.
  (void)load_font_by_name(app, app.settings.font_file_name);
  if (!smd_file.empty()) {
    const ErrorCode loaded = load_program_as_new(app, smd_file);
    if (load_error != nullptr) *load_error = loaded;
  }
  // Needed also without a file or after a failed import, since redraw_requested finds the
  // structogram by the active name set here.
  follow_active_structogram(app);
  lay_out_active(app);
  draw_whole_screen(app);
  // With redraw_all set, redraw_requested takes the branch that draws the program name as well as
  // the work area.
  app.editor.redraw_work_area = false;
  app.editor.redraw_all = true;
  redraw_requested(app);
  return kOk;
}

}  // namespace tavo
