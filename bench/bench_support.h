#pragma once
// What every benchmark's set-up needs: a step that fails ends the run with
// its error, so that no figure is measured on a half-built program.
#include <cstdio>
#include <cstdlib>

#include "platform/error_code.h"

namespace tavo::bench {

// The caller's place by the builtins GCC and clang share (clang 14 has no
// std::source_location with libstdc++).
inline void must(ErrorCode code, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
  if (code == kOk) return;
  std::fprintf(stderr, "%s:%d: set-up failed with error %d\n", file, line, code);
  std::exit(1);
}

}  // namespace tavo::bench
