/*
 * Decides the kind of a press by stepping through press, gap, second press and done as samples
 * arrive. The start tick is set anew at each step, so a limit runs from the latest change and not
 * from the first press.
 */
#include "ui/events/press_classifier.h"

namespace tavo {

PressClassifier::PressClassifier(int buttons, std::int32_t now, int hold_ticks, int double_click_ticks)
    : press_(buttons & 7), held_(buttons & 7), hold_ticks_(hold_ticks),
      double_click_ticks_(double_click_ticks), start_(now) {
  if (press_ == 0) finish(kKeyOrNothing);
}

bool PressClassifier::within(std::int32_t start, int limit, std::int32_t now) {
  // With start 100 and limit 5, tick 105 is still within and 106 is not. The 64-bit sum cannot
  // overflow.
  return static_cast<std::int64_t>(start) + limit >= static_cast<std::int64_t>(now);
}

void PressClassifier::finish(int base) {
  kind_ = base == kKeyOrNothing ? kKeyOrNothing : add_button_to_kind(base, held_);
  phase_ = Phase::kDone;
}

bool PressClassifier::feed(std::int32_t now, int buttons) {
  switch (phase_) {
    case Phase::kPress:
      // A button joining during the press is counted: left (1), then both (3), turns a left click
      // into kind 3 + 2 = 5. The sample that ends the press leaves held_ alone.
      if (all_down(buttons)) held_ = buttons & 7;
      if (!(within(start_, hold_ticks_, now) && all_down(buttons))) {
        if (all_down(buttons)) {
          finish(kHoldLeft);
        } else {
          phase_ = Phase::kGap;
          start_ = now;
        }
      }
      break;
    case Phase::kGap:
      if (!(within(start_, double_click_ticks_, now) && !all_down(buttons))) {
        if (all_down(buttons)) {
          phase_ = Phase::kSecondPress;
          start_ = now;
        } else {
          finish(kClickLeft);
        }
      }
      break;
    case Phase::kSecondPress:
      if (!(within(start_, hold_ticks_, now) && all_down(buttons))) {
        finish(all_down(buttons) ? kDoublePressLeft : kDoubleClickLeft);
      }
      break;
    case Phase::kDone:
      break;
  }
  return done();
}

int add_button_to_kind(int base, int held) {
  switch (held) {
    case kLeftButton: return base;
    case kRightButton: return base + 1;
    case kLeftButton | kRightButton:
    case kMiddleButton: return base + 2;
    default: return kKeyOrNothing;
  }
}

}  // namespace tavo
