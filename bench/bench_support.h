#pragma once
// What every benchmark's set-up needs: a step that fails ends the run with
// its error, so that no figure is measured on a half-built program.
#include <cstdio>
#include <cstdlib>
#include <source_location>

#include "platform/error_code.h"

namespace tavo::bench {

inline void must(ErrorCode code, std::source_location at = std::source_location::current()) {
  if (code == kOk) return;
  std::fprintf(stderr, "%s:%u: set-up failed with error %d\n", at.file_name(), static_cast<unsigned>(at.line()), code);
  std::exit(1);
}

}  // namespace tavo::bench
