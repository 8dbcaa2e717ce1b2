/*
 * Runs the dialog for generating source: which structograms, which language definition, tabs or
 * blanks, which output file, and then the generation itself. The order is fixed by the data, as
 * the mask for the output selector comes from the definition read before. Cancelling the choice or
 * a file selector ends the command with kOk. The chosen directories and the tab answer are stored
 * in the caller's context.
 */
#include "files/source/source_command.h"

#include "files/source/language_definition.h"
#include "files/source/source_errors.h"
#include "files/source/source_generation.h"
#include "files/source/source_texts.h"
#include "platform/dos/dos_path.h"
#include "ui/dialogs.h"

namespace tavo {

namespace {

namespace texts = source_texts;

// A selector that cannot read its directory starts again in the program's
// directory; this many times at most, so that an unreadable program
// directory cannot keep the command going for ever.
constexpr int kMaxSelectorRetries = 8;

// Any other error code makes choose_file give up at once.
bool is_retry_error(ErrorCode code) { return code >= 1 && code <= 4; }

// The file selector with the retry rule. True when a file was chosen;
// `directory` then becomes the directory the user ended in.
bool choose_file(std::string& directory, const std::string& program_dir, std::string_view mask,
                 std::string_view title, bool saving, std::string& chosen) {
  // `directory` and `chosen` are written only on success, so a cancelled selector leaves the
  // remembered directory as it was.
  FileSelection selection;
  selection.directory = directory;
  selection.mask = std::string(mask);
  selection.title = std::string(title);
  selection.saving_mode = saving;
  ErrorCode code = file_selector(selection);
  // With the first call that makes nine attempts at most. The directory is set anew each time,
  // because the selector hands its own back in the same field.
  for (int retry = 0; is_retry_error(code) && !selection.aborted && retry < kMaxSelectorRetries; ++retry) {
    selection.directory = program_dir;
    code = file_selector(selection);
  }
  if (code != kOk || selection.aborted || selection.file_name.empty()) return false;
  directory = selection.directory;
  chosen = selection.file_name;
  return true;
}

}  // namespace

ErrorCode source_command(SourceCommandContext& context, bool from_stack_window) {
  // The stack window asks no question and goes straight to generate_all.
  int choice = texts::kChoiceAll;
  if (!from_stack_window) {
    choice = message_box(1, texts::kChoiceQuestion, texts::kChoiceCancel, texts::kChoiceButtons);
    // Any other answer counts as cancelled.
    if (choice != texts::kChoiceAll && choice != texts::kChoiceActive) return kOk;
  }

  Directories& dirs = context.directories;
  std::string definition_file;
  if (!choose_file(dirs.ssd_dir, dirs.program_dir, texts::kDefinitionMask, texts::kDefinitionTitle, false,
                   definition_file)) {
    return kOk;
  }
  LanguageDefinition definition;
  if (!read_language_definition(definition_file, definition)) {
    // Reported here, since the reader gives just true or false and the message needs the file
    // name.
    report_error(kErrSourceBadDefinition, definition_file);
    return kErrSourceBadDefinition;
  }

  const int tabs = message_box(1, texts::kTabQuestion,
                               context.options.convert_tabs ? texts::kTabSpaces : texts::kTabTabs,
                               texts::kTabButtons);
  // Any answer but kTabSpaces means tabs. The answer is kept even if the output selector is
  // cancelled afterwards.
  context.options.convert_tabs = tabs == texts::kTabSpaces;

  std::string output_file;
  if (!choose_file(dirs.ssd_out_dir, document_home(dirs), definition.output_mask, texts::kOutputTitle, true,
                   output_file)) {
    return kOk;
  }

  // Included files are looked up beside the definition file, not beside the output.
  const SourceJob job{definition, context.program, context.options, directory_part(definition_file)};
  // Calling an empty std::function would throw, hence the check here and below.
  if (context.show_busy) context.show_busy(true);
  const ErrorCode code = choice == texts::kChoiceAll
                             ? generate_all(job, output_file, from_stack_window, from_stack_window)
                             : generate_one(job, context.program.active, output_file);
  if (context.show_busy) context.show_busy(false);
  return code;
}

}  // namespace tavo
