// tavo-cli source IN.SMD LANG.SSD OUT [--spaces|--tabs] [--tab-width N] [--active NAME]
// Runs the editor's source command over the file: its questions are
// answered by the flags, its two file selectors by LANG.SSD and OUT.
#include <optional>
#include <string>

#include "cli/cli_state.h"
#include "cli/command.h"
#include "cli/file_names.h"
#include "cli/option_table.h"
#include "cli/program_input.h"
#include "files/source/source_command.h"
#include "files/source/source_texts.h"
#include "platform/dos/dos_path.h"

namespace tavo::cli {

namespace {

namespace texts = source_texts;

// --spaces and --tabs write the same bool, so the one handled last decides. An empty tab_width
// means the editor's width is taken.
struct SourceFlags {
  std::optional<std::string> active;
  std::optional<int> tab_width;
  bool spaces = false;
};

const CommandLine<SourceFlags> kLine{
    "source",
    {"IN.SMD", "LANG.SSD", "OUT"},
    "the source skeleton of LANG.SSD into OUT",
    {
        {"--spaces", nullptr, "tabs of the output as blanks",
         [](SourceFlags& o, const std::string&) {
           o.spaces = true;
           return std::string();
         },
         "[--spaces|--tabs]"},
        {"--tabs", nullptr, "tabs kept (the default)",
         [](SourceFlags& o, const std::string&) {
           o.spaces = false;
           return std::string();
         },
         ""},
        {"--tab-width", "N", "blanks a tab stands for, 2 to 20 (else the editor's)",
         [](SourceFlags& o, const std::string& v) {
           long width = 0;
           // Past this test the number is at most 20, so the cast to int below loses nothing.
           if (!parse_whole(v, 2, 20, width)) return "tab width must be 2 to 20: " + v;
           o.tab_width = static_cast<int>(width);
           return std::string();
         }},
        {"--active", "NAME", "only this structogram",
         [](SourceFlags& o, const std::string& v) {
           o.active = v;
           return std::string();
         }},
    }};

// The command's own questions and file selectors answered from the command
// line.
void answer_from_flags(CliDialogs& d, bool active_only, bool spaces, std::string definition_file,
                       std::string output_file) {
  // Questions are recognised by their whole text; any other gets nullopt, no answer from the
  // flags. The two values are captured by copy, since the closure outlives this call.
  d.answer = [active_only, spaces](std::string_view text, std::string_view) -> std::optional<int> {
    if (text == texts::kChoiceQuestion) return active_only ? texts::kChoiceActive : texts::kChoiceAll;
    if (text == texts::kTabQuestion) return spaces ? texts::kTabSpaces : texts::kTabTabs;
    return std::nullopt;
  };
  d.choose_file = [definition_file = std::move(definition_file),
                   output_file = std::move(output_file)](FileSelection& selection) {
    // The title tells the two selectors apart. A null pointer stands for any other selector, which
    // is declined with false.
    const std::string* chosen = selection.title == texts::kDefinitionTitle ? &definition_file
                                : selection.title == texts::kOutputTitle  ? &output_file
                                                                          : nullptr;
    if (chosen == nullptr) return false;
    selection.file_name = *chosen;
    // Taken from the chosen name, so that it replaces whatever directory the selection started
    // with.
    selection.directory = directory_part(*chosen);
    return true;
  };
}

int run_source(const Invocation& invocation) {
  SourceFlags flags;
  std::vector<std::string> files;
  if (const int status = parse_command_line(kLine, invocation.args, flags, files); status >= 0) return status;
  const std::optional<std::string>& active = flags.active;

  CliState state;
  // The hooks get both names as cli_file_name gives them, while note_input and may_write_over
  // below take them as typed, because they compare files on the host.
  answer_from_flags(state.dialogs, active.has_value(), flags.spaces, cli_file_name(files[1]), cli_file_name(files[2]));
  if (!open_program(state, invocation, files[0])) return kExitError;
  // Noted before the check, so that an OUT naming the same file is refused. Kinds are compared
  // exactly: "SOURCE" does not match the "source" that load_program_input notes, so such an input
  // is not replaced either.
  note_input(state, files[1], "SSD");
  if (!may_write_over(state, files[2], "SOURCE")) return kExitError;
  // Comes after open_program, since the name is looked for in the opened program; an empty text
  // means it was made active.
  if (active) {
    if (const std::string bad = make_named_active(state, *active); !bad.empty()) return usage_error(kLine, bad);
  }

  SourceOptions options;
  options.convert_tabs = flags.spaces;
  // --tab-width 4 gives 4 whatever the editor's setting is; without the flag that setting is used.
  options.tab_width = flags.tab_width.value_or(state.settings.editor_tab_width);
  options.keep_partial_output = false;  // a failed generation leaves the old file
  SourceCommandContext context{state.program, state.directories, options, {}};
  AboutFile about(state.dialogs, output_name(files[2]));
  (void)source_command(context, false);  // reported; the exit status says so
  return state.exit_status();
}

const Registration registration{command_of(kLine, run_source)};

}  // namespace

}  // namespace tavo::cli
