#pragma once
// The main screen's field table and the mouse speed.
#include "editing/editor_app.h"

namespace tavo {

// Field numbers of the main screen.
enum MainField : int {
  kFieldWastebasket = 10,
  kFieldStack = 11,
  kFieldClipboard = 12,
  kFieldSystemSettings = 13,
  kFieldLoad = 14,
  kFieldSave = 15,
  kFieldPrint = 16,
  kFieldHelp = 17,
  kFieldProgramEnd = 18,
  kFieldWorkArea = 19,
  kFieldProgramName = 20,
  kFieldScrollFirst = 21,
  kFieldScrollLast = 28,
  kFieldCornerFirst = 29,
  kFieldCornerLast = 32,
  kMainFieldCount = 32,
};

// Fields 1 to 32 and the end mark at 33, from the layout metrics.
FieldTable main_screen_fields(const ScreenMetrics& m);

// Sets the mouse ratio from the settings and fills the field table.
void define_screen_regions(EditorApp& app);

}  // namespace tavo
