#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace tavo {

// The indexed screen: one byte a pixel, colours 0..15 (0..1 in two-colour modes).
// `palette` says which of the 16 standard EGA colours each pixel value shows
// (identity unless the background colour was changed: set_bk_colour changes
// entry 0, as on the EGA/VGA). Presenters and the PNG writer show palette[p].
struct Framebuffer {
  int width = 0;
  int height = 0;
  int max_colour = 15;
  std::vector<std::uint8_t> pixels;
  std::array<std::uint8_t, 16> palette = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

  void resize(int w, int h, int colours_max) {
    width = w;
    height = h;
    max_colour = colours_max;
    pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    for (int i = 0; i < 16; ++i) palette[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
  }
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  std::uint8_t get(int x, int y) const {
    return contains(x, y) ? pixels[static_cast<std::size_t>(y) * width + x] : 0;
  }
  void set(int x, int y, std::uint8_t colour) {
    if (contains(x, y)) pixels[static_cast<std::size_t>(y) * width + x] = colour;
  }
  std::uint8_t* row(int y) { return pixels.data() + static_cast<std::size_t>(y) * width; }
  const std::uint8_t* row(int y) const { return pixels.data() + static_cast<std::size_t>(y) * width; }
  // The standard EGA colour a pixel shows (0..15).
  std::uint8_t shown(int x, int y) const { return palette[get(x, y) & 15u]; }
};

}  // namespace tavo
