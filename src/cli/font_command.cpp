// tavo-cli font FILE.CHR [--factor F] [--text-factor T] TEXT
// Measures TEXT (UTF-8) with the vector font as the print image does and
// prints "WIDTH LINE_HEIGHT" in pixels.
#include <limits>
#include <string>

#include "cli/cli_dialogs.h"
#include "cli/command.h"
#include "cli/file_names.h"
#include "cli/option_table.h"
#include "cli/standard_output.h"
#include "platform/cp437.h"
#include "platform/dos/dos_environment.h"
#include "render/fonts/font_file.h"
#include "render/fonts/text_measure.h"
#include "render/fonts/text_size.h"

namespace tavo::cli {

namespace {

struct FontOptions {
  double factor = 1.0;
  double text_factor = 1.0;
};

// The bounds are the whole finite double range, so zero and negative factors pass and only text
// that is no finite number is refused, such as "2x" or "1e999". An empty return means the value
// was taken.
std::string take_number(double& target, const std::string& value) {
  constexpr double kLargest = std::numeric_limits<double>::max();
  return parse_real(value, -kLargest, kLargest, target) ? std::string() : "bad number " + value;
}

const CommandLine<FontOptions> kLine{
    "font",
    {"FILE.CHR"},
    "prints \"WIDTH LINE_HEIGHT\" of TEXT in pixels",
    {
        {"--factor", "F", "the size factor (1.0)",
         [](FontOptions& o, const std::string& v) { return take_number(o.factor, v); }},
        {"--text-factor", "T", "the text factor of the settings (1.0)",
         [](FontOptions& o, const std::string& v) { return take_number(o.text_factor, v); }},
    },
    "TEXT"};

int run_font(const Invocation& inv) {
  FontOptions options;
  std::vector<std::string> files;
  // -1 goes on, and files then holds exactly two entries, FILE.CHR and TEXT, so both indices below
  // are valid.
  if (const int status = parse_command_line(kLine, inv.args, options, files); status >= 0) return status;
  CliDialogs boxes;
  ScopedDialogs installed(boxes);
  AboutFile about(boxes, files[0]);
  set_error_message_dir(program_data_host_dir());  // ERROR.MSG
  VectorFont font;
  if (const ErrorCode error = read_font_file(font, cli_file_name(files[0])); error != kOk) {
    report_error(error);
    return kExitError;
  }
  TextSizeState size;
  TextSizeSettings settings;
  settings.print_image = true;
  settings.text_factor = options.text_factor;
  // This must come before text_width and the reading of line_height, because size is still
  // default-constructed up to here.
  set_text_size(size, font, settings, options.factor);
  // The text is measured as CP437, so the UTF-8 argument is converted first.
  const int width = text_width(size, font, utf8_to_cp437(files[1]));
  return write_standard_output(std::to_string(width) + " " + std::to_string(size.line_height) + "\n") ? kExitOk
                                                                                                      : kExitError;
}

// The constructor runs during static initialisation and adds the command to the table that run
// searches. It stands below kLine because command_of reads that table, and objects of one source
// file are initialised from top to bottom.
const Registration registration{command_of(kLine, run_font)};

}  // namespace

}  // namespace tavo::cli
