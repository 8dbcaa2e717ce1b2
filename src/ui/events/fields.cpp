/*
 * Keeps a table of rectangles numbered from 1 and finds the lowest-numbered one under a point. A
 * negative x ends the search, so fields on screen must come before the mark set by end_fields.
 */
#include "ui/events/fields.h"

namespace tavo {

void define_field(FieldTable& table, int n, int x, int y, int width, int height) {
  if (n < 1 || n > kMaxFields) return;
  table.entries[static_cast<std::size_t>(n)] = IconField{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                                                         static_cast<std::int16_t>(width),
                                                         static_cast<std::int16_t>(height)};
}

void end_fields(FieldTable& table, int n) { define_field(table, n, -99, -99, 0, 0); }

bool point_in_field(const IconField& field, int px, int py) {
  // Right and bottom edges are excluded: x 10 with width 5 covers 10 to 14.
  return field.x <= px && px < field.x + field.width && field.y <= py && py < field.y + field.height;
}

int hit_field(const FieldTable& table, int px, int py) {
  for (int n = 1; n <= kMaxFields + 1; ++n) {
    const IconField& field = table.entries[static_cast<std::size_t>(n)];
    if (field.x < 0) return 0;
    if (n <= kMaxFields && point_in_field(field, px, py)) return n;
  }
  return 0;
}

}  // namespace tavo
