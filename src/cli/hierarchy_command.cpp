// tavo-cli hierarchy IN.SMD
// The call hierarchy report of the program, as the editor shows it in its
// text editor: one line a report line, tabs kept.
#include <string>

#include "cli/cli_state.h"
#include "cli/command.h"
#include "cli/option_table.h"
#include "cli/program_input.h"
#include "cli/standard_output.h"
#include "editing/hierarchy/call_hierarchy.h"
#include "platform/cp437.h"

namespace tavo::cli {

namespace {

struct NoOptions {};

const CommandLine<NoOptions> kLine{"hierarchy", {"IN.SMD"}, "the call hierarchy report, as the editor shows it", {}};

int run_hierarchy(const Invocation& invocation) {
  NoOptions none;
  std::vector<std::string> files;
  if (const int status = parse_command_line(kLine, invocation.args, none, files); status >= 0) return status;
  CliState state;
  if (!open_program(state, invocation, files[0])) return kExitError;
  AboutFile about(state.dialogs, input_name(files[0]));
  TextLineList report;
  const HierarchyResult result = build_call_hierarchy(state.program, report);
  if (result == HierarchyResult::kNoMemory) {
    show_error_box(kHierarchyNoMemoryText);
    return kExitError;
  }
  if (result == HierarchyResult::kIncomplete) show_error_box(kHierarchyIncompleteText);
  std::string out;
  for (const TextLine* l = report.first; l != nullptr; l = l->next) {
    out += cp437_to_utf8(l->text());
    out += '\n';
  }
  if (!write_standard_output(out)) return kExitError;
  return result == HierarchyResult::kComplete ? state.exit_status() : kExitError;
}

const Registration registration{command_of(kLine, run_hierarchy)};

}  // namespace

}  // namespace tavo::cli
