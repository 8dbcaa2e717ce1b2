#pragma once
// Reading a command's own arguments.
#include <string>

namespace tavo::cli {

// "tavo-cli COMMAND: WHAT" and the usage on stderr; the usage exit status.
int usage_error(const char* command, const char* usage, const std::string& what);

// A whole decimal number from `low` to `high` into `value`; false (and
// `value` unchanged) otherwise.
bool parse_real(const std::string& text, double low, double high, double& value);

}  // namespace tavo::cli
