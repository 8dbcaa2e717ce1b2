/*
 * Redraws the on-screen work area around the structogram walk. The scroll offsets are limited
 * first, then the area is cleared, and only then do they become the output origin that the walk
 * clips against. View ports are switched to the work area for drawing and back to the whole screen
 * before the status fields are written.
 */
#include "render/drawing/work_area.h"

#include <algorithm>
#include <string>

#include "render/drawing/drawing_errors.h"
#include "render/drawing/structogram_drawing.h"

namespace tavo {

namespace {

void whole_screen(GraphicsOutput& screen) {
  if (screen.platform == nullptr) return;
  set_view_port(screen, 0, 0, get_max_x(*screen.platform), get_max_y(*screen.platform), true);
}

// The corners are inclusive: x = 55 with width 579 ends at 633.
void work_view_port(GraphicsOutput& screen, const WorkArea& area) {
  set_view_port(screen, area.x, area.y, area.x + area.width - 1, area.y + area.height - 1, true);
}

}  // namespace

void limit_scroll(const TreeNode* root, const WorkArea& area, int& scroll_x, int& scroll_y, ErrorCode pending) {
  if (pending != kOk || root == nullptr || !root->object) return;
  const int w = root->object->overall.w_s;
  const int h = root->object->overall.h_s;
  // Only an offset beyond the whole size is changed: with w = 900 and width 579, 950 becomes 324
  // while 800 stays.
  if (scroll_x > w) scroll_x = std::max(0, w - area.width + 3);
  if (scroll_y > h) scroll_y = std::max(0, h - area.height + 3);
}

void clear_work_area(DrawContext& c, const WorkArea& area, std::string_view message) {
  if (c.screen.platform == nullptr) return;
  Graphics& g = *c.screen.platform;
  work_view_port(c.screen, area);
  set_fill_style(g, kSolidFill, c.settings.work_bg);
  bar(g, 0, 0, area.width - 1, area.height - 1);
  if (!message.empty()) {
    set_draw_colour(c.screen, c.settings.work_fg);
    set_text_style(c.screen, 0, kHorizDir, 1);
    // Each character is 8 wide: ten of them in 579 start at 249.
    const int x = (area.width - 8 * static_cast<int>(message.size())) / 2;
    text_out(c.screen, x, 2, std::string(message));
  }
  whole_screen(c.screen);
}

ErrorCode draw_work_area(DrawContext& c, TreeNode* root, const WorkArea& area, int& scroll_x, int& scroll_y,
                         ErrorCode pending, const WorkAreaHooks& hooks) {
  limit_scroll(root, area, scroll_x, scroll_y, pending);
  clear_work_area(c, area, "");
  // Set again because clearing leaves the view port on the whole screen.
  work_view_port(c.screen, area);
  c.output.output_mode = OutputTarget::kScreen;
  c.output.origin_x = scroll_x;
  c.output.origin_y = scroll_y;
  set_text_style(c.screen, 0, kHorizDir, 1);
  set_text_background(c.screen, kTextBackgroundNone);
  bool aborted = false;
  ErrorCode error = kOk;
  // Each pass clears the abort flag itself, so the loop ends with the first pass that runs through
  // without Escape.
  do {
    error = output_structogram(c, root, area.width, area.height, aborted);
  } while (aborted);
  whole_screen(c.screen);
  if (hooks.status_fields) hooks.status_fields();
  if (root != nullptr && root->object) {
    if (const RootPart* part = root->object->root()) {
      c.output.rotated = part->turned;
      c.output.centred = part->centred;
    }
  }
  c.output.print_scale = c.printer.print_scale_setting;
  return error;
}

ErrorCode show_active_structogram(DrawContext& c, const StructogramList& program, std::string_view active_name,
                                  const WorkArea& area, int& scroll_x, int& scroll_y, ErrorCode pending,
                                  const WorkAreaHooks& hooks) {
  // Looked up before the frame is drawn, so an unknown name leaves the screen as it was.
  TreeNode* root = find_structogram(program, active_name);
  if (root == nullptr) return kNoActiveStructogram;
  if (hooks.window_frame) hooks.window_frame();
  return draw_work_area(c, root, area, scroll_x, scroll_y, pending, hooks);
}

}  // namespace tavo
