#pragma once
// The running editor: every piece of state the start-up, the main loop and
// the operations work on, owned in one place and passed by reference.
#include <memory>
#include <string>
#include <vector>

#include "config/directories.h"
#include "config/display_state.h"
#include "config/printer_settings.h"
#include "config/settings.h"
#include "config/start_options.h"
#include "editing/editor_state.h"
#include "editing/history/undo_history.h"
#include "editing/settings_dialog_entries.h"
#include "editing/operations/editing_state.h"
#include "files/smd_context.h"
#include "model/structogram_list.h"
#include "output/printer_state.h"
#include "platform/pc.h"
#include "render/drawing/output_state.h"
#include "render/drawing/screen_line_output.h"
#include "render/fonts/text_size.h"
#include "render/fonts/vector_font.h"
#include "render/layout/layout_context.h"
#include "render/primitives/fast_graphics.h"
#include "render/window/editor_window.h"
#include "render/window/screen_metrics.h"
#include "ui/events/fields.h"
#include "ui/screen_dialogs.h"
#include "ui/ui_context.h"

namespace tavo {

struct EditorApp {
  explicit EditorApp(Pc& pc);
  ~EditorApp();
  EditorApp(const EditorApp&) = delete;
  EditorApp& operator=(const EditorApp&) = delete;

  Pc& pc;
  GraphicsOutput out;
  Settings settings;
  PrinterSettings printer;
  Directories dirs;
  DriverSettings driver;
  DisplayState display;
  std::vector<std::string> parameters;  // the command line after the program name
  StartOptions options;
  StructogramList program;
  VectorFont font;
  TextSizeState text_size;
  std::unique_ptr<PrinterState> printer_state;  // large: the print field's buffers
  OutputState output_state;
  ScreenLineOutput screen_lines;
  ScreenMetrics metrics;
  FieldTable fields;
  EditorState editor;
  EditingState editing;  // call stack, text editor switches, clipboard face
  UndoHistory history;   // host memory, outside the heap budget
  Ui ui;
  ScreenDialogs dialogs;
  SmdContext smd;
  SettingsDialogEntries dialog_entries;  // handed in by the program

  // The layout's view of the settings and the font.
  LayoutContext layout_context();
  // The window drawing's view of the screen.
  WindowCanvas canvas() { return WindowCanvas{out, metrics, settings}; }

  // The dialogs that were current before use_screen_dialogs.
  Dialogs* previous_dialogs_ = nullptr;
};

// Installs the screen's dialogs (message boxes, file selector) for the run.
void use_screen_dialogs(EditorApp& app);

}  // namespace tavo
