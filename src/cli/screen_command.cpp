// tavo-cli screen IN.SMD OUT.png
// The whole main screen after the editor's start with that file: VGA, as the
// first redraw of the main loop leaves it, without the mouse cursor.
#include <cstdio>
#include <string>

#include "cli/command.h"
#include "cli/file_names.h"
#include "editing/editor_app.h"
#include "editing/main_screen.h"
#include "platform/graphics/png_image.h"
#include "ui/dialogs.h"

namespace tavo::cli {

namespace {

int run_screen(const Invocation& inv) {
  if (inv.args.size() != 2 || inv.args[0].starts_with("--") || inv.args[1].starts_with("--")) {
    std::fputs("usage: tavo-cli screen IN.SMD OUT.png\n", stderr);
    return kExitUsage;
  }
  StderrDialogs boxes;
  Dialogs* previous = set_dialogs(&boxes);
  int status = kExitOk;
  {
    Graphics graphics;
    Pc pc(graphics);
    EditorApp app(pc);
    boxes.settings = &app.settings;
    const ErrorCode e = render_main_screen(app, inv.ini_file, cli_file_name(inv.args[0]));
    if (e != kOk) {
      report_error(e);
    } else if (const ErrorCode w = write_png_output(graphics.screen, inv.args[1]); w != kOk) {
      report_error(w);
      status = kExitError;
    }
    close_graph(graphics);
  }
  set_dialogs(previous);
  if (boxes.failure_seen) status = kExitError;
  return status;
}

const Registration reg{"screen", "IN.SMD OUT.png", run_screen, "the whole main screen after start-up with that file"};

}  // namespace

}  // namespace tavo::cli
