// tavo-cli error CODE
// Prints the lines of the error box that report_error shows for CODE, with
// the texts of ERROR.MSG beside the program, one line each (UTF-8).
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "cli/cli_state.h"
#include "cli/command.h"
#include "model/strings.h"
#include "platform/cp437.h"
#include "ui/dialogs.h"

namespace tavo::cli {

namespace {

int usage_error(const std::string& what) {
  std::fprintf(stderr, "tavo-cli error: %s\n", what.c_str());
  std::fputs("usage: tavo-cli error CODE   (CODE from -32768 to 32767)\n", stderr);
  return kExitUsage;
}

int run_error(const Invocation& inv) {
  if (inv.args.size() != 1) return usage_error("one error code expected");
  const std::string& text = inv.args[0];
  char* end = nullptr;
  errno = 0;
  const long code = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || errno != 0 || code < -32768 || code > 32767) {
    return usage_error("bad error code " + text);
  }
  CliState state;
  (void)start_cli_state(state, inv);  // only the message texts are needed, which come without it
  const std::string box = error_box_text(static_cast<ErrorCode>(code));
  for (std::string_view line : split(box, "|")) {
    std::printf("%s\n", cp437_to_utf8(line).c_str());
  }
  return kExitOk;
}

const Registration registration{"error", "CODE", run_error, "the lines of the error box for CODE, with ERROR.MSG"};

}  // namespace

}  // namespace tavo::cli
