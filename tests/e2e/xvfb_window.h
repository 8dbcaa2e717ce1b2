#pragma once
// An Xvfb server of its own for a test, the SDL window of tavo on it, and
// what xdotool, xwd and Xlib tell about that window.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/graphics/png_image.h"
#include "run_program.h"
#include "support/golden_image.h"

namespace tavo::e2e {

inline std::string find_program(const std::string& name) {
  std::istringstream path(std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin");
  std::string dir;
  while (std::getline(path, dir, ':'))
    if (access((dir + "/" + name).c_str(), X_OK) == 0) return dir + "/" + name;
  return {};
}

struct Image {
  int width = 0, height = 0;
  std::string rgb;
  std::uint32_t at(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
    return static_cast<std::uint32_t>(static_cast<unsigned char>(rgb[i]) << 16 |
                                      static_cast<unsigned char>(rgb[i + 1]) << 8 |
                                      static_cast<unsigned char>(rgb[i + 2]));
  }
};

// A binary PPM (P6, maxval 255) as xwdtopnm writes it.
inline bool parse_ppm(const std::string& data, Image& out) {
  std::size_t pos = 0;
  std::vector<int> numbers;
  if (data.compare(0, 2, "P6") != 0) return false;
  pos = 2;
  while (numbers.size() < 3 && pos < data.size()) {
    if (data[pos] == '#') {
      while (pos < data.size() && data[pos] != '\n') ++pos;
    } else if (std::isdigit(static_cast<unsigned char>(data[pos]))) {
      int n = 0;
      while (pos < data.size() && std::isdigit(static_cast<unsigned char>(data[pos]))) n = n * 10 + (data[pos++] - '0');
      numbers.push_back(n);
      continue;
    }
    ++pos;
  }
  if (numbers.size() != 3 || numbers[2] != 255) return false;
  ++pos;  // the one blank after the maximum value
  out.width = numbers[0];
  out.height = numbers[1];
  out.rgb = data.substr(pos);
  return out.rgb.size() >= static_cast<std::size_t>(out.width) * out.height * 3;
}

// The framebuffer that a window scaled by `k` at (wx, wy) shows, in colour
// numbers. Returns how many of its pixels are not one standard colour over
// their whole k x k block (judged by the first and the last window pixel of
// the block), with the first of them in `first_fault`.
inline int window_picture(const Image& shot, int wx, int wy, int k, Framebuffer& out, std::string& first_fault) {
  out.resize(640, 480, 15);
  int faults = 0;
  first_fault.clear();
  for (int y = 0; y < 480; ++y)
    for (int xx = 0; xx < 640; ++xx) {
      const std::uint32_t got = shot.at(wx + xx * k, wy + y * k);
      const std::uint32_t got_corner = shot.at(wx + xx * k + k - 1, wy + y * k + k - 1);
      int colour = 0;
      while (colour < 16 && ega_colour_rgb(colour) != got) ++colour;
      if (colour < 16 && got_corner == got) {
        out.set(xx, y, static_cast<std::uint8_t>(colour));
        continue;
      }
      out.set(xx, y, 0);
      if (faults++ == 0) {
        std::ostringstream m;
        m << "first pixel of no standard colour at " << xx << "," << y << ": " << std::hex << got << " " << got_corner;
        first_fault = m.str();
      }
    }
  return faults;
}

inline bool regenerating_golden() {
  const char* value = std::getenv("TAVO_REGENERATE_GOLDEN");
  return value != nullptr && std::string(value) == "1";
}

class XvfbWindow : public ::testing::Test {
 public:
  void SetUp() override {
    const std::string xvfb = find_program("Xvfb");
    if (xvfb.empty()) GTEST_SKIP() << "Xvfb is not installed";
    fbdir = fresh_dir("tavo_e2e_xvfb");
    // Xvfb takes a free display itself and writes its number to the pipe
    // once it accepts connections: no two servers, of this run or another,
    // ever share one, and nothing is tried before it is there.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    Launch l;
    l.args = {xvfb, "-displayfd", std::to_string(ready[1]), "-screen", "0", "1280x1024x24", "-fbdir", fbdir,
              "-nolisten", "tcp"};
    xvfb_pid = start_program(l, fbdir + "/xvfb.log");
    close(ready[1]);
    display = read_display_number(ready[0]);
    close(ready[0]);
    ASSERT_GE(display, 0) << read_file(fbdir + "/xvfb.log");
  }
  // The number up to the line's end, or -1 once the server has gone or a
  // minute has passed.
  static int read_display_number(int fd) {
    std::string line;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (line.find('\n') == std::string::npos) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      pollfd p{fd, POLLIN, 0};
      if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) return -1;
      char buffer[32];
      const ssize_t n = read(fd, buffer, sizeof buffer);
      if (n <= 0) return -1;
      line.append(buffer, static_cast<std::size_t>(n));
    }
    return std::isdigit(static_cast<unsigned char>(line[0])) ? std::atoi(line.c_str()) : -1;
  }
  void TearDown() override {
    if (tavo_pid > 0) wait_program(tavo_pid, 0.1);
    if (xvfb_pid > 0) {
      kill(xvfb_pid, SIGTERM);
      wait_program(xvfb_pid, 10);
    }
    // The server's frame buffer and the logs stay for a look at a failure.
    if (!HasFailure() && !fbdir.empty()) std::filesystem::remove_all(fbdir);
  }
  Finished x(std::vector<std::string> args) {
    Launch l;
    l.args = std::move(args);
    l.env = {"DISPLAY=:" + std::to_string(display)};
    return run_program(l);
  }
  bool screenshot(Image& out) {
    const Finished f = x({find_program("sh"), "-c", "xwdtopnm " + fbdir + "/Xvfb_screen0 2>/dev/null"});
    return f.status == 0 && parse_ppm(f.output, out);
  }

  std::string fbdir;
  int display = 0;
  pid_t xvfb_pid = -1;
  pid_t tavo_pid = -1;
};

}  // namespace tavo::e2e
