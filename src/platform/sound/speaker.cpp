#include "platform/sound/speaker.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/pc.h"
#include "platform/video/window_backend.h"

namespace tavo {

namespace {

void log_tone(const Speaker& s, std::int64_t ms) {
  if (s.log_path.empty()) return;
  if (std::FILE* f = std::fopen(s.log_path.c_str(), "a")) {
    std::fprintf(f, "%d %lld\n", s.frequency, static_cast<long long>(ms));
    std::fclose(f);
  }
}

// Ends the sounding tone and logs it. Its length is what the program delayed
// while it sounded (so the log does not depend on the host's speed), or the
// clock time when it delayed nothing.
void end_tone(Pc& pc) {
  Speaker& s = pc.speaker;
  if (s.frequency == 0) return;
  const std::int64_t length = s.delayed_ms > 0 ? s.delayed_ms : clock_ms(pc.clock) - s.started_ms;
  log_tone(s, length);
  s.frequency = 0;
  if (s.output) s.output->set_frequency(0);
}

}  // namespace

void speaker_tone(Pc& pc, int hz) {
  end_tone(pc);
  if (hz <= 0) return;
  Speaker& s = pc.speaker;
  if (s.audio && !s.audio_tried) {
    s.audio_tried = true;
    if (window_backend().open_tone_output) s.output = window_backend().open_tone_output();
  }
  s.frequency = hz > 20000 ? 20000 : hz;
  s.started_ms = clock_ms(pc.clock);
  s.delayed_ms = 0;
  if (s.output) s.output->set_frequency(s.frequency);
}

void speaker_silence(Pc& pc) { end_tone(pc); }

void delay_ms(Pc& pc, int ms) {
  if (ms <= 0) return;
  if (pc.speaker.frequency != 0) pc.speaker.delayed_ms += ms;
  if (pc.clock.is_virtual) {
    advance_clock(pc.clock, ms);
    return;
  }
  pc_present(pc);
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void speaker_sound(Pc& pc, int hz, int ms) {
  speaker_tone(pc, hz);
  delay_ms(pc, ms);
  speaker_silence(pc);
}

}  // namespace tavo
