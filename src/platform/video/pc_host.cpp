// The PC stand-in's set-up from the environment, and the poll every input read goes through.
#include <cstdlib>

#include "platform/input/program_exit.h"
#include "platform/pc.h"
#include "platform/script/script_player.h"
#include "platform/video/headless.h"
#include "platform/video/window_backend.h"

namespace tavo {

namespace {

// The window is repainted at most this often while the program keeps polling.
constexpr std::int64_t kPresentIntervalMs = 20;

// An unset variable and an empty one look the same to the callers.
std::string env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

}  // namespace

Pc::Pc(Graphics& g) : graphics(g) {}

// A tone still sounding is stopped and logged here, while the speaker and clock members still
// exist.
Pc::~Pc() { speaker_silence(*this); }

PcOptions pc_options_from_environment() {
  PcOptions o;
  if (const std::string v = env("TAVO_VIDEO"); !v.empty()) o.video = v;
  o.script_path = env("TAVO_SCRIPT");
  if (const std::string v = env("TAVO_MOUSE"); !v.empty()) o.mouse = v;
  o.equipment = env("TAVO_EQUIPMENT");
  o.sound_log = env("TAVO_SOUND_LOG");
  return o;
}

// Returns 0 on success, 2 when the script does not load and 1 when no window can be had. A script
// takes precedence over options.video.
int start_pc(Pc& pc, const PcOptions& options, std::string& message) {
  pc.mouse.installed = options.mouse != "absent";
  pc.mouse.graphics_cursor = options.mouse != "nocursor";
  if (!options.equipment.empty()) {
    char* end = nullptr;
    const unsigned long word = std::strtoul(options.equipment.c_str(), &end, 0);
    // Base 0 also accepts hex and octal. "0x41" is taken, while "65x" or a value above 0xFFFF
    // leaves the equipment word as it was.
    if (end && *end == '\0' && word <= 0xFFFF) pc.bios.equipment = static_cast<std::uint16_t>(word);
  }
  pc.speaker.log_path = options.sound_log;

  if (!options.script_path.empty()) {
    Script script;
    if (!load_script(options.script_path, script, message)) {
      message = "script " + message;
      return 2;
    }
    pc.clock.is_virtual = true;
    pc.clock.virtual_ms = 0;
    auto player = std::make_unique<ScriptPlayer>(std::move(script));
    // pc.script only observes the player; pc.events owns it, so the pointer is taken before the
    // move.
    pc.script = player.get();
    pc.events = std::move(player);
    pc.presenter = make_headless_presenter();
    return 0;
  }
  if (options.video == "headless") {
    pc.presenter = make_headless_presenter();
    pc.events = make_idle_events();
    return 0;
  }
  if (options.video != "sdl") {
    message = "TAVO_VIDEO=" + options.video + " is not known (sdl or headless)";
    return 1;
  }
  if (window_backend().open_window == nullptr) {
    message = "this program has no window (TAVO_VIDEO=headless or TAVO_SCRIPT run it without one)";
    return 1;
  }
  WindowHost host;
  if (!window_backend().open_window(options.title, host, message)) return 1;
  pc.presenter = std::move(host.presenter);
  pc.events = std::move(host.events);
  // This only permits audio; the device is opened at the first tone.
  pc.speaker.audio = true;
  return 0;
}

void pc_present(Pc& pc) {
  if (!pc.presenter) return;
  // Noted even if the presenter finds nothing to draw, so the interval restarts with each attempt.
  pc.last_present_ms = clock_ms(pc.clock);
  pc.presenter->present(pc.graphics.screen);
}

void pc_poll(Pc& pc, bool may_wait) {
  // Signals are acted on here, in the normal flow of the program. Without a handler, signal 15
  // ends it with status 143.
  if (const int sig = take_termination_signal()) {
    if (pc.on_termination) pc.on_termination(sig);
    else program_exit(128 + sig);
  }
  if (pc.presenter && pc.presenter->has_window()) {
    const std::int64_t now = clock_ms(pc.clock);
    // The second test covers a clock that went backwards, where the negative difference would hold
    // back repainting.
    if (now - pc.last_present_ms >= kPresentIntervalMs || now < pc.last_present_ms) pc_present(pc);
  }
  pc.bios.idle_tick_reads = 0;
  if (pc.events) pc.events->poll(pc, may_wait);
}

}  // namespace tavo
