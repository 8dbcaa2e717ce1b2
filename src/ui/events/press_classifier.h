#pragma once
#include <cstdint>

#include "ui/events/event_kind.h"

// The classification of one press as a pure decision over the samples a wait
// takes after it: each sample is the tick count and the buttons down at one
// poll. The timing rule counts in BIOS ticks and compares start + limit >= now
// as signed 32-bit values, so a limit is reached only once it has passed.

namespace tavo {

class PressClassifier {
 public:
  // `buttons`: the buttons of the press that started it; `now`: its tick.
  PressClassifier(int buttons, std::int32_t now, int hold_ticks, int double_click_ticks);

  // One poll. Returns true once the kind is known; later samples change nothing.
  bool feed(std::int32_t now, int buttons);

  bool done() const { return phase_ == Phase::kDone; }
  // The event kind (0..12); valid once done().
  int kind() const { return kind_; }
  // The buttons counted for the press (a button added during it included).
  int held() const { return held_; }

 private:
  enum class Phase { kPress, kGap, kSecondPress, kDone };
  bool all_down(int buttons) const { return (buttons & press_) == press_; }
  static bool within(std::int32_t start, int limit, std::int32_t now);
  void finish(int base);

  int press_;
  int held_;
  int hold_ticks_;
  int double_click_ticks_;
  std::int32_t start_;
  Phase phase_ = Phase::kPress;
  int kind_ = kKeyOrNothing;
};

// Base kind 0 (hold), 3 (click), 6 (double press) or 9 (double click) plus the
// button: left +0, right +1, left and right or middle +2; any other
// combination is kind 12.
int add_button_to_kind(int base, int held);

}  // namespace tavo
