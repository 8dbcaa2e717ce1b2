#pragma once
// The host's window and audio, for the programs that link them: the editor
// installs the SDL ones at its start; tavo-cli installs none and so needs no
// display or audio library. Without a backend a windowed start is refused.
#include <memory>
#include <string>

#include "platform/sound/speaker.h"
#include "platform/video/presenter.h"

namespace tavo {

struct WindowHost {
  std::unique_ptr<Presenter> presenter;
  std::unique_ptr<EventSource> events;
};

struct WindowBackend {
  // Opens the window (shown at the first present); false with `message` when
  // no display is there.
  bool (*open_window)(const std::string& cp437_title, WindowHost& out, std::string& message) = nullptr;
  // The square-wave output; null when no audio device opens.
  std::unique_ptr<ToneOutput> (*open_tone_output)() = nullptr;
};

void install_window_backend(const WindowBackend& backend);
const WindowBackend& window_backend();

}  // namespace tavo
