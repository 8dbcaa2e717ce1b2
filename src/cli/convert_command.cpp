// tavo-cli convert IN.SMD OUT.SMD [--active NAME]
#include <cstdio>
#include <optional>
#include <string>

#include "cli/cli_state.h"
#include "cli/command.h"
#include "cli/file_names.h"
#include "files/smd_writer.h"
#include "platform/cp437.h"

namespace tavo::cli {

namespace {

int run_convert(const Invocation& invocation) {
  std::vector<std::string> files;
  std::optional<std::string> active;
  const auto& args = invocation.args;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--active" && i + 1 < args.size()) {
      active = args[++i];
    } else if (args[i].starts_with("--") || files.size() == 2) {
      std::fprintf(stderr, "tavo-cli convert: unknown option %s\n", args[i].c_str());
      return kExitUsage;
    } else {
      files.push_back(args[i]);
    }
  }
  if (files.size() != 2) {
    std::fputs("usage: tavo-cli convert IN.SMD OUT.SMD [--active NAME]\n", stderr);
    return kExitUsage;
  }

  CliState state;
  if (ErrorCode code = start_cli_state(state, invocation); code != kOk) {
    report_error(code);
    return kExitError;
  }
  load_program_file(state, cli_file_name(files[0]));
  if (active) {
    TreeNode* root = find_structogram(state.program, utf8_to_cp437(*active));
    if (root == nullptr) {
      std::fprintf(stderr, "tavo-cli convert: no structogram named %s\n", active->c_str());
      return kExitUsage;
    }
    state.program.active = root;
    write_active(state.context, cli_file_name(files[1]));
  } else {
    write_all(state.context, cli_file_name(files[1]));
  }
  return state.exit_status();
}

const Registration registration{"convert", "IN.SMD OUT.SMD [--active NAME]", run_convert,
                                "read as new, write all (or only NAME)"};

}  // namespace

}  // namespace tavo::cli
