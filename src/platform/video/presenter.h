#pragma once
#include <string>

#include "platform/graphics/framebuffer.h"

// The two faces of the host: a presenter shows the framebuffer, an event
// source delivers the host's input into the PC stand-in (mouse, keyboard).

namespace tavo {

struct Pc;

class Presenter {
 public:
  virtual ~Presenter() = default;
  // Shows the framebuffer when it changed since the last call (or the window
  // needs repainting); cheap when nothing changed.
  virtual void present(const Framebuffer& fb) = 0;
  // The window title (CP437 text); the presenter shows it in UTF-8.
  virtual void set_title(const std::string& cp437_title) = 0;
  virtual bool has_window() const = 0;
};

class EventSource {
 public:
  virtual ~EventSource() = default;
  // Takes in what the host has for the program. When nothing is there and
  // `may_wait` is set, waits a short time for it instead of returning at once,
  // so a polling program does not burn a core.
  virtual void poll(Pc& pc, bool may_wait) = 0;
};

}  // namespace tavo
