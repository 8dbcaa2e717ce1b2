#include "editing/load_command.h"

#include <optional>

#include "editing/editor_app.h"
#include "editing/history/history_commands.h"
#include "editing/history/program_snapshot.h"
#include "editing/program_commands.h"
#include "editing/screen_update.h"
#include "files/nsd/nsd_import.h"
#include "files/smd_reader.h"
#include "files/source_import/source_import.h"
#include "platform/cp437.h"
#include "platform/dos/dos_directory.h"
#include "platform/dos/dos_file.h"
#include "platform/dos/dos_path.h"
#include "ui/dialogs.h"
#include "ui/events/cursor_shapes.h"
#include "ui/events/mouse.h"

namespace tavo {

namespace {

using namespace tavo::literals;

}  // namespace

void remember_program_file(EditorApp& app, const std::string& path) {
  const std::string full = full_path(path);
  app.editor.default_file_name = full;
  app.editor.file_stamp = dos_file_stamp(full);
  app.dirs.smd_current_dir = directory_part(full);
}

void note_file_written(EditorApp& app, const std::string& path) {
  if (full_path(path) == app.editor.default_file_name) app.editor.file_stamp = dos_file_stamp(path);
}

bool confirm_replacing_program_file(EditorApp& app, const std::string& path) {
  const DosFileStamp& known = app.editor.file_stamp;
  if (!known.exists || full_path(path) != app.editor.default_file_name) return true;
  const DosFileStamp now = dos_file_stamp(path);
  if (!now.exists || now == known) return true;
  const SplitPath split = split_path(path);
  const std::string question = "|Das File »"_cp437 + split.name + split.ext +
                               "«|wurde inzwischen von einem|anderen Programm geändert!||Trotzdem überschreiben?"_cp437;
  return message_box(2, question, 2, "    Ja|   Nein") == 1;
}

void follow_active_structogram(EditorApp& app) {
  if (app.program.active == nullptr) app.program.active = app.program.first;
  // Without an object or a name the earlier active_name stays.
  if (app.program.active != nullptr && app.program.active->object) {
    if (const SymbolName* name = app.program.active->object->name()) app.editor.active_name = name->str();
  }
  app.editor.scroll_x = 0;
  app.editor.scroll_y = 0;
  app.editor.redraw_all = true;
}

namespace {

// The program before an NSD import: a failed import (a diagram nested past
// the limit, say) gives it back as it was, changed mark included, so that
// nothing half-imported is ever saved over the program's file.
struct BeforeImport {
  explicit BeforeImport(EditorApp& app)
      : program(capture_program(app, nullptr)), view(capture_view(app)), modified(app.program.modified) {}
  void put_back(EditorApp& app) const {
    const ProgramSnapshot now = capture_program(app, &program);
    (void)restore_program(app, now, program);  // reports its own error, and keeps what it has then
    restore_view(app, view);
    app.program.modified = modified;
    lay_out_active(app);
  }
  ProgramSnapshot program;
  ViewState view;
  bool modified;
};

[[nodiscard]] ErrorCode import_nsd_keeping_the_program(EditorApp& app, const std::string& path, bool as_new) {
  const BeforeImport before(app);
  const ErrorCode e = import_nsd_files(app.smd, {path}, as_new);
  if (e != kOk) before.put_back(app);
  return e;
}

}  // namespace

ErrorCode load_program_as_new(EditorApp& app, const std::string& path) {
  app.editor.call_depth = 1;
  set_mouse_cursor(app.ui, busy_cursor());
  // An NSD diagram or a source file is imported; it is saved as the SMD
  // file beside it, never into what was imported.
  const bool diagram = is_nsd_file_name(path);
  const std::optional<SourceLanguage> language = source_language_of_file(path);
  const ErrorCode e = diagram    ? import_nsd_keeping_the_program(app, path, true)
                      : language ? import_source_file(app.smd, path, *language, true)
                                 : load_as_new(app.smd, path);
  set_mouse_cursor(app.ui, normal_cursor());
  // The program is back as it was: its file name and history stay.
  if (diagram && e != kOk) return e;
  // A file that could not be opened leaves the program as it was.
  if (e == kOk) remember_program_file(app, diagram || language ? path.substr(0, path.rfind('.')) + ".SMD" : path);
  follow_active_structogram(app);
  lay_out_active(app);
  reset_history(app);
  return e;
}

void load_command(EditorApp& app) {
  const int way = message_box(1,
                              "Für das Laden stehen zwei|Alternativen zur Verfügung:| - Neuladen (Alles Alte "
                              "vorher|   löschen)| - Dazuladen"_cp437,
                              3, "   Neu|   Dazu| ABBRUCH");
  if (way != 1 && way != 2) return;
  if (way == 1 && app.program.modified) {
    const int answer = message_box(
        2, "|Es existieren noch ungesicherte|Daten!|Wollen Sie diese speichern oder|verwerfen?", 2,
        "speichern|verwerfen| ABBRUCH");
    if (answer != 1 && answer != 2) return;
    if (answer == 1) {
      std::string path;
      if (choose_structogram_file(app, " Alles Speichern ", true, path) && save_all_to(app, path)) return;
    }
  }
  std::string path;
  if (!choose_structogram_file(app, way == 1 ? " Neu-Laden " : " Dazu-Laden ", false, path)) return;
  if (way == 1) {
    (void)load_program_as_new(app, path);  // the load reports its own errors
    return;
  }
  set_mouse_cursor(app.ui, busy_cursor());
  // The import reports its own errors.
  if (is_nsd_file_name(path)) (void)import_nsd_keeping_the_program(app, path, false);
  else if (const auto language = source_language_of_file(path)) (void)import_source_file(app.smd, path, *language, false);
  else (void)load_in_addition(app.smd, path);  // the load reports its own errors
  set_mouse_cursor(app.ui, normal_cursor());
  follow_active_structogram(app);
  lay_out_active(app);
}

}  // namespace tavo
