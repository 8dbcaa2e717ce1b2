/*
 * Folds any exit code into the range 0 to 255 and ends the process with it.
 */
#include "platform/input/program_exit.h"

#include <cstdio>
#include <cstdlib>

namespace tavo {

int exit_status_for(int code) {
  if (code > 255 || code < 0) {
    std::fprintf(stderr, "exit code %d\n", code);
    // C++ remainders keep the sign, so -1 needs the added 256 to become 255.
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

}  // namespace tavo
