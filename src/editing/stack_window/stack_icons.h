#pragma once
// The icons the bottom row shows while the stack window is open.
#include "render/window/icon_canvas.h"

namespace tavo {

IconImage sort_icon(bool descending);
IconImage new_structogram_icon();
IconImage call_hierarchy_icon();

}  // namespace tavo
