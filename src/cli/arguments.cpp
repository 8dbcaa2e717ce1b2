/*
 * Reports a command's usage errors and turns number arguments into checked values.
 */
#include "cli/arguments.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "cli/command.h"

namespace tavo::cli {

int usage_error(const char* command, const char* usage, const std::string& what) {
  std::fprintf(stderr, "tavo-cli %s: %s\n", command, what.c_str());
  std::fputs(usage, stderr);
  return kExitUsage;
}

bool parse_real(const std::string& text, double low, double high, double& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  // The number must reach the end of the text, so "12x" fails; "1e999" overflows to infinity and
  // fails too. `value` is written only after these checks.
  if (*end != '\0' || !std::isfinite(v) || v < low || v > high) return false;
  value = v;
  return true;
}

}  // namespace tavo::cli
