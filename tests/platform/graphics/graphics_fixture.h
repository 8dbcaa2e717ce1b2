#pragma once
// Small screens for driver tests: a user driver file with the asked mode in a
// fresh temporary directory, and pixel pictures to assert against.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/graphics/driver_file.h"
#include "platform/graphics/graphics.h"
#include "support/scratch_file.h"

namespace tavo::test {

inline std::string make_temp_dir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tavo_gfx_XXXXXX").string();
  const char* made = mkdtemp(pattern.data());
  if (made == nullptr) return {};
  remove_when_passed(made);
  return made;
}

inline void write_bytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Starts `g` on a user driver TEST.BGI with one mode of the given size.
inline void start_small_screen(Graphics& g, int width, int height, int colours = 16) {
  static const std::string dir = make_temp_dir();
  const char kind = colours == 2 ? 'B' : colours == 4 ? 'C' : 'A';
  const std::string name = kind + std::to_string(width % 1000) + "H" + std::to_string(height % 1000);
  write_bytes(dir + "/" + name + ".BGI", encode_driver_file(DriverFile{{{0, 0, width, height, colours}}}));
  int driver = install_user_driver(g, name);
  int mode = 0;
  init_graph(g, driver, mode, dir);
  ASSERT_EQ(graph_result(g), grOk);
}

// Rows of the screen rectangle, one character a pixel: '.' for 0, else the
// hex digit of the colour; rows joined by '|'.
inline std::string picture(const Framebuffer& fb, int x, int y, int w, int h) {
  std::string s;
  for (int r = 0; r < h; ++r) {
    if (r) s += '|';
    for (int c = 0; c < w; ++c) {
      const int v = fb.get(x + c, y + r);
      s += v == 0 ? '.' : "0123456789ABCDEF"[v];
    }
  }
  return s;
}

inline std::string picture(const Graphics& g, int x, int y, int w, int h) { return picture(g.screen, x, y, w, h); }

// Bounding box of the non-zero pixels: x1, y1, x2, y2 (x1 = -1 when none).
struct Box {
  int x1 = -1, y1 = -1, x2 = -1, y2 = -1;
  bool operator==(const Box&) const = default;
};

inline Box ink_box(const Graphics& g) {
  Box b;
  for (int y = 0; y < g.screen.height; ++y)
    for (int x = 0; x < g.screen.width; ++x)
      if (g.screen.get(x, y)) {
        if (b.x1 < 0 || x < b.x1) b.x1 = x;
        if (b.y1 < 0 || y < b.y1) b.y1 = y;
        b.x2 = std::max(b.x2, x);
        b.y2 = std::max(b.y2, y);
      }
  return b;
}

inline void PrintTo(const Box& b, std::ostream* os) { *os << b.x1 << "," << b.y1 << "-" << b.x2 << "," << b.y2; }

}  // namespace tavo::test
