#pragma once
#include <memory>

#include "platform/sound/speaker.h"

namespace tavo {

// Square-wave output through SDL audio; null when no audio device opens.
std::unique_ptr<ToneOutput> make_sdl_tone_output();

}  // namespace tavo
