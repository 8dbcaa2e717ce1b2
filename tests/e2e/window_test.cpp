// The SDL window under Xvfb, driven with xdotool like a user would.
#include <gtest/gtest.h>

#include "xvfb_window.h"

namespace tavo::e2e {
namespace {

TEST_F(XvfbWindow, TavoShowsItsScreenFollowsTheMouseAndEndsOnAltX) {
  // Regenerating, the reference is what the window shows once it stays the
  // same; otherwise the window is waited for until it shows the reference.
  const bool regenerating = regenerating_golden();
  Framebuffer expected;
  if (!regenerating) {
    ASSERT_EQ(read_png(std::string(TAVO_TEST_DATA_DIR) + "/first_screen_vga.png", expected), kOk);
  }

  Launch l;
  l.args = {tavo_binary()};
  l.env = {"DISPLAY=:" + std::to_string(display), "TAVO_VIDEO=sdl"};
  l.unset = {"TAVO_SCRIPT", "SDL_VIDEODRIVER"};
  // A folder of its own: nothing a run leaves (a rescue file) reaches another.
  l.dir = fbdir;
  const std::string out = fbdir + "/tavo.log";
  tavo_pid = start_program(l, out);

  // The window is made hidden at 640 x 480 and shown once it has its scaled
  // size: only the visible window has the geometry to measure.
  const Finished search = x({find_program("xdotool"), "search", "--sync", "--onlyvisible", "--name", "^TAVO"});
  ASSERT_EQ(search.status, 0) << read_file(out);
  const std::string window = search.output.substr(0, search.output.find('\n'));
  const Finished geometry = x({find_program("xdotool"), "getwindowgeometry", "--shell", window});
  ASSERT_EQ(geometry.status, 0);
  int wx = 0, wy = 0, ww = 0, wh = 0;
  std::istringstream lines(geometry.output);
  for (std::string line; std::getline(lines, line);) {
    const auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    const std::string key = line.substr(0, eq);
    const int value = std::atoi(line.c_str() + eq + 1);
    if (key == "X") wx = value;
    if (key == "Y") wy = value;
    if (key == "WIDTH") ww = value;
    if (key == "HEIGHT") wh = value;
  }
  // The largest integer scale that fits the desktop, nearest neighbour.
  ASSERT_EQ(ww % 640, 0) << ww;
  const int k = ww / 640;
  EXPECT_EQ(k, 2);
  EXPECT_EQ(wh, 480 * k);

  // The window carries the program's icon, 48 x 48.
  if (const std::string xprop = find_program("xprop"); !xprop.empty()) {
    const Finished icon = x({xprop, "-id", window, "_NET_WM_ICON"});
    ASSERT_EQ(icon.status, 0) << icon.output;
    EXPECT_NE(icon.output.find("Icon (48 x 48)"), std::string::npos) << icon.output.substr(0, 200);
  }

  // A click outside every field (it does nothing), then the pointer over the
  // work area, as in the scripted first shot.
  const std::string xdotool = find_program("xdotool");
  ASSERT_EQ(x({xdotool, "mousemove", "--window", window, std::to_string(20 * k), std::to_string(400 * k)}).status, 0);
  ASSERT_EQ(x({xdotool, "click", "1"}).status, 0);
  ASSERT_EQ(x({xdotool, "mousemove", "--window", window, std::to_string(300 * k), std::to_string(200 * k)}).status, 0);

  // The window shows the framebuffer with the cursor where the pointer is.
  Framebuffer shown, previous;
  int faults = -1;
  std::string first_fault;
  // A loaded machine may take a while to start the window and draw it: the
  // bound only ends a run that never shows the picture.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  for (int same = 0; std::chrono::steady_clock::now() < deadline;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    Image shot;
    if (!screenshot(shot) || shot.width < wx + ww || shot.height < wy + wh) continue;
    faults = window_picture(shot, wx, wy, k, shown, first_fault);
    same = faults == 0 && shown.pixels == previous.pixels ? same + 1 : 0;
    previous = shown;
    if (faults == 0 && (regenerating ? same >= 2 : shown.pixels == expected.pixels)) break;
  }
  ASSERT_GE(faults, 0) << "no screenshot of the whole window";
  EXPECT_EQ(faults, 0) << first_fault;
  EXPECT_TRUE(test::matches_golden(shown, TAVO_TEST_DATA_DIR, "first_screen_vga"));

  ASSERT_EQ(x({xdotool, "key", "alt+x"}).status, 0);
  EXPECT_EQ(wait_program(tavo_pid, 60), 0) << read_file(out);
  tavo_pid = -1;
}

}  // namespace
}  // namespace tavo::e2e
