#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/graphics/graphics.h"
#include "platform/input/bios.h"
#include "platform/input/clock.h"
#include "platform/input/mouse_driver.h"
#include "platform/sound/speaker.h"
#include "platform/video/presenter.h"

// The PC stand-in as one record: graphics driver, mouse driver, keyboard and
// BIOS, clock, speaker, and the host's presenter and event source. The
// application owns one and passes it by reference; a test makes a fresh one
// (headless, no event source, real clock unless it says otherwise).

namespace tavo {

class ScriptPlayer;

struct Pc {
  explicit Pc(Graphics& g = screen_graphics());
  ~Pc();
  Pc(const Pc&) = delete;
  Pc& operator=(const Pc&) = delete;

  Graphics& graphics;
  Clock clock;
  Bios bios;
  MouseDriver mouse;
  Speaker speaker;
  std::unique_ptr<Presenter> presenter;  // null: nothing shown
  std::unique_ptr<EventSource> events;   // null: no input at all
  ScriptPlayer* script = nullptr;        // the event source of a scripted run
  // Called from a poll after SIGINT, SIGTERM or SIGHUP (default: end with 128 + signal).
  std::function<void(int signal)> on_termination;
  std::int64_t last_present_ms = -1000;
  // The window's close button was pressed: an Escape went into the keyboard
  // buffer for whatever dialog is open; the main loop ends it as Alt+X.
  bool close_requested = false;
};

// The host set-up from the environment.
struct PcOptions {
  std::string video = "sdl";      // TAVO_VIDEO: sdl | headless
  std::string script_path;        // TAVO_SCRIPT: a scripted run (headless)
  std::string mouse = "present";  // TAVO_MOUSE: absent | nocursor
  std::string equipment;          // TAVO_EQUIPMENT: the equipment word (0x30: monochrome)
  std::string sound_log;          // TAVO_SOUND_LOG
  std::string title = "TAVO";     // the window title (CP437)
};

PcOptions pc_options_from_environment();

// Sets the host up as the options say. Returns 0; 1 with `message` when no
// display is there (or TAVO_VIDEO is neither sdl nor headless); 2 with
// `message` when the script cannot be read or holds an unknown command.
int start_pc(Pc& pc, const PcOptions& options, std::string& message);

// Every read of the mouse or the keyboard: shows the framebuffer when it
// changed, takes in the host's input, and with `may_wait` waits briefly when
// nothing came.
void pc_poll(Pc& pc, bool may_wait);
// Shows the framebuffer now if it changed.
void pc_present(Pc& pc);

}  // namespace tavo
