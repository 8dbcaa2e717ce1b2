#pragma once
#include "platform/pc.h"

namespace tavo::testing {

// A PC with a 16-colour 640x480 screen already in graphics mode (no driver
// file needed), headless, without an event source.
struct ScreenPc {
  Graphics graphics;
  Pc pc{graphics};

  explicit ScreenPc(int width = 640, int height = 480, int max_colour = 15) {
    graphics.screen.resize(width, height, max_colour);
    graphics.active = true;
  }
  // A pattern so that a wrong restore shows.
  void fill_pattern() {
    for (int y = 0; y < graphics.screen.height; ++y)
      for (int x = 0; x < graphics.screen.width; ++x)
        graphics.screen.set(x, y, static_cast<std::uint8_t>((x * 7 + y * 3) % (graphics.screen.max_colour + 1)));
  }
  void fill(std::uint8_t colour) {
    std::fill(graphics.screen.pixels.begin(), graphics.screen.pixels.end(), colour);
  }
  std::uint8_t at(int x, int y) const { return graphics.screen.get(x, y); }
};

}  // namespace tavo::testing
