/*
 * Runs the program as far as its first screen. run_tavo starts the PC, opens the graphics in the
 * detected or requested mode, makes sure that a mouse driver answers and its cursor really
 * appears, then draws the screen and polls the keyboard for an end key. A step that fails ends the
 * run with its own message or status, and once graphics are open they are closed before a message
 * is written.
 */
#include "app/tavo_start.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/first_screen.h"
#include "platform/cp437.h"
#include "platform/input/program_exit.h"
#include "platform/pc.h"
#include "render/primitives/fast_graphics.h"

namespace tavo {

namespace {

using namespace tavo::literals;

struct DisplayOptions {
  int driver = 0;
  int mode = 0;
  bool mono = false;
  bool no_version_screen = false;
};

// The cast to unsigned char is needed because toupper is undefined for negative values, which
// bytes above 127 would be where char is signed.
std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// The display options, any case, a later adapter option overriding an
// earlier one; other parameters are left to the file loading.
DisplayOptions display_options(int argc, char** argv) {
  DisplayOptions o;
  // Detection comes first, so its result stands when no adapter option follows; an option replaces
  // driver and mode together, as a mode has meaning only for its driver.
  detect_graph(o.driver, o.mode);
  for (int i = 1; i < argc; ++i) {
    const std::string p = upper(argv[i]);
    if (p == "/SUPERVGA") o.driver = kVga, o.mode = kVgaSuper;
    else if (p == "/VGA") o.driver = kVga, o.mode = kVgaHi;
    else if (p == "/EGA") o.driver = kEga, o.mode = kEgaHi;
    else if (p == "/HERCMONO") o.driver = kHercMono, o.mode = kHercMonoHi;
    else if (p == "/MONO") o.mono = true;
    else if (p == "/MD") o.no_version_screen = true;
  }
  return o;
}

// /proc/self/exe is Linux's link to the running program. If it cannot be read, the current
// directory is used instead of throwing.
std::string program_dir() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return ".";
  return exe.parent_path().string();
}

void say(const std::string& cp437) { std::fprintf(stderr, "%s\n", cp437_to_utf8(cp437).c_str()); }

// A character of 0 marks an extended key. The scan code alone would not do, since a plain "x" has
// 0x2D as well.
bool is_end_key(const BiosKey& k) { return k.ch == 0 && (k.scan == 0x12 || k.scan == 0x2D); }  // Alt+E, Alt+X

}  // namespace

int run_tavo(int argc, char** argv) {
  install_termination_handlers();
  Pc pc;
  std::string message;
  const int started = start_pc(pc, pc_options_from_environment(), message);
  if (started != 0) {
    std::fprintf(stderr, "tavo: %s\n", message.c_str());
    return started;
  }

  DisplayOptions o = display_options(argc, argv);
  const std::string drivers = program_dir();
  GraphicsOutput out;
  const int result = start_graphics_output(out, pc.graphics, o.driver, o.mode, drivers);
  if (result == grFileNotFound) {
    std::printf("BGI-Treiber EGAVGA.BGI oder HERC.BGI nicht unter dem Pfad\n%s gefunden! Programm beendet!\n",
                drivers.c_str());
    return 0;
  }
  // Graphics errors are negative, so the subtraction puts them above 800: -2 becomes 802.
  if (result < 0) return exit_status_for(800 - result);

  // Hercules graphics are unknown to the BIOS: the mouse driver is told by mode 6.
  if (pc.graphics.driver == kHercMono) bios_write_video_mode(pc, 6);
  int buttons = 0;
  // 0xFFFF is the mouse driver's answer to a reset when it is installed.
  if (mouse_driver_reset(pc, buttons) != 0xFFFF) {
    close_graph(pc.graphics);
    say("Kein Maustreiber im System! MOUSE.COM starten! PROGRAMM-ABBRUCH");
    return exit_status_for(994);
  }
  mouse_driver_show(pc);
  const MouseStatus at = mouse_driver_state(pc);
  bool cursor_seen = false;
  // Looks for the cursor on the diagonal from (x, y + 10) to (x + 10, y). One pixel that is not 0
  // is enough, which works only while the screen is still empty; the test must therefore stay
  // ahead of draw_first_screen.
  for (int i = 0; i <= 10; ++i) cursor_seen = cursor_seen || get_pixel(pc.graphics, at.x + i, at.y + 10 - i) != 0;
  mouse_driver_hide(pc);
  if (!cursor_seen) {
    close_graph(pc.graphics);
    say("Ihr Maustreiber ist nicht fähig die Maus in diesem Grafik-Modus darzustellen!"_cp437);
    return exit_status_for(992);
  }

  // The cursor stays hidden from the test above until the drawing is done, so the picture is not
  // painted over it.
  draw_first_screen(out);
  mouse_driver_show(pc);
  for (;;) {
    mouse_driver_state(pc);
    // A key is read only when one is waiting, so the loop never blocks in the read. Keys other
    // than the end keys are taken out of the buffer and dropped.
    if (bios_key_available(pc) && is_end_key(bios_read_key(pc))) break;
  }
  mouse_driver_hide(pc);
  close_graph(pc.graphics);
  return 0;
}

}  // namespace tavo
