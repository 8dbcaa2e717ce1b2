#pragma once
#include <memory>

#include "platform/video/presenter.h"

namespace tavo {

// No window at all: nothing is shown.
std::unique_ptr<Presenter> make_headless_presenter();
// No input at all: a waiting poll sleeps briefly.
std::unique_ptr<EventSource> make_idle_events();

}  // namespace tavo
