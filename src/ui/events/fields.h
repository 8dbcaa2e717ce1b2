#pragma once
#include <array>
#include <cstdint>

// Field tables: the rectangles a press is hit-tested against. Entries are
// numbered from 1; the first entry whose x is negative ends the table.

namespace tavo {

struct IconField {
  std::int16_t x = -1;
  std::int16_t y = -1;
  std::int16_t width = 0;
  std::int16_t height = 0;
};

inline constexpr int kMaxFields = 50;

// Entry 0 is unused so that field n is entries[n]; one extra entry always
// holds an end mark, so a table of 50 fields still ends.
struct FieldTable {
  std::array<IconField, kMaxFields + 2> entries{};
};

// Sets entry n (1..50); other numbers are ignored.
void define_field(FieldTable& table, int n, int x, int y, int width, int height);
// Entry n becomes the end mark (x = y = -99).
void end_fields(FieldTable& table, int n);

// x <= px < x + width and y <= py < y + height.
bool point_in_field(const IconField& field, int px, int py);

// The first entry from 1 upwards that contains the point, looking no further
// than the first entry with a negative x; 0 when none.
int hit_field(const FieldTable& table, int px, int py);

}  // namespace tavo
