// Square-wave tones through SDL audio.
#include <SDL.h>

#include <atomic>

#include "platform/sdl/sdl_tone_output.h"

namespace tavo {

namespace {

constexpr int kSampleRate = 44100;
constexpr Sint16 kAmplitude = 3000;

// The program sets the frequency while SDL calls fill from its audio thread, so the frequency is
// atomic; the phase belongs to fill alone.
class SdlToneOutput : public ToneOutput {
 public:
  bool open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;
    want.callback = &SdlToneOutput::fill;
    want.userdata = this;
    SDL_AudioSpec have{};
    // The final 0 allows no format changes: SDL converts if the device differs, so fill can rely
    // on 16-bit mono at kSampleRate.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    // SDL opens devices paused.
    SDL_PauseAudioDevice(device_, 0);
    return true;
  }

  ~SdlToneOutput() override {
    if (device_ != 0) {
      // Closing first stops the callback, which still uses this object.
      SDL_CloseAudioDevice(device_);
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
  }

  void set_frequency(int hz) override { frequency_.store(hz); }

 private:
  static void fill(void* self_ptr, Uint8* stream, int len) {
    auto* self = static_cast<SdlToneOutput*>(self_ptr);
    auto* out = reinterpret_cast<Sint16*>(stream);
    const int count = len / static_cast<int>(sizeof(Sint16));
    const int hz = self->frequency_.load();
    for (int i = 0; i < count; ++i) {
      if (hz <= 0) {
        out[i] = 0;
        continue;
      }
      // Phase in units of 1/kSampleRate of a period.
      self->phase_ = (self->phase_ + static_cast<long>(hz)) % kSampleRate;
      // At 441 Hz the phase wraps every 100 samples, 50 high and 50 low. It is kept between calls,
      // so buffers join without a jump.
      out[i] = self->phase_ < kSampleRate / 2 ? kAmplitude : static_cast<Sint16>(-kAmplitude);
    }
  }

  SDL_AudioDeviceID device_ = 0;
  std::atomic<int> frequency_{0};
  long phase_ = 0;
};

}  // namespace

std::unique_ptr<ToneOutput> make_sdl_tone_output() {
  auto out = std::make_unique<SdlToneOutput>();
  if (!out->open()) return nullptr;
  return out;
}

}  // namespace tavo
