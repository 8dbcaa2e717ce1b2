// The window's own controls under Xvfb: the close button while a dialog or
// the text editor is open, the least size and the picture scaled down below
// it, and the mouse wheel. What the window must show is what a scripted run
// of the same steps shows.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <fstream>

#include "xvfb_window.h"

namespace tavo::e2e {
namespace {

class WindowControls : public XvfbWindow {
 protected:
  void SetUp() override {
    XvfbWindow::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    dir = fresh_dir("tavo_e2e_window_controls");
  }
  void TearDown() override {
    XvfbWindow::TearDown();
    if (!HasFailure() && !dir.empty()) std::filesystem::remove_all(dir);
  }

  void write(const std::string& name, const std::string& text) const {
    std::ofstream(dir + "/" + name, std::ios::binary) << text;
  }

  // The framebuffer a scripted run shows at its end ("shot" last).
  Framebuffer scripted(const std::string& file, const std::string& script) {
    // Beside the window's folder, which the file selector lists.
    const std::string run_dir = fresh_dir("tavo_e2e_window_scripted");
    std::ofstream(run_dir + "/run.script") << script << "wait 5\nshot ref.png\n";
    Launch l;
    l.args = {tavo_binary(), "/MD", dir + "/" + file};
    l.env = {"TAVO_SCRIPT=run.script"};
    l.dir = run_dir;
    const Finished f = run_program(l);
    EXPECT_EQ(f.status, 0) << f.output;
    Framebuffer fb;
    EXPECT_EQ(read_png(run_dir + "/ref.png", fb), kOk) << f.output;
    std::filesystem::remove_all(run_dir);
    return fb;
  }

  // Starts tavo in its window on `file` and waits for the visible window.
  void start(const std::string& file) {
    Launch l;
    l.args = {tavo_binary(), "/MD", dir + "/" + file};
    l.env = {"DISPLAY=:" + std::to_string(display), "TAVO_VIDEO=sdl"};
    l.unset = {"TAVO_SCRIPT", "SDL_VIDEODRIVER"};
    l.dir = dir;
    log = dir + "/tavo.log";
    tavo_pid = start_program(l, log);
    const Finished search = x({find_program("xdotool"), "search", "--sync", "--onlyvisible", "--name", "^TAVO"});
    ASSERT_EQ(search.status, 0) << read_file(log);
    window = search.output.substr(0, search.output.find('\n'));
    measure();
    ASSERT_GT(ww, 0);
    k = ww / 640;
    ASSERT_GE(k, 1);
  }
  void measure() {
    const Finished geometry = x({find_program("xdotool"), "getwindowgeometry", "--shell", window});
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
  }
  void xdotool(std::vector<std::string> args) {
    args.insert(args.begin(), find_program("xdotool"));
    ASSERT_EQ(x(args).status, 0);
  }
  // The pointer onto a framebuffer pixel of the window at scale k.
  void point(int fx, int fy) {
    xdotool({"mousemove", "--window", window, std::to_string(fx * k + k / 2), std::to_string(fy * k + k / 2)});
  }
  void click_at(int fx, int fy, const std::string& button = "1") {
    point(fx, fy);
    xdotool({"click", button});
  }

  // Opens the text editor on the statement at (fx, fy) with a click. A
  // click is told from a hold by real time: on a loaded machine a click
  // that came out as a hold (which moves nothing) is made again.
  void open_editor_at(int fx, int fy, const Framebuffer& editor_open, std::string& why) {
    for (int attempt = 0; attempt < 5; ++attempt) {
      click_at(fx, fy);
      if (shows(editor_open, why, 10)) return;
      std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    ADD_FAILURE() << "the text editor did not open: " << why;
  }

  // Waits until the window shows `expected`; false after `seconds`.
  bool shows(const Framebuffer& expected, std::string& why, int seconds = 30) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    Framebuffer shown;
    while (std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      Image shot;
      if (!screenshot(shot) || shot.width < wx + ww || shot.height < wy + wh) continue;
      if (window_picture(shot, wx, wy, k, shown, why) == 0 && shown.pixels == expected.pixels) return true;
    }
    int differ = 0;
    for (std::size_t i = 0; i < shown.pixels.size() && i < expected.pixels.size(); ++i)
      differ += shown.pixels[i] != expected.pixels[i] ? 1 : 0;
    why += " " + std::to_string(differ) + " pixels differ (shown.png, expected.png in " + dir + ")";
    EXPECT_EQ(write_png(shown, dir + "/shown.png"), kOk);
    EXPECT_EQ(write_png(expected, dir + "/expected.png"), kOk);
    return false;
  }

  // WM_DELETE_WINDOW, as a window manager sends it for the close button.
  void press_close_button() {
    Display* d = XOpenDisplay((":" + std::to_string(display)).c_str());
    ASSERT_NE(d, nullptr);
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = std::stoul(window);
    e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, e.xclient.window, False, NoEventMask, &e);
    XFlush(d);
    XCloseDisplay(d);
  }

  // The least size the window asks the window manager for.
  bool minimum_size(int& width, int& height) {
    Display* d = XOpenDisplay((":" + std::to_string(display)).c_str());
    if (d == nullptr) return false;
    XSizeHints hints{};
    long supplied = 0;
    const bool got = XGetWMNormalHints(d, std::stoul(window), &hints, &supplied) != 0 && (hints.flags & PMinSize);
    width = hints.min_width;
    height = hints.min_height;
    XCloseDisplay(d);
    return got;
  }

  int ended(double seconds = 30) {
    const int status = wait_program(tavo_pid, seconds);
    if (status >= 0) tavo_pid = -1;
    return status;
  }

  std::string dir, log, window;
  int wx = 0, wy = 0, ww = 0, wh = 0, k = 1;
};

// The example's first statement, the load icon and a point of the work area.
constexpr int kStatementX = 75, kStatementY = 56;
constexpr int kLoadX = 40 + 43 * 5 + 16, kIconRowY = 479 - 36 + 16;
constexpr int kRestX = 300, kRestY = 200;

std::string example() { return read_file(std::string(TAVO_BIN_DIR) + "/BEISPIEL.SMD"); }

TEST_F(WindowControls, CloseEndsTheTextEditorAsEscapeAndAsksNothingMoreWhenNothingChanged) {
  write("BEISPIEL.SMD", example());
  start("BEISPIEL.SMD");
  std::string why;
  open_editor_at(kStatementX, kStatementY, scripted("BEISPIEL.SMD", "click left 75 56\n"), why);
  ASSERT_FALSE(HasFailure());
  xdotool({"type", "abc"});
  press_close_button();
  // The text goes back as Escape and "Ja" would have it: nothing to save.
  EXPECT_EQ(ended(), 0) << read_file(log);
  EXPECT_EQ(read_file(dir + "/BEISPIEL.SMD"), example());
}

TEST_F(WindowControls, CloseCancelsADialogAndThenAsksTheEndQuestion) {
  write("BEISPIEL.SMD", example());
  start("BEISPIEL.SMD");
  // A change kept with Alt+F4, then the load question.
  const std::string change = "click left 75 56\nwait 2\ntype abc\nkey Alt+F4\nwait 5\n";
  std::string why;
  open_editor_at(kStatementX, kStatementY, scripted("BEISPIEL.SMD", "click left 75 56\n"), why);
  ASSERT_FALSE(HasFailure());
  xdotool({"type", "abc"});
  xdotool({"key", "alt+F4"});
  click_at(kLoadX, kIconRowY);
  const std::string pointer = "move " + std::to_string(kLoadX) + " " + std::to_string(kIconRowY) + "\n";
  ASSERT_TRUE(shows(scripted("BEISPIEL.SMD", change + "click left " + std::to_string(kLoadX) + " " +
                                                 std::to_string(kIconRowY) + "\n"),
                    why))
      << why;
  press_close_button();
  const Framebuffer end_question = scripted("BEISPIEL.SMD", change + "key Alt+X\nwait 2\n" + pointer);
  ASSERT_TRUE(shows(end_question, why)) << why;
  // Escape takes ABBRUCH: the program goes on; a second close asks again,
  // and Tab and Enter take "beenden".
  xdotool({"key", "Escape"});
  ASSERT_TRUE(shows(scripted("BEISPIEL.SMD", change + pointer), why)) << why;
  press_close_button();
  ASSERT_TRUE(shows(end_question, why)) << why;
  xdotool({"key", "Tab", "Return"});
  EXPECT_EQ(ended(), 0) << read_file(log);
  EXPECT_EQ(read_file(dir + "/BEISPIEL.SMD"), example());
}

TEST_F(WindowControls, CloseEndsTheFileSelectorAlsoWhenItsDriveBoxTookTheEscape) {
  write("BEISPIEL.SMD", example());
  start("BEISPIEL.SMD");
  // The load question ("Neu" by Tab and Enter), then the selector's drive
  // box, which waits for a letter or Esc.
  const std::string load = "click left " + std::to_string(kLoadX) + " " + std::to_string(kIconRowY) + "\n";
  std::string why;
  click_at(kLoadX, kIconRowY);
  ASSERT_TRUE(shows(scripted("BEISPIEL.SMD", load), why)) << why;
  xdotool({"key", "Tab", "Return"});
  const std::string selector = load + "wait 2\nkey Tab\nkey Enter\nwait 2\n";
  ASSERT_TRUE(shows(scripted("BEISPIEL.SMD", selector), why)) << why;
  click_at(381, 287);
  ASSERT_TRUE(shows(scripted("BEISPIEL.SMD", selector + "click left 381 287\n"), why)) << why;
  press_close_button();
  // Nothing changed: no question, the program ends.
  EXPECT_EQ(ended(), 0) << read_file(log);
}

TEST_F(WindowControls, TheWindowKeepsOneScreenOrScalesThePictureDown) {
  write("BEISPIEL.SMD", example());
  start("BEISPIEL.SMD");
  int min_w = 0, min_h = 0;
  ASSERT_TRUE(minimum_size(min_w, min_h));
  EXPECT_EQ(min_w, 640);
  EXPECT_EQ(min_h, 480);
  point(kRestX, kRestY);
  const Framebuffer full = scripted("BEISPIEL.SMD", "move 300 200\n");
  std::string why;
  ASSERT_TRUE(shows(full, why)) << why;
  // Without a window manager nothing holds the least size: the window
  // becomes half as large and shows the whole picture at half its size.
  xdotool({"windowsize", window, "320", "240"});
  int faults = -1;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    measure();
    Image shot;
    if (ww != 320 || !screenshot(shot) || shot.width < wx + ww || shot.height < wy + wh) continue;
    // Each window pixel is one of the four framebuffer pixels it stands for.
    faults = 0;
    for (int y = 0; y < 240; ++y)
      for (int xx = 0; xx < 320; ++xx) {
        const std::uint32_t got = shot.at(wx + xx, wy + y);
        bool found = false;
        for (int dy = 0; dy < 2 && !found; ++dy)
          for (int dx = 0; dx < 2 && !found; ++dx)
            found = ega_colour_rgb(full.get(2 * xx + dx, 2 * y + dy)) == got;
        faults += found ? 0 : 1;
      }
    if (faults < 50) break;
  }
  EXPECT_GE(faults, 0) << "the window kept its size";
  EXPECT_LT(faults, 50) << "of 76800 window pixels";
  EXPECT_EQ(wh, 240);
  xdotool({"key", "alt+x"});
  EXPECT_EQ(ended(), 0) << read_file(log);
}

// A structogram larger than the work area both ways: 60 statements, one of
// them wider than the screen.
std::string large_program() {
  std::string smd = "PROGRAM Gross\r\nPROCEDURE Haupt\r\nATTRIBUTE\r\nATTR_END\r\nBEGIN\r\n";
  for (int i = 0; i < 60; ++i) {
    const std::string text = i == 0 ? std::string(120, 'w') : "a" + std::to_string(i) + " := " + std::to_string(i);
    smd += "ANWEISUNG\r\nATTRIBUTE\r\nTEXT\r\n" + text + "\r\nTEXTEND\r\nATTR_END\r\n";
  }
  return smd + "END\r\n\r\n";
}

TEST_F(WindowControls, TheWheelScrollsTheWorkAreaTheFileListAndTheHelp) {
  write("GROSS.SMD", large_program());
  for (int i = 0; i < 15; ++i) write("A" + std::to_string(10 + i) + ".SMD", "PROGRAM A\r\n");
  start("GROSS.SMD");
  point(kRestX, kRestY);
  const std::string rest = "move 300 200\n";
  std::string why;
  ASSERT_TRUE(shows(scripted("GROSS.SMD", rest), why)) << why;
  // A notch is a small step of the roll buttons (a right click on them).
  xdotool({"click", "5"});
  ASSERT_TRUE(shows(scripted("GROSS.SMD", "click right 47 36\n" + rest), why)) << "down: " << why;
  xdotool({"click", "4"});
  ASSERT_TRUE(shows(scripted("GROSS.SMD", "click right 47 36\nclick right 47 22\n" + rest), why)) << "up: " << why;
  xdotool({"keydown", "shift"});
  xdotool({"click", "5"});
  xdotool({"keyup", "shift"});
  ASSERT_TRUE(shows(scripted("GROSS.SMD", "click right 47 36\nclick right 47 22\nclick right 75 431\n" + rest), why))
      << "sideways: " << why;

  // The file list of the load selector: a notch is a line.
  const std::string load = "click left " + std::to_string(kLoadX) + " " + std::to_string(kIconRowY) +
                           "\nwait 2\nkey Tab\nkey Enter\nwait 2\n";
  const std::string before = "click right 47 36\nclick right 47 22\nclick right 75 431\n";
  click_at(kLoadX, kIconRowY);
  ASSERT_TRUE(shows(scripted("GROSS.SMD", before + "click left " + std::to_string(kLoadX) + " " +
                                              std::to_string(kIconRowY) + "\n"),
                    why))
      << "load question: " << why;
  xdotool({"key", "Tab", "Return"});
  point(kRestX, kRestY);
  ASSERT_TRUE(shows(scripted("GROSS.SMD", before + load + rest), why)) << "selector: " << why;
  xdotool({"click", "5"});
  ASSERT_TRUE(shows(scripted("GROSS.SMD", before + load + "key Down\n" + rest), why)) << "list: " << why;
  xdotool({"key", "Escape"});

  // The help: " - Die Editoren" has two pages; the wheel turns them on and back.
  const std::string help = "key F1\nwait 2\nclick left 100 146\nwait 2\n";
  xdotool({"key", "F1"});
  click_at(100, 146);
  point(kRestX, kRestY);
  const std::string after_selector = before + load + "key Down\nkey Esc\nwait 2\n";
  const Framebuffer first_page = scripted("GROSS.SMD", after_selector + help + rest);
  ASSERT_TRUE(shows(first_page, why)) << "help: " << why;
  xdotool({"click", "5"});
  ASSERT_TRUE(shows(scripted("GROSS.SMD", after_selector + help + "click left 300 200\n" + rest), why))
      << "next page: " << why;
  xdotool({"click", "4"});
  ASSERT_TRUE(shows(first_page, why)) << "page before: " << why;
  xdotool({"click", "3"});
  xdotool({"key", "alt+x"});
  EXPECT_EQ(ended(), 0) << read_file(log);
}

}  // namespace
}  // namespace tavo::e2e
