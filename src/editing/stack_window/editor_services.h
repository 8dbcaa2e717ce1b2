#pragma once
// The stack window's services as the running editor provides them: the
// print job and its page preview, the printer settings dialog and the
// source skeletons.
#include "editing/stack_window/stack_window.h"

namespace tavo {

StackWindowServices editor_stack_services(EditorApp& app);

}  // namespace tavo
