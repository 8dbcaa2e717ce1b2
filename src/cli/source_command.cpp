// tavo-cli source IN.SMD LANG.SSD OUT [--spaces|--tabs] [--tab-width N] [--active NAME]
// Runs the editor's source command over the file: its questions are
// answered by the flags, its two file selectors by LANG.SSD and OUT.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "cli/cli_state.h"
#include "cli/command.h"
#include "cli/file_names.h"
#include "cli/program_input.h"
#include "files/source/source_command.h"
#include "files/source/source_texts.h"
#include "platform/cp437.h"
#include "platform/dos/dos_path.h"

namespace tavo::cli {

namespace {

namespace texts = source_texts;

constexpr const char* kUsage = "IN.SMD LANG.SSD OUT [--spaces|--tabs] [--tab-width N] [--active NAME]";

int usage_error(const std::string& what) {
  std::fprintf(stderr, "tavo-cli source: %s\nusage: tavo-cli source %s\n", what.c_str(), kUsage);
  return kExitUsage;
}

// The command's own questions and file selectors answered from the command
// line.
void answer_from_flags(CliDialogs& d, bool active_only, bool spaces, std::string definition_file,
                       std::string output_file) {
  d.answer = [active_only, spaces](std::string_view text, std::string_view) -> std::optional<int> {
    if (text == texts::kChoiceQuestion) return active_only ? texts::kChoiceActive : texts::kChoiceAll;
    if (text == texts::kTabQuestion) return spaces ? texts::kTabSpaces : texts::kTabTabs;
    return std::nullopt;
  };
  d.choose_file = [definition_file = std::move(definition_file),
                   output_file = std::move(output_file)](FileSelection& selection) {
    const std::string* chosen = selection.title == texts::kDefinitionTitle ? &definition_file
                                : selection.title == texts::kOutputTitle  ? &output_file
                                                                          : nullptr;
    if (chosen == nullptr) return false;
    selection.file_name = *chosen;
    selection.directory = directory_part(*chosen);
    return true;
  };
}

int run_source(const Invocation& invocation) {
  std::vector<std::string> files;
  std::optional<std::string> active;
  std::optional<int> tab_width;
  bool spaces = false;
  const auto& args = invocation.args;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--spaces" || a == "--tabs") {
      spaces = a == "--spaces";
    } else if (a == "--tab-width") {
      if (i + 1 >= args.size()) return usage_error("--tab-width needs a number");
      char* end = nullptr;
      const long width = std::strtol(args[++i].c_str(), &end, 10);
      if (args[i].empty() || *end != '\0' || width < 2 || width > 20) {
        return usage_error("tab width must be 2 to 20: " + args[i]);
      }
      tab_width = static_cast<int>(width);
    } else if (a == "--active") {
      if (i + 1 >= args.size()) return usage_error("--active needs a name");
      active = args[++i];
    } else if (a.starts_with("--") || files.size() == 3) {
      return usage_error("unknown option " + a);
    } else {
      files.push_back(a);
    }
  }
  if (files.size() != 3) return usage_error("three files are needed");

  CliState state;
  answer_from_flags(state.dialogs, active.has_value(), spaces, cli_file_name(files[1]), cli_file_name(files[2]));
  if (ErrorCode code = start_cli_state(state, invocation); code != kOk) {
    report_error(code);
    return kExitError;
  }
  if (load_program_input(state, files[0]) == InputRead::kFailed) return kExitError;
  note_input(state, files[1], "SSD");
  if (!may_write_over(state, files[2], "SOURCE")) return kExitError;
  if (active) {
    TreeNode* root = find_structogram(state.program, utf8_to_cp437(*active));
    if (root == nullptr) return usage_error("no structogram named " + *active);
    state.program.active = root;
  }

  SourceOptions options;
  options.convert_tabs = spaces;
  options.tab_width = tab_width.value_or(state.settings.editor_tab_width);
  options.keep_partial_output = false;  // a failed generation leaves the old file
  SourceCommandContext context{state.program, state.directories, options, {}};
  (void)source_command(context, false);  // reported; failure_seen gives the exit status
  return state.exit_status();
}

const Registration registration{"source", kUsage, run_source, "the source skeleton of LANG.SSD into OUT"};

}  // namespace

}  // namespace tavo::cli
