#pragma once
// The editor from its start to its end.
#include <string>
#include <vector>

#include "editing/settings_dialog_entries.h"

namespace tavo {

struct EditorApp;

// The whole run: start-up, the main loop and the exit path. `parameters`
// are the command-line parameters after the program name. Returns the exit
// status (the start's own exit codes end the process from inside).
// `dialogs` are the settings dialogs the program brings along.
int run_editor(const std::vector<std::string>& parameters, const SettingsDialogEntries& dialogs = {});

// Steps before the graphics: start directory, the first structogram, the
// start defaults, TAVO.INI and the system settings. False when TAVO.INI
// holds a bad EXTMODE (the caller ends with 996). A given `ini_file` is
// read in place of the start and program directories' TAVO.INI.
bool prepare_start_state(EditorApp& app, const std::vector<std::string>& parameters,
                         const std::string& ini_file = {});

// Loads the command-line files, each in place of the one before.
void load_command_line_files(EditorApp& app);

// After the graphics start: the printer settings, the screen regions, the
// font, the files, the layout and the first full screen.
void finish_start(EditorApp& app);

}  // namespace tavo
