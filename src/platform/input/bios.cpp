#include "platform/input/bios.h"

#include "platform/pc.h"

namespace tavo {

namespace {

// After this many tick reads with nothing else moving the virtual clock, it
// moves on a millisecond, so a program that waits by watching the ticks alone
// cannot stand still in a scripted run.
constexpr int kIdleTickReads = 64;

std::uint8_t derived_video_mode(const Pc& pc) {
  const Graphics& g = pc.graphics;
  if (!g.active) return ((pc.bios.equipment >> 4) & 3) == 3 ? 7 : 3;
  const int w = g.screen.width;
  const int h = g.screen.height;
  if (g.screen.max_colour <= 1 && w == 720) return 7;  // Hercules: the BIOS knows only its text mode
  if (w == 640 && h == 200) return 0x0E;
  if (w == 640 && h == 350) return 0x10;
  if (w >= 800) return 0x6A;
  return 0x12;
}

// A new graphics mode (or the text screen) replaces what the program wrote.
void follow_mode_changes(Pc& pc) {
  Bios& b = pc.bios;
  const Graphics& g = pc.graphics;
  if (b.video_mode_seen_active != g.active || b.video_mode_seen_width != g.screen.width ||
      b.video_mode_seen_height != g.screen.height) {
    b.video_mode_seen_active = g.active;
    b.video_mode_seen_width = g.screen.width;
    b.video_mode_seen_height = g.screen.height;
    b.video_mode_written = false;
  }
}

}  // namespace

bool bios_push_key(Bios& bios, BiosKey key) {
  if (bios.key_count >= Bios::kKeyBufferSize) return false;
  bios.key_buffer[(bios.key_head + bios.key_count) % Bios::kKeyBufferSize] = key;
  ++bios.key_count;
  return true;
}

void bios_set_shift_flags(Bios& bios, std::uint8_t flags) { bios.shift_flags = flags; }

bool bios_key_available(Pc& pc) {
  if (pc.bios.key_count == 0) pc_poll(pc, true);
  return pc.bios.key_count > 0;
}

BiosKey bios_read_key(Pc& pc) {
  while (pc.bios.key_count == 0) pc_poll(pc, true);
  Bios& b = pc.bios;
  const BiosKey key = b.key_buffer[b.key_head];
  b.key_head = (b.key_head + 1) % Bios::kKeyBufferSize;
  --b.key_count;
  return key;
}

std::uint8_t bios_shift_flags(Pc& pc) { return pc.bios.shift_flags; }

std::uint32_t bios_ticks(Pc& pc) {
  if (pc.clock.is_virtual) {
    if (++pc.bios.idle_tick_reads >= kIdleTickReads) {
      pc.bios.idle_tick_reads = 0;
      advance_clock(pc.clock, 1);
    }
  }
  return ticks_for_ms(clock_ms(pc.clock));
}

std::uint16_t bios_equipment_word(const Pc& pc) { return pc.bios.equipment; }

std::uint8_t bios_video_mode(Pc& pc) {
  follow_mode_changes(pc);
  return pc.bios.video_mode_written ? pc.bios.video_mode_value : derived_video_mode(pc);
}

void bios_write_video_mode(Pc& pc, std::uint8_t mode) {
  follow_mode_changes(pc);
  pc.bios.video_mode_written = true;
  pc.bios.video_mode_value = mode;
}

}  // namespace tavo
