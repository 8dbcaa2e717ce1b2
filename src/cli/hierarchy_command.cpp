// tavo-cli hierarchy IN.SMD
// The call hierarchy report of the program, as the editor shows it in its
// text editor: one line a report line, tabs kept.
#include <cstdio>
#include <string>

#include "cli/cli_state.h"
#include "cli/command.h"
#include "cli/program_input.h"
#include "editing/hierarchy/call_hierarchy.h"
#include "platform/cp437.h"

namespace tavo::cli {

namespace {

constexpr const char* kUsage = "IN.SMD";

int run_hierarchy(const Invocation& invocation) {
  if (invocation.args.size() != 1 || invocation.args[0].rfind("--", 0) == 0) {
    std::fprintf(stderr, "tavo-cli hierarchy: one structogram file expected\nusage: tavo-cli hierarchy %s\n", kUsage);
    return kExitUsage;
  }
  CliState state;
  if (ErrorCode code = start_cli_state(state, invocation); code != kOk) {
    report_error(code);
    return kExitError;
  }
  if (load_program_input(state, invocation.args[0]) == InputRead::kFailed) return kExitError;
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
  std::fwrite(out.data(), 1, out.size(), stdout);
  return result == HierarchyResult::kComplete ? state.exit_status() : kExitError;
}

const Registration kRegistration{"hierarchy", kUsage, run_hierarchy, "the call hierarchy report, as the editor shows it"};

}  // namespace

}  // namespace tavo::cli
