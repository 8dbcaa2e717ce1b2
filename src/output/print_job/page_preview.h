#pragma once
// The page preview ("Seitenansicht"): the active structogram on a miniature
// of the printer page with its margins, at the scale the print job would
// take; the placement and orientation icons switch the root's flags, the
// arrows and Page Up / Page Down step through the structograms.
#include <functional>
#include <string>

#include "config/printer_settings.h"
#include "config/settings.h"
#include "model/structogram_list.h"
#include "output/printer_state.h"
#include "render/drawing/output_state.h"
#include "render/fonts/text_size.h"
#include "render/fonts/vector_font.h"
#include "render/window/editor_window.h"
#include "render/window/screen_metrics.h"
#include "ui/ui_context.h"

namespace tavo {

struct PagePreview {
  Ui& ui;                       // the screen, the mouse and the keyboard
  const ScreenMetrics& metrics;
  Settings& settings;           // the print image is switched on meanwhile
  PrinterSettings& printer_settings;
  PrinterState& printer;
  StructogramList& program;
  VectorFont& font;
  TextSizeState& text_size;
  OutputState& output;
  int& scroll_x;
  int& scroll_y;
  // Makes a structogram the active one (the editor keeps its name).
  std::function<void(TreeNode*)> make_active;
  // Set at the end: the main loop redraws everything.
  bool* redraw_all = nullptr;
};

// Runs the preview until the right button, Escape or a right click; without
// a printer driver only its message.
void page_preview(PagePreview& preview);

// The dimensions status field of `root` with the print scale: "??? x ???"
// without a printer.
std::string print_dimensions_text(const PrinterDefinition& definition, const TreeNode* root, double print_scale,
                                  bool inch_display);

}  // namespace tavo
