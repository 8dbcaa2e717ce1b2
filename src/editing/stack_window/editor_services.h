#pragma once
// The stack window's services as the running editor provides them: the
// print job and its page preview, the printer settings dialog.
#include "editing/stack_window/stack_window.h"

namespace tavo {

StackWindowServices editor_stack_services(EditorApp& app);

}  // namespace tavo
