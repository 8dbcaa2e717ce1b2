#pragma once
// The work area redraw: scroll limits, clearing, the drawing loop that
// starts again after Escape, and the status fields that follow it.
#include <functional>
#include <string_view>

#include "model/structogram_list.h"
#include "render/drawing/draw_context.h"

namespace tavo {

// The work area on the screen, as the main screen's metrics place it.
struct WorkArea {
  int x = 55;
  int y = 16;
  int width = 579;
  int height = 408;
};

// What the redraw hands back to the main screen.
struct WorkAreaHooks {
  std::function<void()> status_fields;  // free memory, dimensions, hierarchy
  std::function<void()> window_frame;   // frame, name strip with the program name, buttons
};

// With no error pending: a scroll offset beyond the root's screen size
// becomes max(0, size - work area size + 3).
void limit_scroll(const TreeNode* root, const WorkArea& area, int& scroll_x, int& scroll_y, ErrorCode pending);

// Fills the work area with work_bg and writes `message` (8x8, work_fg)
// centred 2 pixels below its top. Leaves the view port on the whole screen.
void clear_work_area(DrawContext& context, const WorkArea& area, std::string_view message);

// Redraws the work area with the structogram of `root` at the scroll
// offsets (limited first), drawing again from the start while Escape aborts
// it; then the status fields, and the root's print flags and the print
// magnification go into the output state. Returns the drawing's error.
[[nodiscard]] ErrorCode draw_work_area(DrawContext& context, TreeNode* root, const WorkArea& area, int& scroll_x, int& scroll_y,
                         ErrorCode pending, const WorkAreaHooks& hooks = {});

// The structogram named `active_name`: the window frame and the work area;
// 1301 when there is none.
[[nodiscard]] ErrorCode show_active_structogram(DrawContext& context, const StructogramList& program, std::string_view active_name,
                                  const WorkArea& area, int& scroll_x, int& scroll_y, ErrorCode pending,
                                  const WorkAreaHooks& hooks = {});

}  // namespace tavo
