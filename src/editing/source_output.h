#pragma once
// Source skeletons from the main menu and from the stack window.
#include "platform/error_code.h"

namespace tavo {

struct EditorApp;

// The source command with the editor's tab width and the tab answer kept
// from the last call; the busy cursor shows during the generation. 0, or the
// code that has been reported.
[[nodiscard]] ErrorCode source_output_command(EditorApp& app, bool from_stack_window);

}  // namespace tavo
