// tavo-cli dump FILE.SMD [--layout] [--print-image] [--font FILE.CHR] [--pretty]
#include <cstdio>
#include <optional>
#include <string>

#include "cli/cli_state.h"
#include "cli/command.h"
#include "cli/file_names.h"
#include "cli/dump_layout.h"
#include "cli/program_json.h"
#include "cli/program_input.h"

namespace tavo::cli {

namespace {

int run_dump(const Invocation& invocation) {
  std::string file;
  std::string font;
  bool print_image = false;
  bool with_layout = false;
  bool pretty = false;
  const auto& args = invocation.args;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--print-image") {
      print_image = true;
    } else if (args[i] == "--pretty") {
      pretty = true;
    } else if (args[i] == "--layout") {
      with_layout = true;
    } else if (args[i] == "--font" && i + 1 < args.size()) {
      font = args[++i];
    } else if (args[i].starts_with("--") || !file.empty()) {
      std::fprintf(stderr, "tavo-cli dump: unknown option %s\n", args[i].c_str());
      return kExitUsage;
    } else {
      file = args[i];
    }
  }
  if (file.empty()) {
    std::fputs("usage: tavo-cli dump FILE.SMD [--layout] [--print-image] [--font FILE.CHR] [--pretty]\n", stderr);
    return kExitUsage;
  }

  CliState state;
  if (ErrorCode code = start_cli_state(state, invocation); code != kOk) {
    report_error(code);
    return kExitError;
  }
  std::optional<DumpLayout> layout;
  if (with_layout) layout.emplace(state);  // the editor's start font, before the file
  // An input that was not read (missing, a directory, no structogram file,
  // damaged) prints nothing.
  if (load_program_input(state, file) == InputRead::kFailed) return kExitError;
  if (!font.empty()) {
    // As the new CHAR_FILE: on failure the previous font stays named.
    if (load_font_file(state, font) == kOk) state.settings.font_file_name = font;
  }
  if (print_image) state.settings.print_image_off = false;
  SymbolFields layout_fields;
  if (layout) {
    (void)layout->lay_out_all();  // each failure is reported; the exit status says so
    layout_fields = add_layout_fields;
  }

  const std::string text = program_to_json(state.program, state.settings, state.printer, layout_fields)
                               .dump(pretty ? 2 : -1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\n', stdout);
  return state.exit_status();
}

const Registration registration{"dump", "FILE.SMD [--layout] [--print-image] [--font FILE.CHR] [--pretty]",
                                run_dump, "the program read as new, as JSON (compact; --pretty indents)"};

}  // namespace

}  // namespace tavo::cli
