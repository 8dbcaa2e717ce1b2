/*
 * Carries out the icon and key commands of the stack window. stack_command gets a field number or
 * key code and the kind of click, asks where needed, and calls the helpers or the window's
 * services. With nothing selected, saving, printing and sorting apply to all structograms.
 * Commands that change the list set list_dirty or redraw the window, and follow_active then finds
 * the active structogram again by its name.
 */
#include <string>

#include "editing/hierarchy/call_hierarchy.h"
#include "editing/load_command.h"
#include "editing/program_commands.h"
#include "editing/operations/editing_operations.h"
#include "editing/operations/operation_support.h"
#include "editing/screen_regions.h"
#include "editing/screen_update.h"
#include "editing/stack_window/stack_icons.h"
#include "editing/stack_window/stack_window.h"
#include "files/nsd/nsd_import.h"
#include "files/smd_writer.h"
#include "model/model_errors.h"
#include "platform/cp437.h"
#include "platform/heap_budget.h"
#include "render/primitives/primitives.h"
#include "ui/dialogs.h"
#include "ui/events/cursor_shapes.h"
#include "ui/events/event_kind.h"
#include "ui/events/mouse.h"
#include "ui/help/help_viewer.h"

namespace tavo {

using namespace tavo::literals;

namespace {

constexpr ErrorCode kInputLineNoScreen = 1305;
// Lies outside the main screen's table, which uses 1 to 32 for its fields and 33 for the end mark,
// so it cannot be mistaken for one of them.
constexpr int kSortField = 34;
// Answer 1 is yes; the callers take every other answer as no.
constexpr const char* kYesNo = "    Ja|   Nein";

// Words the question by the rule the commands follow: no selection means all.
std::string which(const StructogramList& program) {
  return selected_count(program) == 0 ? "Alle" : "Die selektierten";
}

void show_memory(EditorApp& app) {
  HiddenCursor hidden(app.ui);
  WindowCanvas c = app.canvas();
  show_free_memory(c, heap_budget().free_bytes());
}

// The active structogram is found again by name after the list changed.
void follow_active(EditorApp& app) {
  // Needs a list with at least one structogram, as the active one is used below without a check. A
  // match by name wins over the present pointer; with no match the pointer stays, and active_name
  // is then set to its name.
  if (app.program.active == nullptr) app.program.active = app.program.first;
  if (TreeNode* by_name = find_structogram(app.program, app.editor.active_name)) app.program.active = by_name;
  if (const SymbolName* n = app.program.active->object->name()) app.editor.active_name = n->str();
}

void make_active(EditorApp& app, TreeNode* root) {
  app.program.active = root;
  if (const SymbolName* n = root->object->name()) app.editor.active_name = n->str();
  // The offsets belonged to the structogram shown before and could lie outside the new one. No
  // layout is done here; that is left to the caller.
  app.editor.scroll_x = 0;
  app.editor.scroll_y = 0;
  app.editor.redraw_all = true;
}

void new_structogram(StackWindow& w) {
  EditorApp& app = w.app;
  const ScreenMetrics& m = app.metrics;
  InputLineRequest request;
  request.x = m.work_x + 5;
  request.y = m.work_y + m.work_h - 11;
  request.max = static_cast<int>(kMaxNameLength);
  request.prompt = "Neues Struktogramm: ";
  // Codes 1 to 255 are allowed, only 0 is shut out.
  for (int c = 1; c < 256; ++c) request.allowed.set(static_cast<std::size_t>(c));
  InputLineResult result;
  {
    // The cursor is hidden only inside this block, so it is back before an error is reported.
    HiddenCursor hidden(app.ui);
    result = input_line(request);
  }
  if (result.screen_error) {
    report_error(kInputLineNoScreen);
    return;
  }
  if (result.aborted || result.text.empty()) return;
  // The name is tested in the form a SymbolName gives it, the form other names are compared in. A
  // name already taken ends the command with nothing added.
  if (!structogram_name_free(app.program, SymbolName(result.text).view(), nullptr)) return;
  TreeNode* made = nullptr;
  const ErrorCode e = append_structogram(app.settings.symbol_defaults, app.program, result.text, made);
  // Success without a node is treated as a failure too, and gets kErrCreateObject because there is
  // no code to show.
  if (e != kOk || made == nullptr) {
    report_error(e != kOk ? e : kErrCreateObject);
    return;
  }
  // The new structogram has to be active first, since lay_out_active works on the active one.
  make_active(app, made);
  lay_out_active(app);
  mark_modified(app.program);
  w.view.chosen = true;
  w.view.list_dirty = true;
}

void sort_icon_at_place(StackWindow& w) {
  HiddenCursor hidden(w.app.ui);
  const ScreenMetrics& m = w.app.metrics;
  const Settings& s = w.app.settings;
  const int x = m.row_x + m.row_step, y = m.row_y;
  // Clears the icon together with its shadow, so nothing of the old arrow remains. The bar
  // includes its last column and row, hence the minus 1.
  set_fill_style(*w.app.out.platform, kSolidFill, s.surface_bg);
  bar(*w.app.out.platform, x, y, x + kIconSize + kIconShadowOffset - 1, y + kIconSize + kIconShadowOffset - 1);
  const IconImage icon = sort_icon(w.view.descending);
  // The shadow goes first, so that the icon covers the part where they overlap.
  draw_icon_shadow(w.app.out, icon, x + kIconShadowOffset, y + kIconShadowOffset, s.surface_fg, kIconShadowOffset);
  draw_icon(w.app.out, icon, x, y, s.control_bg, s.control_fg);
}

void dim_sort_icon(StackWindow& w) {
  HiddenCursor hidden(w.app.ui);
  const ScreenMetrics& m = w.app.metrics;
  mark_icon_rows(w.app.out, sort_icon(w.view.descending), m.row_x + m.row_step, m.row_y);
}

void redraw_window(StackWindow& w) {
  draw_stack_title(w);
  draw_stack_list(w);
}

}  // namespace

// Asks for each structogram on its own if confirm_delete is set, otherwise deletes all selected
// ones at once. The list and the active structogram are brought up to date once, after the loop.
void delete_selected(StackWindow& w) {
  EditorApp& app = w.app;
  // Collected before anything is deleted: walking the list while deleting would read `next` from a
  // node that is gone.
  std::vector<TreeNode*> chosen;
  for (TreeNode* r = app.program.first; r != nullptr; r = r->next) {
    if (is_selected(r)) chosen.push_back(r);
  }
  // Goes from the last to the first. With A, B and C selected, C is asked about first; yes for C
  // and then ABBRUCH at B deletes C and keeps A and B.
  for (auto it = chosen.rbegin(); it != chosen.rend(); ++it) {
    TreeNode* r = *it;
    if (app.settings.confirm_delete) {
      const std::string text = std::string("|Struktogramm|»"_cp437) + r->object->name()->str() +
                               "«|unwiderruflich löschen?"_cp437;
      const int answer = message_box(2, text, 2, "    Ja|   Nein| ABBRUCH");
      // Stops asking, but what has been deleted before stays deleted. A plain no skips just this
      // one.
      if (answer == 3) break;
      if (answer != 1) continue;
    }
    // Read before the deletion, because `r` must not be used after it.
    const bool was_active = r == app.program.active;
    const ErrorCode e = delete_structogram(app.settings.symbol_defaults, app.program, r);
    // An error is reported and the loop goes on with the next one.
    if (e != kOk) report_error(e);
    mark_modified(app.program);
    // By now program.active is what the deletion has left there; the call takes over its name and
    // resets the scrolling.
    if (was_active) make_active(app, app.program.active);
  }
  follow_active(app);
  lay_out_active(app);
  app.editor.redraw_all = true;
  w.view.list_dirty = true;
}

// Asks for the file as choose_structogram_file does, but with a title and a mask of its own. A
// cancel or an empty name ends it with nothing written.
void save_selected(EditorApp& app, bool only_selected) {
  app.editor.stack_save_mask = "*.SMD";
  FileSelection selection;
  selection.directory = app.dirs.smd_current_dir;
  selection.mask = app.editor.stack_save_mask;
  selection.file_name = app.editor.default_file_name;
  selection.title = " Selektierte speichern ";
  selection.saving_mode = true;
  ErrorCode result = file_selector(selection);
  for (int tries = 0; result >= 1 && result <= 4 && !selection.aborted && tries < 8; ++tries) {
    // Errors 1 to 4 send the selector back to home, for eight more tries at most; the remembered
    // directory changes with it.
    app.dirs.smd_current_dir = document_home(app.dirs);
    selection.directory = document_home(app.dirs);
    result = file_selector(selection);
  }
  if (result != kOk || selection.aborted || selection.file_name.empty()) return;
  if (!selection.directory.empty()) app.dirs.smd_current_dir = selection.directory;
  if (is_nsd_file_name(selection.file_name)) {
    // As write_selected: the changed mark is left alone.
    save_as_nsd(app, selection.file_name, only_selected ? NsdChoice::kSelected : NsdChoice::kAll, false);
    return;
  }
  if (!confirm_replacing_program_file(app, selection.file_name)) return;
  set_mouse_cursor(app.ui, busy_cursor());
  bool written = false;
  // The writer reports its own errors.
  if (write_selected(app.smd, selection.file_name, only_selected, &written) == kOk && written) {
    // Only notes that the file was written; it is not made the program's file, as it may hold just
    // a part of the structograms.
    note_file_written(app, selection.file_name);
  }
  set_mouse_cursor(app.ui, normal_cursor());
}

// `code` is a field number or a key code, and `kind` matters only for the fields where a double
// click left has a second meaning: saving, printing and sorting.
void stack_command(StackWindow& w, int code, int kind) {
  EditorApp& app = w.app;
  // Counted once on entry, so the question and the action that follows it speak of the same set.
  const bool any_selected = selected_count(app.program) > 0;
  const std::string all_or_selected = which(app.program);
  switch (code) {
    case kFieldWastebasket:
      if (!any_selected) {
        if (message_box(2, "|Gesamtprogramm (d.h. ALLE|Struktogramme) unwiderruflich|LÖSCHEN?"_cp437, 2, kYesNo) == 1) {
          delete_whole_program(app);
          // The name strip is drawn again at once, as deleting the program can change what it
          // shows.
          draw_program_name(app);
        }
      } else {
        delete_selected(w);
      }
      show_memory(app);
      // Set after a no as well, which costs one more drawing of the list and nothing else.
      w.view.list_dirty = true;
      return;
    case kFieldStack: new_structogram(w); return;
    case kFieldClipboard:
      if (message_box(1, "|Wollen Sie eine Aufruf-|Hierarchie der vorhandenen|Prozeduren?", 1, kYesNo) == 1) {
        call_hierarchy_report(app, w.state);
        redraw_window(w);
      }
      return;
    case kFieldLoad:
      load_command(app);
      // Loading can change the list, so the active structogram is looked up again before the
      // window is drawn.
      follow_active(app);
      draw_program_name(app);
      redraw_window(w);
      return;
    case kFieldSave: {
      // A double click left asks for source skeletons, any other click for a structogram file.
      const bool source = kind == kDoubleClickLeft;
      const std::string text =
          "|" + all_or_selected + " Struktogramme|" + (source ? "als Quelltextskelett " : "") + "speichern?";
      if (message_box(2, text, 1, kYesNo) != 1) return;
      if (source) {
        // A service may be empty; the command then does nothing but redraw the window.
        if (w.services.source) w.services.source();
      } else {
        save_selected(app, any_selected);
      }
      redraw_window(w);
      return;
    }
    case kFieldPrint:
      if (kind == kDoubleClickLeft) {
        dim_sort_icon(w);
        if (w.services.printer_settings) w.services.printer_settings();
        dim_sort_icon(w);
        redraw_window(w);
      } else if (message_box(2, "|" + all_or_selected + " Struktogramme|drucken?", 1, kYesNo) == 1) {
        if (w.services.print) w.services.print(any_selected);
        redraw_window(w);
      }
      return;
    case kFieldHelp:
    case kKeyF1: {
      const ScreenMetrics& m = app.metrics;
      // The viewer reports its own errors.
      (void)show_help_topic(app.ui, app.dirs.program_dir, WorkArea{m.work_x, m.work_y, m.work_w, m.work_h}, kHelpStack);
      redraw_window(w);
      return;
    }
    case kSortField:
      if (kind == kDoubleClickLeft) {
        // The double click only turns the direction and its icon round. The list keeps its order
        // until a single click is confirmed.
        w.view.descending = !w.view.descending;
        sort_icon_at_place(w);
      } else {
        const std::string text = "|" + std::string(any_selected ? "Die selektierten" : "Alle") +
                                 " Struktogramme|alphabetisch " + (w.view.descending ? "absteigend" : "aufsteigend") +
                                 "|sortieren?";
        if (message_box(1, text, 1, kYesNo) == 1) {
          sort_structograms(app.program, any_selected, w.view.descending);
          // The active structogram is looked up by name, so it stays the same one wherever the
          // sorting has put it.
          follow_active(app);
          mark_modified(app.program);
          w.view.list_dirty = true;
        }
      }
      return;
    default:
      if (code == key_code_of_scan(67)) {  // F9: the page view of the first selected one
        // Takes the first selected one in list order. With none selected the active structogram is
        // left as it is, and the preview opens all the same.
        for (TreeNode* r = app.program.first; r != nullptr; r = r->next) {
          if (is_selected(r)) {
            make_active(app, r);
            break;
          }
        }
        // The preview opens with the main screen's icons in place; the stack window's own are
        // drawn again once it has closed.
        restore_main_icons(w);
        if (w.services.page_preview) w.services.page_preview();
        redraw_window(w);
        draw_stack_icons(w);
      }
      return;
  }
}

}  // namespace tavo
