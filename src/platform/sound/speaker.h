#pragma once
#include <cstdint>
#include <memory>
#include <string>

// The PC speaker: a square wave at a frequency until silenced, and the delay
// that times beeps and melodies. Tones go to the host's audio (silent when
// headless); TAVO_SOUND_LOG=FILE appends "frequency ms" for every tone.

namespace tavo {

struct Pc;

// Where the square wave goes (the window backend's audio, or nothing).
class ToneOutput {
 public:
  virtual ~ToneOutput() = default;
  // 0 stops the tone.
  virtual void set_frequency(int hz) = 0;
};

struct Speaker {
  std::unique_ptr<ToneOutput> output;  // null: silent
  bool audio = false;                  // open the backend's audio at the first tone (windowed runs)
  bool audio_tried = false;
  std::string log_path;                // TAVO_SOUND_LOG
  int frequency = 0;                   // sounding now, 0 when silent
  std::int64_t started_ms = 0;         // clock time the tone began
  std::int64_t delayed_ms = 0;         // delays while it sounded
};

// The speaker sounds `hz` (1..20000; 0 or less is silence) until silenced.
void speaker_tone(Pc& pc, int hz);
void speaker_silence(Pc& pc);
// Waits `ms` milliseconds (the virtual clock moves on in scripted runs).
void delay_ms(Pc& pc, int ms);
// A tone of `ms` milliseconds, then silence.
void speaker_sound(Pc& pc, int hz, int ms);

}  // namespace tavo
