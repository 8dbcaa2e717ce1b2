#include "cli/program_input.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "cli/file_names.h"
#include "files/nsd/nsd_import.h"
#include "files/smd_reader.h"
#include "files/source_import/source_import.h"
#include "model/strings.h"
#include "platform/cp437.h"
#include "platform/dos/dos_error.h"
#include "ui/dialogs.h"

namespace tavo::cli {

using namespace tavo::literals;

namespace {

// A reader of programs. A further source format is one more row of
// kFormats: the names it recognises, whether several files make one
// program, and the reader, which takes the files' exact names, reports its
// own errors and returns the first.
struct InputFormat {
  const char* kind;  // the kind of file, for the rule of may_write_over
  bool (*matches)(const std::string& file_name);
  bool joins_several;
  ErrorCode (*read)(SmdContext& context, const std::vector<std::string>& file_names);
};

[[nodiscard]] ErrorCode read_nsd(SmdContext& context, const std::vector<std::string>& file_names) {
  return import_nsd_files(context, file_names, true);
}

bool is_source_file_name(const std::string& file_name) { return source_language_of_file(file_name).has_value(); }

[[nodiscard]] ErrorCode read_source(SmdContext& context, const std::vector<std::string>& file_names) {
  return import_source_file(context, file_names.front(), *source_language_of_file(file_names.front()), true);
}

bool any_name(const std::string&) { return true; }

// Whether the name's extension names a format (SMD included).
bool names_a_format(const std::string& file_name) {
  return is_nsd_file_name(file_name) || is_source_file_name(file_name) ||
         (file_name.size() >= 4 && upper_case(std::string_view(file_name).substr(file_name.size() - 4)) == ".SMD");
}

[[nodiscard]] ErrorCode read_smd(SmdContext& context, const std::vector<std::string>& file_names) {
  return load_as_new(context, file_names.front());
}

// The first row that matches reads the file; the SMD reader takes any name.
// Sources are picked by their extension here, by --language in
// load_program_input.
constexpr InputFormat kFormats[] = {
    {"NSD", is_nsd_file_name, true, read_nsd},
    {"source", is_source_file_name, false, read_source},
    {"SMD", any_name, false, read_smd},
};

const InputFormat& format_of(const std::string& argument) {
  for (const InputFormat& format : kFormats) {
    if (format.matches(argument)) return format;
  }
  return kFormats[std::size(kFormats) - 1];
}

std::string shown_name(const std::string& argument) {
  return utf8_to_cp437(std::filesystem::path(argument).filename().string());
}

}  // namespace

bool input_is_readable(const std::string& argument) {
  std::error_code error;
  if (argument == "-") return true;
  if (std::filesystem::is_directory(argument, error)) {
    message_box(5, "|»"_cp437 + shown_name(argument) + "«|ist ein Verzeichnis und kein File!"_cp437, 1, "    OK");
    return false;
  }
  // Only a regular file is tried: opening a FIFO would take its writer's data.
  if (std::filesystem::is_regular_file(argument, error) && !std::ifstream(argument, std::ios::binary)) {
    report_error(kDosAccessDenied, cli_file_name(argument));
    return false;
  }
  return true;
}

bool reads_several(const std::vector<std::string>& arguments) {
  return !arguments.empty() && format_of(arguments.front()).joins_several;
}

void note_input(CliState& state, const std::string& argument, const std::string& kind) {
  if (argument == "-") return;
  state.inputs.push_back({argument, kind});
  state.dialogs.know(argument);
}

InputRead load_program_input(CliState& state, const std::vector<std::string>& arguments) {
  if (arguments.empty()) return InputRead::kFailed;
  // The messages name the file; those of several files name it themselves.
  AboutFile about(state.dialogs, arguments.size() == 1 ? input_name(arguments.front()) : std::string());
  if (state.source_language && arguments.size() == 1 && !names_a_format(arguments.front())) {
    // --language: a source whose extension says nothing.
    const std::string& argument = arguments.front();
    if (!input_is_readable(argument)) return InputRead::kFailed;
    note_input(state, argument, "source");
    const int failures_before = state.dialogs.failures - state.font_failures;
    if (import_source_file(state.context, cli_file_name(argument), *state.source_language, true) != kOk) {
      return InputRead::kFailed;
    }
    state.program_read_in_part = state.dialogs.failures - state.font_failures > failures_before;
    return state.program_read_in_part ? InputRead::kPartial : InputRead::kComplete;
  }
  const InputFormat& format = format_of(arguments.front());
  std::vector<std::string> names;
  for (const std::string& argument : arguments) {
    AboutFile about_this(state.dialogs, input_name(argument));
    if (!input_is_readable(argument)) return InputRead::kFailed;
    note_input(state, argument, format.kind);
    names.push_back(cli_file_name(argument));
  }
  const int failures_before = state.dialogs.failures - state.font_failures;
  if (format.read(state.context, names) != kOk) return InputRead::kFailed;
  state.program_read_in_part = state.dialogs.failures - state.font_failures > failures_before;
  return state.program_read_in_part ? InputRead::kPartial : InputRead::kComplete;
}

InputRead load_program_input(CliState& state, const std::string& argument) {
  return load_program_input(state, std::vector<std::string>{argument});
}

bool may_write_over(CliState& state, const std::string& argument, const std::string& kind) {
  AboutFile about(state.dialogs, argument);
  return may_write_over(state.inputs, state.program_read_in_part, argument, kind);
}

bool may_write_over(const std::vector<CliState::InputFile>& inputs, bool program_read_in_part,
                    const std::string& argument, const std::string& kind) {
  if (argument == "-") return true;
  std::error_code error;
  for (const CliState::InputFile& input : inputs) {
    if (!std::filesystem::equivalent(input.path, argument, error)) continue;
    const bool own_kind = input.kind == kind;
    if (own_kind && !program_read_in_part) continue;
    const std::string name = "|Das File »"_cp437 + shown_name(argument) + "«|"_cp437;
    message_box(5,
                own_kind ? name + "wurde nur zum Teil gelesen und|wird nicht überschrieben!"_cp437
                         : name + "ist eine Eingabe und wird|nicht überschrieben!"_cp437,
                1, "    OK");
    return false;
  }
  return true;
}

}  // namespace tavo::cli
