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
#include "files/source/source_command.h"
#include "files/source/source_texts.h"
#include "platform/cp437.h"
#include "platform/dos/dos_path.h"

namespace tavo::cli {

namespace {

namespace texts = source_texts;

// Written without the command's name: usage_error puts it in front, and the registration takes the
// same string.
constexpr const char* kUsage = "IN.SMD LANG.SSD OUT [--spaces|--tabs] [--tab-width N] [--active NAME]";

int usage_error(const std::string& what) {
  std::fprintf(stderr, "tavo-cli source: %s\nusage: tavo-cli source %s\n", what.c_str(), kUsage);
  return kExitUsage;
}

// Boxes on stderr as everywhere in tavo-cli; the command's own questions and
// file selectors answered from the command line.
class SourceDialogs : public StderrDialogs {
 public:
  // The base class is called first, so even a question answered by a flag goes through it; its
  // answer is then replaced for the two known questions and kept for other boxes.
  int message_box(int kind, std::string_view text, int default_button, std::string_view buttons) override {
    const int answer = StderrDialogs::message_box(kind, text, default_button, buttons);
    if (text == texts::kChoiceQuestion) return active_only ? texts::kChoiceActive : texts::kChoiceAll;
    if (text == texts::kTabQuestion) return spaces ? texts::kTabSpaces : texts::kTabTabs;
    return answer;
  }
  // The title tells which selector is asking. A title that is neither of the two is answered as
  // aborted, so no file is picked that the command line did not name.
  ErrorCode file_selector(FileSelection& selection) override {
    const std::string* chosen = selection.title == texts::kDefinitionTitle ? &definition_file
                                : selection.title == texts::kOutputTitle  ? &output_file
                                                                          : nullptr;
    if (chosen == nullptr) {
      selection.aborted = true;
      return kOk;
    }
    selection.file_name = *chosen;
    // file_name keeps the whole name and the directory is derived from it, so the two agree.
    selection.directory = directory_part(*chosen);
    return kOk;
  }

  bool active_only = false;
  bool spaces = false;
  std::string definition_file;
  std::string output_file;
};

int run_source(const Invocation& invocation) {
  std::vector<std::string> files;
  std::optional<std::string> active;
  std::optional<int> tab_width;
  bool spaces = false;
  const auto& args = invocation.args;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--spaces" || a == "--tabs") {
      // The later of --spaces and --tabs counts.
      spaces = a == "--spaces";
    } else if (a == "--tab-width") {
      if (i + 1 >= args.size()) return usage_error("--tab-width needs a number");
      char* end = nullptr;
      // ++i moves to the value, so args[i] below is the number's text. "8" gives 8; "8x" stops at
      // the x and is refused, as are 1 and 21.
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
  SourceDialogs answers;
  answers.spaces = spaces;
  answers.active_only = active.has_value();
  answers.definition_file = cli_file_name(files[1]);
  answers.output_file = cli_file_name(files[2]);
  // Installed once the answers are complete and before start-up and loading, so that boxes from
  // those steps go through it too.
  ScopedDialogs installed(answers);

  if (ErrorCode code = start_cli_state(state, invocation); code != kOk) {
    report_error(code);
    return kExitError;
  }
  load_program_file(state, cli_file_name(files[0]));
  if (active) {
    TreeNode* root = find_structogram(state.program, utf8_to_cp437(*active));
    if (root == nullptr) return usage_error("no structogram named " + *active);
    state.program.active = root;
  }

  SourceOptions options;
  // The same flag answers the tab question and sets this option, so the two cannot disagree.
  options.convert_tabs = spaces;
  // Read after start-up and loading, since the editor's tab width from the settings is the
  // fallback when --tab-width is missing.
  options.tab_width = tab_width.value_or(state.settings.editor_tab_width);
  SourceCommandContext context{state.program, state.directories, options, {}};
  source_command(context, false);
  // Checked last, so a failure the dialogs noted at an earlier step counts as well.
  return answers.failure_seen ? kExitError : kExitOk;
}

const Registration registration{"source", kUsage, run_source, "the source skeleton of LANG.SSD into OUT"};

}  // namespace

}  // namespace tavo::cli
