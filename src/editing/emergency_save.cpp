#include "editing/emergency_save.h"

#include "editing/editor_app.h"
#include "files/smd_writer.h"
#include "platform/input/program_exit.h"
#include "render/primitives/primitives.h"
#include "render/window/icons.h"
#include "ui/dialogs.h"
#include "ui/errors/fatal_error.h"
#include "ui/events/mouse.h"

namespace tavo {

ErrorCode write_rescue_file(EditorApp& app) {
  const std::string path = app.dirs.start_dir + kRescueFileName;
  // No question here: the old rescue file simply becomes the backup.
  make_backup(path);
  DosTextWriter out;
  if (const ErrorCode e = out.create(path); e != kOk) return e;
  write_program_line(out, app.program);
  write_settings_block(out, app.settings, app.printer);
  ErrorCode first = kOk;
  for (const TreeNode* root = app.program.first; root != nullptr; root = root->next) {
    const ErrorCode e = write_structogram(out, root);
    if (e != kOk && first == kOk) first = e;
  }
  const ErrorCode closed = out.close();
  return first != kOk ? first : closed;
}

namespace {

// The red bars with the error icon, one more for every hundred of the code,
// and the box that tells where the data went.
void show_rescue(EditorApp& app) {
  Graphics& g = app.pc.graphics;
  if (!g.active) return;
  if (app.ui.mouse.cursor_visible) mouse_hide(app.ui);
  set_view_port(app.out, 0, 0, get_max_x(g), get_max_y(g), true);
  set_fill_style(g, kSolidFill, 12);
  set_line_style(g, kSolidLn, 0xFFFF, kNormWidth);
  set_write_mode(g, kCopyPut);
  const int hundreds = app.ui.fatal.fatal_code / 100;
  for (int i = 0; i <= hundreds && i < 20; ++i) {
    bar(g, 32 * i, 80, 32 * (i + 1), 112);
    draw_icon(app.out, error_icon(), 32 * i, 80, 15, 0);
  }
  mouse_show(app.ui);
  message_box(2, "|Alle Daten werden in der Datei|TAVOTEMP.$$$ gespeichert!", 1, "    OK");
}

}  // namespace

void install_emergency_save(EditorApp& app) {
  install_fatal_error_handler(app.ui, [&app] {
    write_rescue_file(app);
    show_rescue(app);
  });
  app.pc.on_termination = [&app](int signal) {
    write_rescue_file(app);
    program_exit(128 + signal);
  };
}

void remove_emergency_save(EditorApp& app) {
  install_fatal_error_handler(app.ui, {});
  app.pc.on_termination = nullptr;
}

}  // namespace tavo
