/*
 * Asks for a file or a text, then writes files and changes the program's state to match. A save
 * gets its path from choose_structogram_file, then the name's ending decides between save_as_nsd
 * and the SMD writers. Before an existing program file is written over,
 * confirm_replacing_program_file has to agree; several NSD files get one question of their own
 * instead. Leaving is only requested through end_requested in the EditorState, so a cancelled or
 * failed save keeps the editor running.
 */
#include "editing/program_commands.h"

#include <string>
#include <vector>


#include "editing/editor_app.h"
#include "editing/screen_update.h"
#include "editing/load_command.h"
#include "editing/menu_operations.h"
#include "files/nsd/nsd_export.h"
#include "files/nsd/nsd_import.h"
#include "files/smd_writer.h"
#include "files/structogram_file_names.h"
#include "platform/cp437.h"
#include "platform/dos/dos_directory.h"
#include "platform/dos/dos_file.h"
#include "platform/dos/dos_path.h"
#include "platform/dos/host_file_name.h"
#include "ui/dialogs.h"
#include "ui/events/cursor_shapes.h"
#include "ui/events/event_kind.h"
#include "ui/events/mouse.h"

namespace tavo {

namespace {

using namespace tavo::literals;

// Reported when the input line hands back screen_error instead of a text.
constexpr ErrorCode kInputLineNoScreen = 1305;

}  // namespace

// The path is assigned only on success, so the caller's string is untouched after every false. The
// directory goes into smd_current_dir, where the next call starts.
bool choose_structogram_file(EditorApp& app, const std::string& title, bool saving, std::string& path) {
  EditorState& e = app.editor;
  e.load_mask = "*.SMD";
  FileSelection selection;
  selection.directory = app.dirs.smd_current_dir;
  selection.mask = e.load_mask;
  // Saving offers the default name; loading starts with an empty field.
  selection.file_name = saving ? e.default_file_name : std::string();
  selection.title = title;
  selection.saving_mode = saving;
  ErrorCode result = file_selector(selection);
  // A drive or directory that cannot be read: start again from home.
  for (int tries = 0; result >= 1 && result <= 4 && !selection.aborted && tries < 8; ++tries) {
    // The remembered directory is replaced as well, not just the one in the selection, so a later
    // call does not start in the unreadable place again. At most eight further tries are made,
    // which ends the loop even when home itself cannot be read.
    app.dirs.smd_current_dir = document_home(app.dirs);
    selection.directory = document_home(app.dirs);
    result = file_selector(selection);
  }
  if (result != kOk || selection.aborted || selection.file_name.empty()) return false;
  if (!selection.directory.empty()) app.dirs.smd_current_dir = selection.directory;
  path = selection.file_name;
  return true;
}

namespace {

// The pointers are borrowed from the program's list and come in list order. kActive ignores the
// selection marks and gives one root or none.
std::vector<const TreeNode*> nsd_roots(const EditorApp& app, NsdChoice choice) {
  std::vector<const TreeNode*> roots;
  if (choice == NsdChoice::kActive) {
    if (app.program.active != nullptr) roots.push_back(app.program.active);
    return roots;
  }
  for (const TreeNode* root = app.program.first; root != nullptr; root = root->next) {
    const bool selected = root->object && root->object->root() && root->object->root()->selected;
    if (choice == NsdChoice::kAll || selected) roots.push_back(root);
  }
  return roots;
}

}  // namespace

// The number of roots decides the way, not the choice: kAll on a program with a single structogram
// takes the one-file branch, and `path` is then used as the file itself. With no root it returns
// false without a message of its own.
bool save_as_nsd(EditorApp& app, const std::string& path, NsdChoice choice, bool program_save) {
  const std::vector<const TreeNode*> roots = nsd_roots(app, choice);
  // Saving only the active or the selected structograms leaves other changes unsaved, so just a
  // program save of all may clear the changed mark.
  const bool whole_program = program_save && choice == NsdChoice::kAll;
  if (roots.empty()) return false;
  if (roots.size() == 1) {
    if (!confirm_replacing_program_file(app, path)) return false;
    set_mouse_cursor(app.ui, busy_cursor());
    bool written = false;
    const ErrorCode e = write_nsd_file(app.smd, roots.front(), path, &written);
    set_mouse_cursor(app.ui, normal_cursor());
    // The code and the written flag are both needed: kOk alone does not count as a file on disk.
    if (e != kOk || !written) return false;
    if (whole_program) {
      app.program.modified = false;
      remember_program_file(app, path);
    } else {
      note_file_written(app, path);
    }
    return true;
  }
  const std::string question = "|" + std::to_string(roots.size()) +
                               " Struktogramme: jedes wird als|eigenes NSD-File nach seinem|Namen in "
                               "dieses Verzeichnis|gespeichert.||Fortfahren?";
  if (message_box(1, question, 1, "    Ja|   Nein") != 1) return false;
  std::string host_dir;
  // Only the directory of `path` is used here. The file name in it is dropped, because each file
  // is named after its structogram.
  if (const ErrorCode e = dos_host_path(directory_part(full_path(path)), host_dir); e != kOk) {
    report_error(e, path);
    return false;
  }
  // The names are appended directly, so the directory must end in a slash.
  if (host_dir.empty() || host_dir.back() != '/') host_dir += '/';
  StructogramFileNames names;
  // One failure does not stop the loop. With three roots and the second failing, the third is
  // still written, the result is false and the program stays marked as changed.
  bool all_written = true;
  set_mouse_cursor(app.ui, busy_cursor());
  for (const TreeNode* root : roots) {
    const std::string file = exact_host_path(host_dir + names.next(root->object->root()->name.view(), ".nsd"));
    bool written = false;
    if (write_nsd_file(app.smd, root, file, &written) != kOk || !written) all_written = false;
  }
  set_mouse_cursor(app.ui, normal_cursor());
  // No remember_program_file here: several files give no single one that could be the program's
  // file.
  if (all_written && whole_program) app.program.modified = false;
  return all_written;
}

// True means the file is written and remembered; a refused replacement and a failed write both
// give false, which program_end relies on before it ends the program.
bool save_all_to(EditorApp& app, const std::string& path) {
  // A name ending in .nsd gets NSD diagrams, never SMD bytes.
  if (is_nsd_file_name(path)) return save_as_nsd(app, path, NsdChoice::kAll, true);
  if (!confirm_replacing_program_file(app, path)) return false;
  set_mouse_cursor(app.ui, busy_cursor());
  bool written = false;
  const ErrorCode e = write_all(app.smd, path, &written);
  set_mouse_cursor(app.ui, normal_cursor());
  if (e != kOk || !written) return false;
  remember_program_file(app, path);
  return true;
}

void save_program(EditorApp& app) {
  BoxState& box = app.ui.box;
  // The box state is shared by the dialogs, so the centring and the position are put back before
  // the next box, the file selector, opens.
  const bool centred = box.box_centre_lines;
  set_box_position(box, 160, app.metrics.work_y + app.metrics.work_h - 120);
  box.box_centre_lines = false;
  const int answer = message_box(1,
                                 "|Für das Abspeichern stehen zwei|Alternativen zur Verfügung:| - Alle "
                                 "Struktogramme oder| - Nur das aktive Struktogramm|speichern."_cp437,
                                 3, "  Alles| Aktives| ABBRUCH");
  restore_box_position(box);
  box.box_centre_lines = centred;
  // Button 3 and any other answer cancel. 1 stands for all structograms, 2 for the active one.
  if (answer != 1 && answer != 2) return;
  std::string path;
  if (!choose_structogram_file(app, answer == 1 ? " Alles Speichern " : " Aktives Speichern ", true, path)) return;
  if (answer == 1) {
    save_all_to(app, path);
  } else if (is_nsd_file_name(path)) {
    save_as_nsd(app, path, NsdChoice::kActive, false);
  } else if (confirm_replacing_program_file(app, path)) {
    set_mouse_cursor(app.ui, busy_cursor());
    bool written = false;
    if (write_active(app.smd, path, &written) == kOk && written) note_file_written(app, path);
    set_mouse_cursor(app.ui, normal_cursor());
  }
  // Reached after a failed or refused save too, but not after a cancel in the message box or the
  // file selector.
  app.editor.redraw_all = true;
}

void program_end(EditorApp& app) {
  EditorState& e = app.editor;
  e.redraw_work_area = false;
  // The preset is the answer "beenden", so a program without changes ends without a question.
  int answer = 2;
  if (app.program.modified) {
    if (app.settings.hint_sound) dialogs().request_sound(BoxSound::kMelody);
    answer = message_box(2,
                         "PROGRAMM-ENDE||Es existieren noch ungesicherte|Daten! Wollen Sie diese spei-|chern oder "
                         "das Programm trotzdem|beenden?",
                         1, "speichern| beenden| ABBRUCH");
  }
  if (answer == 1) {
    std::string path;
    // Both steps must succeed before the end is requested. A cancelled selector, a refused
    // replacement or a failed write returns to the editor with the data still there.
    if (choose_structogram_file(app, " Alles Speichern ", true, path) && save_all_to(app, path))
      e.end_requested = true;
  } else if (answer == 2) {
    e.end_requested = true;
  }
}

void edit_program_name(EditorApp& app) {
  EditorState& e = app.editor;
  e.redraw_work_area = false;
  HiddenCursor hidden(app.ui);
  InputLineRequest request;
  request.x = app.metrics.work_x + 4;
  request.y = app.metrics.frame_y + 3;
  request.max = 32;
  request.prompt = "Programm-Name: ";
  request.initial = app.program.program_name.str();
  // Codes 32 to 255 may be typed; the control codes below 32 are refused.
  for (int c = 32; c < 256; ++c) request.allowed.set(static_cast<std::size_t>(c));
  const InputLineResult result = input_line(request);
  if (result.screen_error) {
    report_error(kInputLineNoScreen);
    return;
  }
  if (result.aborted) return;
  // An empty text is accepted and clears the name. The assignment comes before draw_program_name,
  // which reads the name from the program.
  app.program.program_name.assign(result.text);
  mark_modified(app.program);
  draw_program_name(app);
}

// Works with the point where the button went down, not with the present mouse position.
void work_area_click(EditorApp& app, int kind) {
  const int x = app.ui.mouse.press_x, y = app.ui.mouse.press_y;
  if (app.settings.show_hints && in_mouse_button_picture(app.metrics, x, y)) {
    // The click on the picture is used up by switching the hints off; it does not reach the object
    // beneath.
    app.settings.show_hints = false;
    return;
  }
  if (kind == kClickRight) text_attributes(app);
  else edit_object_text(app);
}

}  // namespace tavo
