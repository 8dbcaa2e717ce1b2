// tavo-cli convert IN.SMD OUT.SMD [--active NAME]; to and from NSD in nsd_convert.cpp
#include <cstdio>
#include <optional>
#include <string>

#include "cli/cli_state.h"
#include "cli/command.h"
#include "cli/file_names.h"
#include "cli/nsd_convert.h"
#include "cli/program_input.h"
#include "files/smd_writer.h"
#include "platform/cp437.h"

namespace tavo::cli {

namespace {

int run_convert(const Invocation& invocation) {
  std::vector<std::string> files;
  std::optional<std::string> active;
  NsdOptions nsd;
  const auto& args = invocation.args;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--active" && i + 1 < args.size()) {
      active = args[++i];
    } else if (args[i] == "--structogram" && i + 1 < args.size()) {
      nsd.structogram = args[++i];
    } else if (args[i] == "--all") {
      nsd.all = true;
    } else if (args[i].starts_with("--")) {
      std::fprintf(stderr, "tavo-cli convert: unknown option %s\n", args[i].c_str());
      return kExitUsage;
    } else {
      files.push_back(args[i]);
    }
  }
  if (!active && is_nsd_conversion(files, nsd)) return run_nsd_convert(invocation, files, nsd);
  if (files.size() != 2 || nsd.all || nsd.structogram) {
    std::fputs("usage: tavo-cli convert IN.SMD OUT.SMD [--active NAME]\n", stderr);
    return kExitUsage;
  }

  CliState state;
  if (ErrorCode code = start_cli_state(state, invocation); code != kOk) {
    report_error(code);
    return kExitError;
  }
  if (load_program_input(state, files[0]) == InputRead::kFailed) return kExitError;
  if (active) {
    TreeNode* root = find_structogram(state.program, utf8_to_cp437(*active));
    if (root == nullptr) {
      std::fprintf(stderr, "tavo-cli convert: no structogram named %s\n", active->c_str());
      return kExitUsage;
    }
    state.program.active = root;
  }
  if (!may_write_over(state, files[1], "SMD")) return kExitError;
  if (active) {
    (void)write_active(state.context, cli_file_name(files[1]));  // reported; the exit status says so
  } else {
    (void)write_all(state.context, cli_file_name(files[1]));  // reported; the exit status says so
  }
  return state.exit_status();
}

const Registration registration{
    "convert", "IN.SMD OUT.SMD [--active NAME] | IN.nsd... OUT.SMD | IN.SMD OUT.nsd [--structogram NAME] | IN.SMD DIR --all",
    run_convert, "read as new, write all (or only NAME); NSD diagrams in and out"};

}  // namespace

}  // namespace tavo::cli
