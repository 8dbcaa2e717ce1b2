/*
 * Feeds a parsed script to the emulated mouse, keyboard and clock, driven entirely by the
 * program's own polls. A poll takes the next step, expanding the next command when the pending
 * steps are used up, moves the clock forward if the step is not yet due, and applies it. Button
 * and shift state is worked out at expansion and carried from command to command, so commands must
 * be expanded in order, each after the steps before it have been taken.
 */
#include "platform/script/script_player.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/graphics/png_image.h"
#include "platform/pc.h"

namespace tavo {

namespace {

std::uint8_t modifier_flags(unsigned modifiers) {
  std::uint8_t f = 0;
  if (modifiers & kModShift) f |= kLeftShiftFlag;
  if (modifiers & kModCtrl) f |= kCtrlFlag;
  if (modifiers & kModAlt) f |= kAltFlag;
  return f;
}

}  // namespace

ScriptPlayer::ScriptPlayer(Script script) : script_(std::move(script)) {
  // _Exit need not flush the standard streams, so both handlers flush them first.
  on_end = [] {
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(0);
  };
  on_error = [](const std::string& message) {
    std::fprintf(stderr, "script %s\n", message.c_str());
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(2);
  };
}

// Discards whatever is pending, so it may run only once all earlier steps have been handed out;
// next_step sees to that.
void ScriptPlayer::expand(const ScriptCommand& c) {
  pending_.clear();
  next_pending_ = 0;
  const auto add = [&](ScriptStep s) {
    s.line = c.line;
    pending_.push_back(std::move(s));
  };
  const auto move = [&](int x, int y) {
    ScriptStep s;
    s.kind = ScriptStep::kMove;
    s.x = x;
    s.y = y;
    add(s);
  };
  const auto buttons = [&](bool down, long after) {
    // Each step carries the full button state, not the change: left then right pressed gives 1 and
    // then 3, and releasing left leaves 2.
    buttons_ = down ? (buttons_ | c.button) : (buttons_ & ~c.button);
    ScriptStep s;
    s.kind = ScriptStep::kButtons;
    s.buttons = buttons_;
    s.after_ticks = after;
    add(s);
  };
  const auto time = [&](long ticks) {
    ScriptStep s;
    s.kind = ScriptStep::kTime;
    s.after_ticks = ticks;
    add(s);
  };
  const auto key = [&](BiosKey k, std::uint8_t flags) {
    ScriptStep s;
    s.kind = ScriptStep::kKey;
    s.key = k;
    s.flags = flags;
    add(s);
  };
  switch (c.op) {
    case ScriptOp::kMove: move(c.x1, c.y1); break;
    case ScriptOp::kPress: buttons(true, 0); break;
    case ScriptOp::kRelease: buttons(false, 0); break;
    case ScriptOp::kClick:
      if (c.has_position) move(c.x1, c.y1);
      buttons(true, 0);
      buttons(false, 1);
      // With a limit of 3, a press at tick 10 is released at 11 and the command ends at 15, too
      // late for the next click to pair with this one.
      time(double_click_ticks_ + 1);
      break;
    case ScriptOp::kDblClick:
      if (c.has_position) move(c.x1, c.y1);
      buttons(true, 0);
      buttons(false, 1);
      buttons(true, 1);
      buttons(false, 1);
      time(double_click_ticks_ + 1);
      break;
    case ScriptOp::kHold:
      if (c.has_position) move(c.x1, c.y1);
      buttons(true, 0);
      // The button stays down after the command; a release command must follow to let it go.
      time(hold_ticks_ + 1);
      break;
    case ScriptOp::kDrag:
      move(c.x1, c.y1);
      buttons(true, 0);
      // The wait passes the hold limit before the mouse moves.
      time(hold_ticks_ + 1);
      move(c.x2, c.y2);
      buttons(false, 0);
      break;
    case ScriptOp::kKey: key(c.key, static_cast<std::uint8_t>(base_flags_ | modifier_flags(c.modifiers))); break;
    case ScriptOp::kType:
      for (const char ch : c.text) {
        // Through the unsigned type, codes above 127 stay positive where char is signed.
        const auto code = static_cast<std::uint8_t>(ch);
        key(BiosKey{code, bios_scan_of_char(code)}, base_flags_);
      }
      break;
    case ScriptOp::kShift:
    case ScriptOp::kCtrl: {
      const std::uint8_t bit = c.op == ScriptOp::kShift ? kLeftShiftFlag : kCtrlFlag;
      // Changing the lasting flags during expansion is harmless to earlier steps, as they have all
      // been applied by then.
      base_flags_ = c.on ? static_cast<std::uint8_t>(base_flags_ | bit) : static_cast<std::uint8_t>(base_flags_ & ~bit);
      ScriptStep s;
      s.kind = ScriptStep::kFlags;
      s.flags = base_flags_;
      add(s);
      break;
    }
    case ScriptOp::kWait: time(c.ticks); break;
    case ScriptOp::kShot: {
      ScriptStep s;
      s.kind = ScriptStep::kShot;
      s.path = c.text;
      add(s);
      break;
    }
  }
}

bool ScriptPlayer::next_step(ScriptStep& step) {
  // A loop, because a command can expand to no steps at all, as an empty typed text does.
  while (next_pending_ >= pending_.size()) {
    if (next_command_ >= script_.commands.size()) return false;
    expand(script_.commands[next_command_++]);
  }
  step = pending_[next_pending_++];
  return true;
}

bool ScriptPlayer::apply(Pc& pc, const ScriptStep& step) {
  // A key's own modifiers last until the next step other than a shot, so the program can read them
  // together with the key, and a shot does not disturb them.
  if (step.kind != ScriptStep::kShot && key_flags_active_) {
    bios_set_shift_flags(pc.bios, base_flags_);
    key_flags_active_ = false;
  }
  switch (step.kind) {
    case ScriptStep::kMove: mouse_host_move(pc, step.x, step.y); return true;
    case ScriptStep::kButtons: mouse_host_buttons(pc, step.buttons); return true;
    case ScriptStep::kKey:
      bios_push_key(pc.bios, step.key);
      bios_set_shift_flags(pc.bios, step.flags);
      key_flags_active_ = step.flags != base_flags_;
      return true;
    case ScriptStep::kFlags: bios_set_shift_flags(pc.bios, step.flags); return true;
    case ScriptStep::kTime: return true;
    case ScriptStep::kShot:
      if (write_png(pc.graphics.screen, step.path) != kOk)
        on_error("line " + std::to_string(step.line) + ": cannot write " + step.path);
      return false;
  }
  return true;
}

void ScriptPlayer::poll(Pc& pc, bool /*may_wait*/) {
  // Reached only when on_end has been replaced by one that returns; it is then called again on
  // each further poll.
  if (finished_) {
    on_end();
    return;
  }
  // A full key buffer waits until the program has read from it.
  if (next_pending_ < pending_.size() && pending_[next_pending_].kind == ScriptStep::kKey &&
      pc.bios.key_count >= Bios::kKeyBufferSize)
    return;
  for (;;) {
    ScriptStep step;
    if (!next_step(step)) {
      finished_ = true;
      on_end();
      return;
    }
    // With the last step at tick 10 and a delay of 4, the step is due at 14. At tick 12 the clock
    // jumps to the first millisecond of 14; at tick 20 it is left alone.
    const std::uint32_t due = last_tick_ + static_cast<std::uint32_t>(std::max(0L, step.after_ticks));
    if (ticks_for_ms(clock_ms(pc.clock)) < due) advance_clock_to(pc.clock, first_ms_of_tick(due));
    // Taken from the clock and not from `due`, so a late step delays those after it and their
    // spacing is kept.
    last_tick_ = ticks_for_ms(clock_ms(pc.clock));
    if (apply(pc, step)) return;
  }
}

}  // namespace tavo
