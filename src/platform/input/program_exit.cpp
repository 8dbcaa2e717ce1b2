/*
 * Ends the program with a status from 0 to 255, and notes termination signals in a flag that
 * take_termination_signal reads and clears.
 */
#include "platform/input/program_exit.h"

#include <csignal>
#include <initializer_list>
#include <cstdio>
#include <cstdlib>

namespace tavo {

namespace {

volatile std::sig_atomic_t caught_signal = 0;

extern "C" void note_signal(int sig) { caught_signal = sig; }

}  // namespace

int exit_status_for(int code) {
  if (code > 255 || code < 0) {
    std::fprintf(stderr, "exit code %d\n", code);
    // Adding 256 lifts a negative remainder into range: -1 gives 255, while 256 gives 0.
    return ((code % 256) + 256) % 256;
  }
  return code;
}

void program_exit(int code) {
  const int status = exit_status_for(code);
  std::fflush(stdout);
  std::fflush(stderr);
  std::exit(status);
}

void install_termination_handlers() {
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

}  // namespace tavo
