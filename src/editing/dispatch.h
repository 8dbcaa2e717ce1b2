#pragma once
// Which operation an event on a field of the main screen reaches.
#include <string_view>

namespace tavo {

struct EditorApp;

enum class Action {
  kNothing,           // no operation and no redraw
  kNoOperationHint,   // the hint that no operation is possible, with `hint`
  kInsertByDragging,
  kEditDefaultTexts,
  kStructogramStack,
  kDragClipboard,
  kSystemSettings,
  kLoad,
  kSave,
  kSource,
  kPrint,
  kPrinterSettings,
  kHelp,
  kProgramEnd,
  kDragList,
  kDragObject,
  kWorkAreaClick,
  kOpenProcedure,
  kReturnAlongCallStack,
  kDragProgram,
  kEditProgramName,
  kScrollStep,
  kScrollJump,
  kKeyboardCommand,
};

struct Decision {
  Action action = Action::kNothing;
  std::string_view hint;  // for kNoOperationHint
};

// The dispatch table: `code` is the field number (1..32), 0 for a press
// outside every field, or a negated key code with kind 12.
Decision decide(int code, int kind);

// Runs what decide chose.
void dispatch(EditorApp& app, int code, int kind);

}  // namespace tavo
