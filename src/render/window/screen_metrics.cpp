#include "render/window/screen_metrics.h"

namespace tavo {

ScreenMetrics screen_metrics(int screen_max_x, int screen_max_y) {
  ScreenMetrics m;
  m.screen_max_x = screen_max_x;
  m.screen_max_y = screen_max_y;
  m.row_y = screen_max_y - 36;
  m.frame_w = screen_max_x - 44;
  m.frame_h = m.row_y - 5;
  // The work area lies inside the frame, right of the button column and
  // between the name strip and the button row.
  m.work_x = m.frame_x + m.button_w + 1;
  m.work_y = m.frame_y + m.strip_h - 1;
  m.work_w = m.frame_w - m.button_w - 2;
  m.work_h = m.frame_h - m.button_h - m.strip_h;
  return m;
}

}  // namespace tavo
