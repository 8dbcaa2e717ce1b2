#include "editing/stack_window/stack_icons.h"

namespace tavo {

namespace {

// A sheet of paper with a folded corner.
void sheet(IconCanvas& c) {
  c.fill(6, 2, 20, 28);
  c.outline({6, 2, 20, 2, 25, 7, 25, 29, 6, 29});
  c.line(20, 2, 20, 7);
  c.line(20, 7, 25, 7);
}

}  // namespace

IconImage sort_icon(bool descending) {
  IconCanvas c;
  c.fill(2, 2, 28, 28);
  c.frame(2, 2, 28, 28);
  // Bars growing downwards (ascending) or upwards (descending).
  for (int i = 0; i < 4; ++i) {
    const int len = descending ? 16 - 4 * i : 4 + 4 * i;
    c.fill(5, 6 + 6 * i, len, 3, IconCanvas::kLine);
  }
  // The arrow of the direction.
  c.line(25, 6, 25, 26);
  if (descending) {
    c.line(25, 6, 22, 10);
    c.line(25, 6, 28, 10);
  } else {
    c.line(25, 26, 22, 22);
    c.line(25, 26, 28, 22);
  }
  return c.image();
}

IconImage new_structogram_icon() {
  IconCanvas c;
  sheet(c);
  // A small structogram on the sheet and a plus for "new".
  c.frame(9, 10, 10, 14);
  c.line(9, 14, 18, 14);
  c.line(9, 18, 18, 18);
  c.fill(20, 18, 10, 2, IconCanvas::kLine);
  c.fill(24, 14, 2, 10, IconCanvas::kLine);
  return c.image();
}

IconImage call_hierarchy_icon() {
  IconCanvas c;
  // Three boxes joined as a tree.
  c.fill(11, 2, 10, 7);
  c.frame(11, 2, 10, 7);
  c.fill(2, 22, 10, 7);
  c.frame(2, 22, 10, 7);
  c.fill(20, 22, 10, 7);
  c.frame(20, 22, 10, 7);
  c.line(16, 9, 16, 15);
  c.line(7, 15, 25, 15);
  c.line(7, 15, 7, 22);
  c.line(25, 15, 25, 22);
  return c.image();
}

}  // namespace tavo
