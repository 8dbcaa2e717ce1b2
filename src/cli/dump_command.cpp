// tavo-cli dump FILE.SMD [--layout] [--print-image] [--font FILE.CHR] [--pretty]
#include <optional>
#include <string>

#include "cli/cli_state.h"
#include "cli/command.h"
#include "cli/dump_layout.h"
#include "cli/option_table.h"
#include "cli/program_input.h"
#include "cli/program_json.h"
#include "cli/standard_output.h"

namespace tavo::cli {

namespace {

struct DumpOptions {
  std::string font;
  bool print_image = false;
  bool layout = false;
  bool pretty = false;
};

const CommandLine<DumpOptions> kLine{
    "dump",
    {"FILE.SMD"},
    "the program read as new, as JSON (compact; --pretty indents)",
    {
        {"--layout", nullptr, "with the sizes and areas of the layout",
         [](DumpOptions& o, const std::string&) { o.layout = true; return std::string(); }},
        {"--print-image", nullptr, "laid out with the print image on",
         [](DumpOptions& o, const std::string&) { o.print_image = true; return std::string(); }},
        {"--font", "FILE.CHR", "loads this font after reading, as the new CHAR_FILE",
         [](DumpOptions& o, const std::string& v) { o.font = v; return std::string(); }},
        {"--pretty", nullptr, "indents the JSON",
         [](DumpOptions& o, const std::string&) { o.pretty = true; return std::string(); }},
    }};

int run_dump(const Invocation& invocation) {
  DumpOptions options;
  std::vector<std::string> files;
  if (const int status = parse_command_line(kLine, invocation.args, options, files); status >= 0) return status;

  CliState state;
  if (ErrorCode code = start_cli_state(state, invocation); code != kOk) {
    report_error(code);
    return kExitError;
  }
  std::optional<DumpLayout> layout;
  if (options.layout) layout.emplace(state);  // the editor's start font, before the file
  // An input that was not read (missing, a directory, no structogram file,
  // damaged) prints nothing.
  if (load_program_input(state, files[0]) == InputRead::kFailed) return kExitError;
  if (!options.font.empty()) {
    // As the new CHAR_FILE: on failure the previous font stays named.
    if (load_font_file(state, options.font) == kOk) state.settings.font_file_name = options.font;
  }
  if (options.print_image) state.settings.print_image_off = false;
  SymbolFields layout_fields;
  if (layout) {
    (void)layout->lay_out_all();  // each failure is reported; the exit status says so
    layout_fields = add_layout_fields;
  }

  std::string text = program_to_json(state.program, state.settings, state.printer, layout_fields)
                         .dump(options.pretty ? 2 : -1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  text += '\n';
  if (!write_standard_output(text)) return kExitError;
  return state.exit_status();
}

const Registration registration{command_of(kLine, run_dump)};

}  // namespace

}  // namespace tavo::cli
