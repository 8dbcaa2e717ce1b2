#pragma once
#include <cstdint>
#include <vector>

namespace tavo {

// The indexed screen: one byte a pixel, colours 0..15 (0..1 in two-colour modes).
struct Framebuffer {
  int width = 0;
  int height = 0;
  int max_colour = 15;
  std::vector<std::uint8_t> pixels;

  void resize(int w, int h, int colours_max) {
    width = w;
    height = h;
    max_colour = colours_max;
    pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
  }
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  std::uint8_t get(int x, int y) const {
    return contains(x, y) ? pixels[static_cast<std::size_t>(y) * width + x] : 0;
  }
  void set(int x, int y, std::uint8_t colour) {
    if (contains(x, y)) pixels[static_cast<std::size_t>(y) * width + x] = colour;
  }
  std::uint8_t* row(int y) { return pixels.data() + static_cast<std::size_t>(y) * width; }
};

}  // namespace tavo
