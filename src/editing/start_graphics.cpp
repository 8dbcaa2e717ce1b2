#include "editing/start_graphics.h"

#include <cstdio>

#include "config/start_options.h"
#include "editing/editor_app.h"
#include "editing/screen_update.h"
#include "platform/cp437.h"
#include "platform/dos/dos_environment.h"
#include "platform/dos/dos_file.h"
#include "platform/graphics/font8x8.h"
#include "platform/input/program_exit.h"
#include "render/fonts/font_file.h"
#include "render/window/version_screen.h"
#include "ui/boxes/message_box.h"
#include "ui/dialogs.h"
#include "ui/errors/fatal_error.h"
#include "ui/events/mouse.h"

namespace tavo {

namespace {

using namespace tavo::literals;

// The exit codes of a start that cannot show the editor.
constexpr int kExitScreenTooSmall = 991;      // below 639 x 340
constexpr int kExitMouseCursorNotDrawn = 992;  // the driver cannot draw its cursor in this mode
constexpr int kExitNoMouseDriver = 994;
constexpr int kExitNoSupportedAdapter = 995;  // and no EXTBGI driver named
constexpr int kExitDriverBase = 800;          // 800 - the graphics driver's negative result

// The program's texts on the standard output, in the terminal's UTF-8.
void say(const std::string& cp437) {
  std::fputs(cp437_to_utf8(cp437).c_str(), stdout);
  std::fputs("\n", stdout);
  std::fflush(stdout);
}

// Ends the start with a code: the graphics closed first, so that the code
// and its text appear on the text screen. 0 and 1 (a start that already
// said why it failed) end at once.
[[noreturn]] void end_start(EditorApp& app, int code) {
  if (app.pc.graphics.active) close_graph(app.pc.graphics);
  if (code <= 1) program_exit(code);
  end_program(app.ui, code);
}

// The hardware detection. TAVO_ADAPTER=none stands for a PC whose adapter
// the program does not support (the detection then answers CGA).
void detect_adapter(int& driver, int& mode) {
  detect_graph(driver, mode);
  const std::string knob = dos_getenv("TAVO_ADAPTER");
  if (knob == "none" || knob == "NONE") {
    driver = kCga;
    mode = 0;
  }
}

// Whether the driver can draw its cursor: one of the 11 pixels of the
// arrow's diagonal beside the pointer is not black.
bool cursor_drawn(EditorApp& app) {
  mouse_show(app.ui);
  int buttons = 0, x = 0, y = 0;
  mouse_state(app.ui, buttons, x, y);
  bool seen = false;
  for (int i = 0; i <= 10; ++i) seen = seen || get_pixel(app.pc.graphics, x + i, y + 10 - i) != 0;
  mouse_hide(app.ui);
  return seen;
}

}  // namespace

void start_graphics(EditorApp& app) {
  DisplayState& d = app.display;
  Graphics& g = app.pc.graphics;
  int driver = 0, mode = 0;
  detect_adapter(driver, mode);
  app.options = parse_start_options(app.parameters, driver, mode);
  d.graphics_driver = app.options.driver;
  d.graphics_mode = app.options.mode;
  const std::string& ext = app.driver.ext_bgi_name;
  if (ext.empty() && d.graphics_driver != kVga && d.graphics_driver != kEga && d.graphics_driver != kHercMono)
    end_start(app, kExitNoSupportedAdapter);
  if (!ext.empty()) d.graphics_driver = kExtraDriver;
  // The text attribute 79 (bright white on red) is the terminal's business here.

  std::string driver_file;
  if (d.graphics_driver == kExtraDriver) {
    driver_file = ext + ".BGI";
  } else if (d.graphics_driver == kHercMono) {
    driver_file = "HERC.BGI";
    d.colour_display = false;
  } else {
    driver_file = "EGAVGA.BGI";
    d.colour_display = true;
  }
  DosHandle handle = -1;
  if (dos_open(app.dirs.drivers_dir + driver_file, DosOpenMode::kRead, handle) != kOk) {
    say("BGI-Treiber EGAVGA.BGI oder HERC.BGI nicht unter dem Pfad");
    say(app.dirs.drivers_dir + " gefunden! Programm beendet!");
    say("Fehlende Treiberdatei: " + driver_file);
    end_start(app, 1);
  }
  (void)dos_close(handle);  // opened only to see that the driver is there

  if (d.graphics_driver == kExtraDriver) {
    d.graphics_driver = install_user_driver(g, ext);
    d.graphics_mode = app.driver.ext_mode;
  }
  std::string host_drivers;
  if (dos_host_path(app.dirs.drivers_dir, host_drivers) != kOk) host_drivers = app.dirs.drivers_dir;
  int r = d.graphics_driver;
  if (r >= 0) start_graphics_output(app.out, g, r, d.graphics_mode, host_drivers);
  if (r < 0) end_start(app, kExitDriverBase - r);
  d.graphics_driver = r;

  const int max_colour = get_max_colour(g);
  if (max_colour == 3) d.mono_palette = true;
  if (max_colour > 14) d.colour_display = true;
  if (max_colour == 1) d.colour_display = false;
  if (app.options.mono) d.colour_display = false;
  if (d.mono_palette) app.settings.mono_palette = true;

  d.mouse_video_mode = d.graphics_driver == kHercMono ? 6 : 0;
  app.ui.mouse.mouse_video_mode = d.mouse_video_mode;
  d.screen_max_x = get_max_x(g);
  d.screen_max_y = get_max_y(g);
  if (d.screen_max_x <= 638 || d.screen_max_y < 340) end_start(app, kExitScreenTooSmall);
  place_dialogs_on_screen(app.ui, d.screen_max_x, d.screen_max_y, monochrome_colour_sets(d));

  if (!mouse_init(app.ui)) {
    // Without a mouse no button can be pressed: the box shows its face and
    // any key stands for "   ENDE".
    dialogs().draw_box_face(5, "|Kein Maustreiber im System!|MOUSE.COM starten!|PROGRAMM-ABBRUCH");
    pc_present(app.pc);
    bios_read_key(app.pc);
    end_start(app, kExitNoMouseDriver);
  }
  if (!cursor_drawn(app)) {
    message_box(5,
                "Ihr Maustreiber ist nicht fähig|die Maus in diesem Grafik-Modus|darzustellen!|Starten Sie TAVO "
                "mit /EGA|oder /SUPERVGA oder besorgen Sie|sich einen neuen Maustreiber!"_cp437,
                1, "    OK");
    end_start(app, kExitMouseCursorNotDrawn);
  }
  if (graphics_character_table() == nullptr) {
    const int answer = message_box(5,
                                   "*********** FEHLER ***********|Mit dieser Grafikkarte sind Um-|laute nicht "
                                   "möglich! Bitte|starten Sie in Zukunft vorher|den DOS-Befehl <GRAFTABL>. "
                                   "Dann|gibt es keine Schwierigkeiten."_cp437,
                                   1, "    OK| ABBRUCH");
    if (answer == 2) end_start(app, 0);
  }

  clear_device(g);
  // The font of the settings; a failure is reported when the start loads it again.
  // A failure is reported when the start loads it again.
  (void)read_font_file(app.font, app.dirs.fonts_dir + app.settings.font_file_name);
  if (!app.options.no_version_screen) show_version_screen(app.out, app.font, d.screen_max_x, d.colour_display);
  set_text_style(app.out, 0, kHorizDir, 1);
  set_text_justify(g, kLeftText, kTopText);
  app.metrics = screen_metrics(d.screen_max_x, d.screen_max_y);
}

}  // namespace tavo
