/*
 * Converts NSD diagrams into one SMD file, or a program into one NSD file or a directory of them.
 * run_nsd_convert first checks that file names and options fit together, then starts a CliState
 * and loads the program into it. From there import_diagrams, export_all or its own last lines
 * write the output. Write results are dropped at the call, and the state's exit_status decides in
 * the end.
 */
#include "cli/nsd_convert.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "cli/cli_state.h"
#include "cli/file_names.h"
#include "cli/program_input.h"
#include "cli/structogram_file_names.h"
#include "files/nsd/nsd_export.h"
#include "files/nsd/nsd_import.h"
#include "files/smd_writer.h"
#include "platform/cp437.h"

namespace tavo::cli {

using namespace tavo::literals;

namespace {

int import_diagrams(CliState& state, const std::vector<std::string>& files) {
  // The last name is the output and all before it are inputs. run_nsd_convert has made sure of at
  // least two files, so the range is valid and not empty.
  const std::vector<std::string> inputs(files.begin(), files.end() - 1);
  if (load_program_input(state, inputs) == InputRead::kFailed) return kExitError;
  if (!may_write_over(state, files.back(), "SMD")) return kExitError;
  AboutFile about(state.dialogs, output_name(files.back()));
  (void)write_all(state.context, cli_file_name(files.back()));  // reported; the exit status says so
  return state.exit_status();
}

int export_all(CliState& state, const std::string& directory) {
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  // The result is judged by whether the directory is there, not by error. One that existed before
  // is fine, while a plain file of that name ends here.
  if (!std::filesystem::is_directory(directory)) {
    AboutFile about(state.dialogs, directory);
    message_box(5, "|»"_cp437 + utf8_to_cp437(std::filesystem::path(directory).filename().string()) +
                       "«|ist kein Verzeichnis!"_cp437,
                1, "    OK");
    return kExitError;
  }
  StructogramFileNames names;
  for (const TreeNode* root = state.program.first; root != nullptr; root = root->next) {
    const std::string name = names.next(root->object->root()->name.view(), ".nsd");
    const std::string file = (std::filesystem::path(directory) / name).string();
    // A refusal stops the whole export; files already written for earlier structograms stay.
    if (!may_write_over(state, file, "NSD")) return kExitError;
    // A failed write does not end the loop, so the structograms after it are still tried.
    AboutFile about(state.dialogs, file);
    (void)write_nsd_file(state.context, root, cli_file_name(file));  // reported; the exit status says so
  }
  return state.exit_status();
}

}  // namespace

bool is_nsd_conversion(const std::vector<std::string>& files, const NsdOptions& options) {
  if (options.all || options.structogram) return true;
  for (const std::string& file : files) {
    if (is_nsd_file_name(file)) return true;
  }
  return false;
}

int run_nsd_convert(const Invocation& invocation, const std::vector<std::string>& files, const NsdOptions& options,
                    int (*usage)(const std::string& what)) {
  if (files.size() < 2) return usage("an input and an output file are needed");
  // The first file sets the direction and the other inputs must agree with it: "a.nsd b.smd
  // out.smd" is refused.
  const bool importing = is_nsd_file_name(files.front());
  for (std::size_t i = 0; i + 1 < files.size(); ++i) {
    if (is_nsd_file_name(files[i]) != importing) return usage("the inputs are either all NSD diagrams or one SMD file");
  }
  if (importing) {
    if (is_nsd_file_name(files.back())) return usage("NSD diagrams are converted into an SMD file");
    if (options.all || options.structogram) return usage("--all and --structogram belong to writing NSD files");
  } else {
    if (files.size() != 2) return usage("one SMD file is written as NSD");
    // Equal means wrong in both cases: --all together with an .nsd output, or neither of the two.
    if (options.all == is_nsd_file_name(files.back())) {
      return usage(options.all ? "--all writes into a directory" : "the output is an .nsd file or a directory with --all");
    }
    if (options.all && options.structogram) return usage("--all and --structogram exclude each other");
  }

  CliState state;
  if (ErrorCode code = start_cli_state(state, invocation); code != kOk) {
    report_error(code);
    return kExitError;
  }
  if (importing) return import_diagrams(state, files);
  if (load_program_input(state, files[0]) == InputRead::kFailed) return kExitError;
  if (options.all) return export_all(state, files[1]);
  // Without --structogram the program's active structogram is written.
  const TreeNode* root = state.program.active;
  if (options.structogram) {
    // The argument is UTF-8 and is converted because the names are searched as CP437.
    root = find_structogram(state.program, utf8_to_cp437(*options.structogram));
    if (root == nullptr) return usage("no structogram named " + *options.structogram);
  }
  if (!may_write_over(state, files[1], "NSD")) return kExitError;
  AboutFile about(state.dialogs, output_name(files[1]));
  (void)write_nsd_file(state.context, root, cli_file_name(files[1]));  // reported; the exit status says so
  return state.exit_status();
}

}  // namespace tavo::cli
