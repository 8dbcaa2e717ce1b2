#include "editing/start_up.h"

#include <cstdio>

#include "config/display_state.h"
#include "config/ini_file.h"
#include "config/settings_places.h"
#include "config/start_options.h"
#include "editing/editor_app.h"
#include "editing/emergency_save.h"
#include "editing/load_command.h"
#include "editing/history/history_commands.h"
#include "editing/main_loop.h"
#include "editing/screen_regions.h"
#include "editing/screen_update.h"
#include "editing/settings_io.h"
#include "editing/start_graphics.h"
#include "output/port_channel.h"
#include "platform/cp437.h"
#include "platform/dos/dos_directory.h"
#include "platform/dos/dos_file.h"
#include "platform/dos/dos_environment.h"
#include "platform/dos/dos_state.h"
#include "platform/dos/host_lookup.h"
#include "platform/input/program_exit.h"
#include "ui/dialogs.h"
#include "ui/errors/fatal_error.h"
#include "ui/events/mouse.h"

namespace tavo {

namespace {

using namespace tavo::literals;

// Lets file names be appended directly: C:\TAVO gains a final backslash, a path that already ends
// in one stays as it is, and an empty path becomes a single backslash.
std::string with_backslash(std::string dir) {
  if (dir.empty() || dir.back() != '\\') dir += '\\';
  return dir;
}

// The host directory of ERROR.MSG: the program directory.
void find_error_messages(const std::string& program_dir) {
  std::string host;
  if (!program_dir.empty() && dos_host_path(program_dir, host) == kOk) {
    if (host.empty() || host.back() != '/') host += '/';
    set_error_message_dir(host);
  }
}

// Needs the structogram list built already, since the active entry and its name come from `first`;
// if that is missing, the name is empty.
void set_start_defaults(EditorApp& app) {
  app.dirs.program_dir = program_data_directory();
  app.program.active = app.program.first;
  app.editor.active_name = app.program.first && app.program.first->object && app.program.first->object->name()
                               ? app.program.first->object->name()->str()
                               : std::string();
  app.program.program_name.assign("UNBEKANNT");
  app.editor.clipboard.reset();
  app.editor.load_mask = "*.SMD";
  app.editor.stack_save_mask = "*.SMD";
  app.editor.text_mask = "*.*";
  app.editor.language_mask = "*.SSD";
  app.editor.default_file_name = "OHNENAME.SMD";
}

}  // namespace

bool prepare_start_state(EditorApp& app, const std::vector<std::string>& parameters, const std::string& ini_file) {
  app.parameters = parameters;
  std::string current;
  (void)get_current_dir(0, current);  // on failure the start directory is the root
  app.dirs.start_dir = with_backslash(current);
  const ErrorCode made = init_structogram_list(app.settings.symbol_defaults, app.program);
  if (made != kOk) app.editor.pending_error = made;
  set_start_defaults(app);
  find_settings_places(app.dirs);
  find_error_messages(app.dirs.program_dir);
  app.display.colour_display = colour_display_from_equipment(bios_equipment_word(app.pc));
  const IniReadResult ini = ini_file.empty() ? read_ini_file(app.dirs, app.driver, dos_state().current)
                                             : read_ini_file_at(ini_file, app.dirs, app.driver, dos_state().current);
  if (ini.bad_ext_mode) return false;
  app.editor.ini_read_error = ini.read_error;
  load_system_settings(app);
  // The start options without the hardware yet: the files they name.
  app.options = parse_start_options(parameters, 0, 0);
  return true;
}

namespace {

// The file a command-line name stands for: in the structogram directory
// first; a name not there that exists relative to the current directory is
// read from there (and, as the current file, saved back there).
std::string command_line_file(const std::string& name, const std::string& smd_dir) {
  // A name found in neither place keeps the path in the structogram directory.
  const std::string in_smd_dir = structogram_file_path(name, smd_dir);
  if (dos_file_exists(in_smd_dir)) return in_smd_dir;
  const std::string here = structogram_file_path(name, "");
  return dos_file_exists(here) ? here : in_smd_dir;
}

}  // namespace

void load_command_line_files(EditorApp& app) {
  for (const std::string& name : app.options.files) {
    // The load reports its own errors.
    (void)load_program_as_new(app, command_line_file(dos_form_of_host_name(name), app.dirs.smd_dir));
  }
}

void finish_start(EditorApp& app) {
  load_printer_settings(app);
  install_emergency_save(app);
  define_screen_regions(app);
  if (load_font_by_name(app, app.settings.font_file_name) != kOk) app.editor.vector_font_available = false;
  if (app.editor.ini_read_error != kOk) report_error(app.editor.ini_read_error, "TAVO.INI");
  load_command_line_files(app);
  offer_rescue_files(app);
  follow_active_structogram(app);
  lay_out_active(app);
  // The cursor is hidden since the start's check; the main loop shows and
  // hides it in pairs from here on.
  draw_whole_screen(app);
  mouse_show(app.ui);
  app.editor.redraw_work_area = false;
  app.editor.redraw_all = true;
  app.editor.last_field = 0;
}

int run_editor(const std::vector<std::string>& parameters, const SettingsDialogEntries& dialogs) {
  install_termination_handlers();
  Pc pc;
  std::string message;
  if (const int started = start_pc(pc, pc_options_from_environment(), message); started != 0) {
    std::fprintf(stderr, "tavo: %s\n", message.c_str());
    return started;
  }
  EditorApp app(pc);
  app.dialog_entries = dialogs;
  use_screen_dialogs(app);
  (void)raw_mode_on();  // without a terminal there is nothing to switch
  install_fatal_error_handler(app.ui, {});
  if (!prepare_start_state(app, parameters)) {
    std::fputs(cp437_to_utf8("Fehlerhaftes Zahlenformat für die Modus-Nummer in der INI-Datei!"_cp437).c_str(),
               stdout);
    std::fputs("\n", stdout);
    const std::string ini_path = app.dirs.places.used_dir[kIniFileName] + kIniFileName;
    std::fputs(cp437_to_utf8("INI-Datei: " + host_path_for_message(ini_path)).c_str(), stdout);
    std::fputs("\n", stdout);
    std::fflush(stdout);
    end_program(app.ui, 996);
  }
  start_graphics(app);
  finish_start(app);
  reset_history(app);
  main_loop(app);

  mouse_hide(app.ui);
  close_graph(pc.graphics);
  (void)raw_mode_off();  // without a terminal there is nothing to switch
  remove_emergency_save(app);
  (void)change_dir(app.dirs.start_dir);  // leaving: a start directory gone since is no error
  return 0;
}

}  // namespace tavo
