#pragma once
#include <cstdint>

#include "platform/input/bios_keys.h"

// The BIOS data the program reads: the keyboard buffer and shift flags, the
// tick counter, the equipment word and the video mode byte.

namespace tavo {

struct Pc;

struct Bios {
  static constexpr int kKeyBufferSize = 15;  // as the BIOS ring of 16 words holds
  BiosKey key_buffer[kKeyBufferSize] = {};
  int key_head = 0;
  int key_count = 0;
  std::uint8_t shift_flags = 0;
  // Initial video mode in bits 4-5 (3 = 80x25 monochrome); TAVO_EQUIPMENT sets the word.
  std::uint16_t equipment = 0x0027;
  // The video mode byte: derived from the screen unless the program wrote it
  // since the last mode change.
  bool video_mode_written = false;
  std::uint8_t video_mode_value = 3;
  int video_mode_seen_width = -1, video_mode_seen_height = -1;
  bool video_mode_seen_active = false;
  // Consecutive tick reads without the virtual clock moving (see bios_ticks).
  int idle_tick_reads = 0;
};

// --- the program's side ------------------------------------------------------

// True when a key is waiting (INT 16h function 1); polls the host first when
// the buffer is empty.
bool bios_key_available(Pc& pc);
// Takes the next key (INT 16h function 0), waiting for one.
BiosKey bios_read_key(Pc& pc);
// The flag byte at 0040:0017.
std::uint8_t bios_shift_flags(Pc& pc);
// The tick counter at 0040:006C (18.2 a second since the start).
std::uint32_t bios_ticks(Pc& pc);
// INT 11h.
std::uint16_t bios_equipment_word(const Pc& pc);
// The byte at 0040:0049: 3 or 7 (text, by the equipment word), 0x10 EGA, 0x12
// VGA, 0x6A 800x600; Hercules graphics leave the text mode 7 there, so the
// program writes 6 for the mouse driver, as on the PC.
std::uint8_t bios_video_mode(Pc& pc);
void bios_write_video_mode(Pc& pc, std::uint8_t mode);

// --- the host's side ---------------------------------------------------------

// Puts a key into the buffer; false when it is full (the key is lost).
bool bios_push_key(Bios& bios, BiosKey key);
void bios_set_shift_flags(Bios& bios, std::uint8_t flags);

}  // namespace tavo
