#pragma once
// The settings files with what follows reading and writing them.

namespace tavo {

struct EditorApp;

// The system settings of the current variant; then the screen tab width and
// the dialogs' colour sets follow them. Nothing changes without the file.
void load_system_settings(EditorApp& app);
// What follows the system settings: the screen tab width, the colour sets of
// the boxes and the selector, a scripted run's click timing.
void apply_system_settings(EditorApp& app);
// The printer settings of the current variant; then the left offset and the
// named printer definition.
void load_printer_settings(EditorApp& app);
// Writing (busy cursor meanwhile), a failure reported; TAVO.INI is written
// after it in every case.
void save_system_settings(EditorApp& app);
void save_printer_settings(EditorApp& app);
// TAVO.INI into the start directory, a failure reported.
void save_ini_file(EditorApp& app);

}  // namespace tavo
