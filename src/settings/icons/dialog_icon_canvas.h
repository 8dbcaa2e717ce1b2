#pragma once
// Building 32x32 two-plane icons: pixel art from rows of characters, and a
// few strokes (lines, frames, 8x8 letters) for the pictures that vary only in
// a detail. 1 is a pixel of the first plane (drawn in the first colour), 2 of
// the second plane (the second colour).
#include <array>
#include <cstdint>
#include <string_view>

namespace tavo {

using IconBytes = std::array<std::uint8_t, 256>;

class DialogIconCanvas {
 public:
  // Rows of up to 32 characters: ' ' or '.' nothing, 'X' first plane, 'O' second plane.
  static DialogIconCanvas from_art(const std::array<std::string_view, 32>& rows);

  void set(int x, int y, int plane);
  void hline(int x1, int x2, int y, int plane);
  void vline(int x, int y1, int y2, int plane);
  void frame(int x, int y, int width, int height, int plane);
  void fill(int x, int y, int width, int height, int plane);
  void line(int x1, int y1, int x2, int y2, int plane);
  // 8x8 text with its top left corner at (x, y).
  void text(int x, int y, std::string_view text, int plane);

  IconBytes bytes() const;

 private:
  std::array<std::array<std::uint8_t, 32>, 32> pixels_{};
};

}  // namespace tavo
