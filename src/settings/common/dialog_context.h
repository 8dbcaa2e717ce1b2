#pragma once
// What the settings dialogs work on: the toolkit, the settings structs of the
// application, the printer side, the vector font, and the hooks into the
// parts of the editor the dialogs make redraw or lay out. The application
// fills one and passes it by reference; tests fill their own.
#include <functional>

#include "config/directories.h"
#include "config/printer_settings.h"
#include "config/settings.h"
#include "model/text_lines.h"
#include "output/printer_state.h"
#include "render/fonts/vector_font.h"
#include "ui/help/work_area.h"
#include "ui/ui_context.h"

namespace tavo {

// What the system dialog's "OK" found changed, for the redraw of the screen.
struct SystemChanges {
  bool surface_colours = false;  // surface_fg / surface_bg: the whole screen
  bool frame_colours = false;    // frame_fg / frame_bg
  bool icon_colours = false;     // symbol and control colours: the icons
  bool work_colours = false;     // work_fg / work_bg
  bool layout = false;           // drawing switches, font, text factor, print image
  bool any() const { return surface_colours || frame_colours || icon_colours || work_colours || layout; }
};

// Each hook may be empty; then that step is skipped.
struct DialogHooks {
  // The settings files (read: the current variant; write: then the INI file).
  std::function<void()> read_system_settings;
  std::function<void()> write_system_settings;
  std::function<void()> read_printer_settings;
  std::function<void()> write_printer_settings;
  // Lays out every structogram again (after a font, switch or factor change).
  std::function<void()> layout_all;
  // Texts back to the 8x8 metric (print image switched off), with a re-layout.
  std::function<void()> use_screen_metric;
  // The dimensions status field of the main screen.
  std::function<void()> show_dimensions;
  // The icons of the main icon row at the end of a dialog; the flag tells
  // whether the dialog was opened from the main screen (else the stack window).
  std::function<void(bool from_main_screen)> redraw_icon_row;
  // After "OK" of the system dialog: redraw what changed.
  std::function<void(const SystemChanges&)> redraw_after_system_dialog;
  // The text editor on `text` in the work area, with the editor colours and
  // editor_tab_width; true when it was ended normally (not with Esc).
  std::function<bool(TextLineList& text)> edit_text;
};

struct DialogContext {
  Ui& ui;
  Settings& settings;  // the same record the toolkit reads (ui.settings)
  PrinterSettings& printer_settings;
  Directories& directories;
  PrinterState& printer;
  VectorFont& font;
  double& print_scale;  // the current print scale of the print job
  WorkArea area{};
  bool monochrome = false;  // a monochrome display: the dialogs draw white on black
  DialogHooks hooks{};
};

}  // namespace tavo
