// tavo-cli convert IN.SMD OUT.SMD [--active NAME]; to and from NSD in nsd_convert.cpp
#include <optional>
#include <string>

#include "cli/cli_state.h"
#include "cli/command.h"
#include "cli/file_names.h"
#include "cli/nsd_convert.h"
#include "cli/option_table.h"
#include "cli/program_input.h"
#include "files/smd_writer.h"

namespace tavo::cli {

namespace {

// A set `active` also chooses the path: with it the run stays on the SMD branch, whatever the file
// names look like. `nsd` is handed on whole to the NSD conversion.
struct ConvertOptions {
  std::optional<std::string> active;  // UTF-8
  NsdOptions nsd;
};

const CommandLine<ConvertOptions> kLine{
    "convert",
    {"IN...", "OUT"},
    "read as new, write all (or only NAME); NSD diagrams in and out; sources in",
    {
        {"--active", "NAME", "writes only this structogram, as the editor's save of the active one",
         [](ConvertOptions& o, const std::string& v) {
           o.active = v;
           return std::string();
         }},
        {"--structogram", "NAME", "the structogram written as NSD (else the active one)",
         [](ConvertOptions& o, const std::string& v) {
           o.nsd.structogram = v;
           return std::string();
         }},
        {"--all", nullptr, "every structogram as NAME.nsd into the directory DIR",
         [](ConvertOptions& o, const std::string&) {
           o.nsd.all = true;
           return std::string();
         }},
    },
    "",
    "IN.SMD OUT.SMD [--active NAME] | IN.nsd... OUT.SMD | PROG.py|.c|.java OUT.SMD | IN.SMD OUT.nsd [--structogram NAME] | IN.SMD DIR --all"};

// Handed to run_nsd_convert as a function, so that errors found there are reported with this
// command's usage although kLine is local to this file.
int convert_usage_error(const std::string& what) { return usage_error(kLine, what); }

int run_convert(const Invocation& invocation) {
  ConvertOptions options;
  std::vector<std::string> files;
  if (const int status = parse_command_line(kLine, invocation.args, options, files); status >= 0) return status;
  // Decided before the files are counted, since NSD diagrams may come as several inputs: `a.nsd
  // b.nsd OUT.SMD` has three names, which the check below would refuse.
  if (!options.active && is_nsd_conversion(files, options.nsd)) {
    return run_nsd_convert(invocation, files, options.nsd, convert_usage_error);
  }
  if (files.size() > 2) return usage_error(kLine, "one file too many: " + files[2]);
  if (files.size() < 2) return usage_error(kLine, "IN.SMD and OUT.SMD expected");
  // Only the NSD branch reads these two options. Here they would have no effect, so they end in a
  // usage error instead of being dropped silently.
  if (options.nsd.all || options.nsd.structogram) {
    return usage_error(kLine, "--all and --structogram belong to writing NSD files");
  }

  CliState state;
  if (!open_program(state, invocation, files[0])) return kExitError;
  // The name can be checked only now, because the structograms are known once the program is read.
  // An unknown name leaves before the output is touched.
  if (options.active) {
    if (const std::string bad = make_named_active(state, *options.active); !bad.empty()) return usage_error(kLine, bad);
  }
  // Asked before either writer runs; a refusal ends the command with the existing file not yet
  // opened for writing.
  if (!may_write_over(state, files[1], "SMD")) return kExitError;
  AboutFile about(state.dialogs, output_name(files[1]));
  if (options.active) {
    (void)write_active(state.context, cli_file_name(files[1]));  // reported; the exit status says so
  } else {
    (void)write_all(state.context, cli_file_name(files[1]));  // reported; the exit status says so
  }
  return state.exit_status();
}

const Registration registration{command_of(kLine, run_convert)};

}  // namespace

}  // namespace tavo::cli
