#include "cli/cli_state.h"

#include "cli/program_input.h"
#include "config/ini_file.h"
#include "config/settings_files.h"
#include "config/settings_places.h"
#include "platform/dos/dos_directory.h"
#include "platform/dos/dos_environment.h"
#include "platform/dos/dos_file.h"
#include "platform/cp437.h"
#include "platform/dos/dos_state.h"
#include "render/fonts/font_file.h"

namespace tavo::cli {

CliState::CliState()
    : context{program, settings, printer,
              [this](const std::string& name) { return load_font_file(*this, name); }, {}} {
  previous_dialogs_ = set_dialogs(&dialogs);
}

CliState::~CliState() { set_dialogs(previous_dialogs_); }

std::string make_named_active(CliState& state, const std::string& name) {
  TreeNode* root = find_structogram(state.program, utf8_to_cp437(name));
  if (root == nullptr) return "no structogram named " + name;
  state.program.active = root;
  return {};
}

ErrorCode start_cli_state(CliState& state, const Invocation& invocation) {
  state.dialogs.verbose = invocation.verbose;
  state.source_language = source_language_named(invocation.source_language);
  set_error_message_dir(program_data_host_dir());
  state.directories.program_dir = program_data_directory();
  std::string start_dir;
  if (get_current_dir(0, start_dir) == kOk && !start_dir.empty() && start_dir.back() != '\\') start_dir += '\\';
  state.directories.start_dir = start_dir;
  find_settings_places(state.directories);
  // TAVO.INI where the editor finds it, or the one --ini names (the start
  // directory stays); without one the directories are the editor's defaults.
  DriverSettings driver;
  const IniReadResult ini =
      invocation.ini_file.empty()
          ? read_ini_file(state.directories, driver, dos_state().current)
          : read_ini_file_at(invocation.ini_file, state.directories, driver, dos_state().current);
  // A bad EXTMODE concerns only the graphics start of the editor; an INI
  // that could not be read to its end stops the command.
  if (ini.read_error != kOk) {
    state.dialogs.about(invocation.ini_file);  // the caller's report names it
    return ini.read_error;
  }
  // The settings files of a colour display, found as the editor finds them.
  if (const std::string dir = settings_read_dir(state.directories, system_settings_file_name(true)); !dir.empty()) {
    read_system_settings_file(dir, true, state.settings);
  }
  if (const std::string dir = settings_read_dir(state.directories, printer_settings_file_name(true)); !dir.empty()) {
    read_printer_settings_file(dir, true, state.printer);
  }
  state.program.program_name.assign("UNBEKANNT");
  return init_structogram_list(state.settings.symbol_defaults, state.program);
}

bool open_program(CliState& state, const Invocation& invocation, const std::string& argument) {
  if (const ErrorCode code = start_cli_state(state, invocation); code != kOk) {
    report_error(code);
    return false;
  }
  return load_program_input(state, argument) != InputRead::kFailed;
}

bool open_program_to_draw(CliState& state, const Invocation& invocation, const std::string& argument) {
  if (const ErrorCode code = start_cli_state(state, invocation); code != kOk) {
    report_error(code);
    return false;
  }
  // Reported; the drawing goes on with the built-in font.
  (void)load_font_file(state, state.settings.font_file_name);
  return load_program_input(state, argument) != InputRead::kFailed;
}

ErrorCode load_font_file(CliState& state, const std::string& font_file_name) {
  // The DOS path, as the editor loads it (a host path could pass the DOS limits).
  const std::string dos_path = state.directories.fonts_dir + font_file_name;
  FontLoadHooks hooks;
  hooks.report_error = [&state, dos_path](ErrorCode code, const std::string& file) {
    if (!state.reported_fonts.insert(dos_path).second) return;
    ++state.font_failures;
    report_error(code, file);
  };
  return load_vector_font(state.font, dos_path, false, state.settings.text_factor, hooks);
}

}  // namespace tavo::cli
