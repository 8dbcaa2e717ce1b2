/*
 * Reads time from the steady clock or a manually advanced counter, and converts between
 * milliseconds and ticks in integers.
 */
#include "platform/input/clock.h"

namespace tavo {

// 18.2 ticks a second is 91 ticks in 5000 ms.
std::int64_t clock_ms(const Clock& clock) {
  if (clock.is_virtual) return clock.virtual_ms;
  const auto elapsed = std::chrono::steady_clock::now() - clock.start;
  return std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
}

std::uint32_t ticks_for_ms(std::int64_t ms) {
  if (ms <= 0) return 0;
  return static_cast<std::uint32_t>(ms * 91 / 5000);
}

std::int64_t first_ms_of_tick(std::uint32_t ticks) {
  // Adding 90 rounds the division up: tick 1 gives 5090 / 91 = 55, and 55 ms is 5005 / 5000 = 1
  // tick.
  return (static_cast<std::int64_t>(ticks) * 5000 + 90) / 91;
}

void advance_clock(Clock& clock, std::int64_t ms) {
  if (clock.is_virtual && ms > 0) clock.virtual_ms += ms;
}

void advance_clock_to(Clock& clock, std::int64_t ms) {
  if (clock.is_virtual && ms > clock.virtual_ms) clock.virtual_ms = ms;
}

}  // namespace tavo
