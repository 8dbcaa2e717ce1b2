#pragma once
// The editor's state as tavo-cli commands start from it.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "cli/cli_dialogs.h"
#include "cli/command.h"
#include "config/directories.h"
#include "config/printer_settings.h"
#include "config/settings.h"
#include "files/smd_context.h"
#include "files/source_import/source_language.h"
#include "model/structogram_list.h"
#include "render/fonts/vector_font.h"
#include "ui/dialogs.h"

namespace tavo::cli {

struct CliState {
  CliState();
  CliState(const CliState&) = delete;
  CliState& operator=(const CliState&) = delete;
  ~CliState();

  Settings settings;
  PrinterSettings printer;
  Directories directories;
  StructogramList program;
  VectorFont font;
  // Boxes and errors go to stderr; a failure decides the exit status.
  CliDialogs dialogs;
  SmdContext context;
  // The font files whose failure was reported: one message per file and run.
  std::set<std::string> reported_fonts;
  int font_failures = 0;  // of dialogs.failures: the fonts' reports

  // The files the run reads (as typed), each with its kind ("SMD", "PRT").
  struct InputFile {
    std::string path;
    std::string kind;
  };
  std::vector<InputFile> inputs;
  // The program was read with part of it dropped and told.
  bool program_read_in_part = false;
  // --language: a program input whose extension names no format is a
  // source in this language.
  std::optional<SourceLanguage> source_language;

  // 0, or 1 once an error was reported or a failure box shown.
  int exit_status() const { return dialogs.failure_seen() ? kExitError : kExitOk; }

 private:
  Dialogs* previous_dialogs_ = nullptr;
};

// Sets the editor's start state: every default, the directories (program
// directory fallback), ERROR.MSG beside the program and one empty
// structogram. TAVO.INI (start directory, program directory or --ini) and
// the settings files of the start directory are read here; the file's
// settings block then comes on top, the command's flags last.
[[nodiscard]] ErrorCode start_cli_state(CliState& state, const Invocation& invocation);

// The opening of the commands that read a program: the start state (its
// failure reported), then the program input (as typed). False when the
// state failed or the input could not be read.
bool open_program(CliState& state, const Invocation& invocation, const std::string& argument);

// The opening of the commands that draw as the editor does: the start state
// (its failure reported), the settings' font, then the program input (as
// typed; its CHAR_FILE may load another). False when the state failed or
// the input could not be read.
bool open_program_to_draw(CliState& state, const Invocation& invocation, const std::string& argument);

// Makes the structogram of this name (UTF-8, as typed) the active one; an
// error text for the usage when the program has no structogram of that name.
std::string make_named_active(CliState& state, const std::string& name);

// Loads the vector font `font_file_name` from the font directory, reporting
// its errors (a file that failed before fails silently); used for
// CHAR_FILE, --font and the print job.
[[nodiscard]] ErrorCode load_font_file(CliState& state, const std::string& font_file_name);

}  // namespace tavo::cli
