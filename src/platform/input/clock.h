#pragma once
#include <chrono>
#include <cstdint>

// The PC's time base: milliseconds since the start, and the BIOS tick counter
// (18.2 ticks a second) derived from them. Real time in a window; a virtual
// clock in scripted runs, which moves only when the program waits, delays or
// sounds a tone.

namespace tavo {

struct Clock {
  bool is_virtual = false;
  std::int64_t virtual_ms = 0;
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

// Milliseconds since the clock started.
std::int64_t clock_ms(const Clock& clock);
// BIOS ticks for a millisecond count: ms * 18.2 / 1000, rounded down.
std::uint32_t ticks_for_ms(std::int64_t ms);
// The first millisecond at which the tick counter shows `ticks`.
std::int64_t first_ms_of_tick(std::uint32_t ticks);
// Moves a virtual clock on (no effect on a real one).
void advance_clock(Clock& clock, std::int64_t ms);
// Moves a virtual clock to `ms` when it is behind it.
void advance_clock_to(Clock& clock, std::int64_t ms);

}  // namespace tavo
