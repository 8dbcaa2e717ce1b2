#pragma once
// The settings dialogs and the text attributes dialog stand above the editor
// in the source map, so the program hands them in as entries: the main loop
// and the stack window call them through these. An empty entry does nothing
// and asks for no redraw.
#include <functional>

namespace tavo {

struct EditorApp;

struct SettingsDialogEntries {
  // "Systemeinstellungen" (field 13).
  std::function<void(EditorApp& app)> system_settings;
  // "Druckereinstellung": from the main screen (double click on the print
  // icon) or from the stack window; the active structogram is laid out again
  // afterwards.
  std::function<void(EditorApp& app, bool from_main_screen)> printer_settings;
  // The text attributes of the object under the screen point (x, y).
  std::function<void(EditorApp& app, int x, int y)> text_attributes;
};

// The entries as the menu calls them.
void open_system_settings(EditorApp& app);
void open_printer_settings(EditorApp& app, bool from_main_screen);
// At the point of the last press.
void open_text_attributes(EditorApp& app);

}  // namespace tavo
