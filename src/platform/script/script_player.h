#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/input/bios_keys.h"
#include "platform/script/script.h"
#include "platform/video/presenter.h"

// Plays a script into the PC stand-in over a virtual clock.
//
// Each command becomes a few steps, each due a number of ticks after the step
// before it took effect:
//   click:    press, 1 tick, release, then double_click_ticks + 1 ticks
//   dblclick: press, 1, release, 1, press, 1, release, double_click_ticks + 1
//   hold:     press, then hold_ticks + 1 ticks with the button down
//   drag:     a hold at the first point, a move to the second, a release
// Every read of the mouse or the keyboard (with an empty key buffer) takes
// the next step: when it is not due yet the clock jumps to it. One step takes
// effect per read, so a press is never merged with its release; a screenshot
// is taken on the way and lets the next step follow in the same read. When
// the script has run out, the next read ends the program with status 0.

namespace tavo {

struct ScriptStep {
  enum Kind { kMove, kButtons, kKey, kFlags, kTime, kShot } kind = kTime;
  long after_ticks = 0;  // due this many ticks after the previous step
  int x = 0, y = 0;
  unsigned buttons = 0;  // kButtons: the new button bits
  BiosKey key;
  std::uint8_t flags = 0;  // kKey: flags while the key is read; kFlags: the new flags
  std::string path;
  int line = 0;
};

class ScriptPlayer : public EventSource {
 public:
  explicit ScriptPlayer(Script script);

  // The classification limits of the editor's settings (defaults 3 and 3).
  void set_double_click_ticks(int ticks) { double_click_ticks_ = ticks; }
  void set_hold_ticks(int ticks) { hold_ticks_ = ticks; }
  int double_click_ticks() const { return double_click_ticks_; }
  int hold_ticks() const { return hold_ticks_; }

  // What happens when the script has run out (default: flush and end the
  // process with status 0, running no exit handler) and when a shot cannot be
  // written (default: a message on stderr and status 2). Tests replace them.
  std::function<void()> on_end;
  std::function<void(const std::string& message)> on_error;

  void poll(Pc& pc, bool may_wait) override;

  bool finished() const { return finished_; }

 private:
  bool next_step(ScriptStep& step);
  void expand(const ScriptCommand& command);
  // Applies one step; false for steps that let the next one follow at once.
  bool apply(Pc& pc, const ScriptStep& step);

  Script script_;
  std::size_t next_command_ = 0;
  std::vector<ScriptStep> pending_;
  std::size_t next_pending_ = 0;
  unsigned buttons_ = 0;
  std::uint8_t base_flags_ = 0;
  bool key_flags_active_ = false;
  std::uint32_t last_tick_ = 0;  // when the previous step took effect
  int double_click_ticks_ = 3;
  int hold_ticks_ = 3;
  bool finished_ = false;
};

}  // namespace tavo
