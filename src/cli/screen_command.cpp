// tavo-cli screen IN.SMD OUT.png
// The whole main screen after the editor's start with that file: VGA, as the
// first redraw of the main loop leaves it, without the mouse cursor.
#include <string>

#include "cli/command.h"
#include "cli/cli_dialogs.h"
#include "cli/file_names.h"
#include "cli/option_table.h"
#include "cli/program_input.h"
#include "editing/editor_app.h"
#include "editing/main_screen.h"
#include "platform/graphics/png_image.h"
#include "ui/dialogs.h"

namespace tavo::cli {

namespace {

struct NoOptions {};

const CommandLine<NoOptions> kLine{
    "screen", {"IN.SMD", "OUT.png"}, "the whole main screen after start-up with that file", {}};

int run_screen(const Invocation& inv) {
  NoOptions none;
  std::vector<std::string> files;
  if (const int status = parse_command_line(kLine, inv.args, none, files); status >= 0) return status;
  const std::string& in = files[0];
  const std::string& out = files[1];
  CliDialogs boxes;
  boxes.verbose = inv.verbose;
  ScopedDialogs installed(boxes);
  boxes.about(input_name(in));
  if (!input_is_readable(in)) return kExitError;
  int status = kExitOk;
  {
    Graphics graphics;
    Pc pc(graphics);
    EditorApp app(pc);
    boxes.settings = &app.settings;
    ErrorCode loaded = kOk;
    const ErrorCode e = render_main_screen(app, inv.ini_file, cli_file_name(in), &loaded);
    boxes.about(output_name(out));
    if (e != kOk) {
      report_error(e);
    } else if (loaded != kOk) {
      status = kExitError;  // nothing is written for an input that was not read
    } else if (may_write_over({{in, "SMD"}}, false, out, "PNG")) {
      if (const ErrorCode w = write_png_output(graphics.screen, out); w != kOk) report_error(w);
    }
    close_graph(graphics);
  }
  if (boxes.failure_seen()) status = kExitError;
  return status;
}

const Registration registration{command_of(kLine, run_screen)};

}  // namespace

}  // namespace tavo::cli
