/*
 * Builds the table of clickable fields from the screen metrics and stores it in the application. A
 * change of metrics therefore needs define_screen_regions again.
 */
#include "editing/screen_regions.h"

#include "ui/events/mouse.h"

namespace tavo {

FieldTable main_screen_fields(const ScreenMetrics& m) {
  FieldTable t;
  for (int n = 1; n <= 9; ++n) define_field(t, n, m.symbol_x, m.symbol_y + m.symbol_step * (n - 1), 32, 32);
  define_field(t, kFieldWastebasket, m.row_x, m.row_y, 32, 32);
  // k = 2 to 9 become fields 11 to 18; position 1 stays empty, so field 11 lies two steps from the
  // wastebasket.
  for (int k = 2; k <= 9; ++k) define_field(t, 9 + k, m.row_x + m.row_step * k, m.row_y, 32, 32);
  define_field(t, kFieldWorkArea, m.work_x, m.work_y, m.work_w, m.work_h);
  define_field(t, kFieldProgramName, 55, 0, m.work_w - 28, 16);
  // Fields at the right and bottom are measured back from the screen's edge: with my = 479, field
  // 22 starts at y = 396.
  const int mx = m.screen_max_x, my = m.screen_max_y;
  define_field(t, 21, 40, 15, 14, 14);
  define_field(t, 23, 40, 29, 14, 14);
  define_field(t, 22, 40, my - 83, 14, 14);
  define_field(t, 24, 40, my - 69, 14, 14);
  define_field(t, 25, 54, my - 55, 14, 14);
  define_field(t, 27, 68, my - 55, 14, 14);
  define_field(t, 26, mx - 47, my - 55, 14, 14);
  define_field(t, 28, mx - 33, my - 55, 14, 14);
  define_field(t, 29, 40, 1, 14, 14);
  define_field(t, 30, mx - 19, my - 55, 14, 14);
  define_field(t, 31, mx - 19, 1, 14, 14);
  define_field(t, 32, 40, my - 55, 14, 14);
  end_fields(t, kMainFieldCount + 1);
  return t;
}

void define_screen_regions(EditorApp& app) {
  set_mouse_speed(app.ui, app.settings.mouse_speed_x, app.settings.mouse_speed_y);
  app.fields = main_screen_fields(app.metrics);
}

}  // namespace tavo
