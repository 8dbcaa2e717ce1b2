/*
 * Stands in for window and input when there is no display: frames and titles are discarded.
 */
#include "platform/video/headless.h"

#include <chrono>
#include <thread>

namespace tavo {

namespace {

class HeadlessPresenter : public Presenter {
 public:
  void present(const Framebuffer&) override {}
  void set_title(const std::string&) override {}
  bool has_window() const override { return false; }
};

class IdleEvents : public EventSource {
 public:
  void poll(Pc&, bool may_wait) override {
    // Without this sleep a program waiting for a key would spin at full load; a poll that may not
    // wait returns at once.
    if (may_wait) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
};

}  // namespace

std::unique_ptr<Presenter> make_headless_presenter() { return std::make_unique<HeadlessPresenter>(); }
std::unique_ptr<EventSource> make_idle_events() { return std::make_unique<IdleEvents>(); }

}  // namespace tavo
