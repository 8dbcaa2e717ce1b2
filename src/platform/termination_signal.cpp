#include "platform/termination_signal.h"

#include <csignal>
#include <initializer_list>

namespace tavo {

namespace {

volatile std::sig_atomic_t caught_signal = 0;

extern "C" void note_signal(int sig) { caught_signal = sig; }

}  // namespace

void install_termination_handlers() {
  // No SA_RESTART: a wait for a device or FIFO comes back, so that the
  // program can take the signal.
  struct sigaction action {};
  action.sa_handler = note_signal;
  sigemptyset(&action.sa_mask);
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) sigaction(sig, &action, nullptr);
}

int take_termination_signal() {
  const int sig = caught_signal;
  caught_signal = 0;
  return sig;
}

bool termination_pending() { return caught_signal != 0; }

}  // namespace tavo
