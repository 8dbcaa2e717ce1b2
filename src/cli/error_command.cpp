// tavo-cli error CODE
// Prints the lines of the error box that report_error shows for CODE, with
// the texts of ERROR.MSG beside the program, one line each (UTF-8).
#include <string>

#include "cli/cli_state.h"
#include "cli/command.h"
#include "cli/option_table.h"
#include "cli/standard_output.h"
#include "model/strings.h"
#include "platform/cp437.h"
#include "ui/dialogs.h"

namespace tavo::cli {

namespace {

struct NoOptions {};

const CommandLine<NoOptions> kLine{"error", {"CODE"}, "the lines of the error box for CODE, with ERROR.MSG", {}};

int run_error(const Invocation& inv) {
  NoOptions none;
  std::vector<std::string> args;
  if (const int status = parse_command_line(kLine, inv.args, none, args); status >= 0) return status;
  long code = 0;
  if (!parse_whole(args[0], -32768, 32767, code)) {
    return usage_error(kLine, "bad error code " + args[0] + " (CODE from -32768 to 32767)");
  }
  CliState state;
  (void)start_cli_state(state, inv);  // only the message texts are needed, which come without it
  const std::string box = error_box_text(static_cast<ErrorCode>(code));
  std::string lines;
  for (std::string_view line : split(box, "|")) lines += cp437_to_utf8(line) + "\n";
  return write_standard_output(lines) ? kExitOk : kExitError;
}

const Registration registration{command_of(kLine, run_error)};

}  // namespace

}  // namespace tavo::cli
