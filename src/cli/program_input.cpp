#include "cli/program_input.h"

#include <filesystem>
#include <system_error>

#include "cli/file_names.h"
#include "files/nsd/nsd_import.h"
#include "files/smd_reader.h"
#include "platform/cp437.h"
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

ErrorCode read_nsd(SmdContext& context, const std::vector<std::string>& file_names) {
  return import_nsd_files(context, file_names, true);
}

bool any_name(const std::string&) { return true; }

ErrorCode read_smd(SmdContext& context, const std::vector<std::string>& file_names) {
  return load_as_new(context, file_names.front());
}

// The first row that matches reads the file; the SMD reader takes any name.
constexpr InputFormat kFormats[] = {
    {"NSD", is_nsd_file_name, true, read_nsd},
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

bool input_is_file(const std::string& argument) {
  std::error_code error;
  if (argument == "-" || !std::filesystem::is_directory(argument, error)) return true;
  // The reader would take it for a missing file.
  message_box(5, "|»"_cp437 + shown_name(argument) + "«|ist ein Verzeichnis und kein File!"_cp437, 1, "    OK");
  return false;
}

bool reads_several(const std::vector<std::string>& arguments) {
  return !arguments.empty() && format_of(arguments.front()).joins_several;
}

void note_input(CliState& state, const std::string& argument, const std::string& kind) {
  if (argument != "-") state.inputs.push_back({argument, kind});
}

InputRead load_program_input(CliState& state, const std::vector<std::string>& arguments) {
  if (arguments.empty()) return InputRead::kFailed;
  const InputFormat& format = format_of(arguments.front());
  std::vector<std::string> names;
  for (const std::string& argument : arguments) {
    if (!input_is_file(argument)) return InputRead::kFailed;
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
