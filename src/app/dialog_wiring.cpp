/*
 * Connects the settings dialogs to the running editor. settings_dialog_entries returns three
 * callbacks, and each builds a new DialogContext from the EditorApp it is given, runs its dialog
 * and drops the context again. The hooks in that context lead back to the functions above it,
 * which load, save, lay out and redraw through the same EditorApp. One TextEditorState is shared
 * by the three callbacks and lives on between dialogs.
 */
#include "app/dialog_wiring.h"

#include <memory>

#include "editing/editor_app.h"
#include "editing/editor_help.h"
#include "editing/screen_regions.h"
#include "editing/screen_update.h"
#include "editing/settings_io.h"
#include "render/layout/hit_test.h"
#include "render/primitives/primitives.h"
#include "settings/common/dialog_context.h"
#include "settings/printer/printer_dialog.h"
#include "settings/system/system_dialog.h"
#include "settings/text_attributes/text_attributes.h"
#include "texteditor/edit_text.h"
#include "ui/events/mouse.h"

namespace tavo {

namespace {

// The text editor on a printer definition: in the editor window over the
// work area, framed as for the symbol texts.
bool edit_in_editor_window(EditorApp& app, TextEditorState& editor, TextLineList& text) {
  // The object has to live to the end of the function, as the cursor is dealt with for the whole
  // edit, the final viewport change included.
  HiddenCursor hidden(app.ui);
  const ScreenMetrics& m = app.metrics;
  set_view_port(app.out, 0, 0, m.screen_max_x, m.screen_max_y, true);
  // The frame takes the complement of the background's low four bits: background 1 gives colour
  // 14. The two can never be equal, as no whole number x satisfies 15 - x = x.
  set_draw_colour(app.out, 15 - (app.settings.work_bg & 15));
  rect(app.out, 55, 16, 578, 172);
  // The editor state outlives this call, so the current settings, tab width and help are put into
  // it again each time; a change made between two edits thus takes effect.
  apply_editor_settings(editor, app.settings);
  set_tab_width(editor, app.settings.editor_tab_width);
  install_editor_help(app, editor);
  EditorCursor cursor;
  bool restore = true;
  edit_text(app.ui, editor, text, cursor, EditorWindow{}, restore);
  set_view_port(app.out, 0, 0, m.screen_max_x, m.screen_max_y, true);
  // `restore` goes in as true, so the caller gets true only when edit_text has cleared it.
  return !restore;
}

// The icons of the main screen's bottom row (a dialog opened from the stack
// window leaves the stack window's own icons to it).
void redraw_icon_row(EditorApp& app, bool from_main_screen) {
  if (from_main_screen) draw_whole_screen(app);
}

// Other kinds of change draw nothing here. redraw_all is set as well, so the editor's next update
// does not rely on what was drawn before the colours changed.
void redraw_after_system_dialog(EditorApp& app, const SystemChanges& changes) {
  if (changes.surface_colours || changes.icon_colours || changes.frame_colours) {
    draw_whole_screen(app);
    app.editor.redraw_all = true;
  }
}

void show_dimensions_field(EditorApp& app) {
  HiddenCursor hidden(app.ui);
  WindowCanvas w = app.canvas();
  show_dimensions(w, window_status(app).dimensions);
}

// The settings are applied first so that the layout is worked out with the new values.
void lay_out_everything(EditorApp& app) {
  apply_system_settings(app);
  lay_out_all(app);
}

// The hooks hold `app` and `editor` by reference, so neither the context nor a copy of its hooks
// may outlive them. printer_state is dereferenced here and must be set before a dialog opens. The
// layout_all and use_screen_metric hooks run the same full layout.
DialogContext dialog_context(EditorApp& app, TextEditorState& editor) {
  DialogHooks hooks;
  hooks.read_system_settings = [&app] { load_system_settings(app); };
  hooks.write_system_settings = [&app] { save_system_settings(app); };
  hooks.read_printer_settings = [&app] { load_printer_settings(app); };
  hooks.write_printer_settings = [&app] { save_printer_settings(app); };
  hooks.layout_all = [&app] { lay_out_everything(app); };
  hooks.use_screen_metric = [&app] { lay_out_everything(app); };
  hooks.show_dimensions = [&app] { show_dimensions_field(app); };
  hooks.redraw_icon_row = [&app](bool from_main_screen) { redraw_icon_row(app, from_main_screen); };
  hooks.redraw_after_system_dialog = [&app](const SystemChanges& changes) { redraw_after_system_dialog(app, changes); };
  hooks.edit_text = [&app, &editor](TextLineList& text) { return edit_in_editor_window(app, editor, text); };
  return DialogContext{app.ui,   app.settings,
                       app.printer, app.dirs,
                       *app.printer_state, app.font,
                       app.output_state.print_scale, dialog_work_area(app),
                       !app.display.colour_display, std::move(hooks)};
}

// An empty hit is returned for a point outside the work area, when no structogram is active, and
// for a spot without a node or whose node carries no object. The pointer in a real hit is
// borrowed: the node keeps the object, so the hit is good only while that object exists.
AttributeHit hit_for_attributes(EditorApp& app, int x, int y) {
  if (!point_in_field(app.fields.entries[kFieldWorkArea], x, y) || app.program.active == nullptr) return {};
  LayoutContext context = app.layout_context();
  const WorkView view{app.metrics.work_x, app.metrics.work_y, app.editor.scroll_x, app.editor.scroll_y};
  const HitResult hit = hit_test(context, app.program.active, x, y, view);
  if (hit.node == nullptr || !hit.node->object) return {};
  return AttributeHit{hit.node->object.get(), hit.upper};
}

}  // namespace

SettingsDialogEntries settings_dialog_entries() {
  // The printer definitions' editor keeps its switches for the whole run.
  auto editor = std::make_shared<TextEditorState>();
  SettingsDialogEntries entries;
  // Each callback captures the shared pointer by value, which keeps the editor state alive as long
  // as one of the callbacks or a copy of them exists.
  entries.system_settings = [editor](EditorApp& app) {
    DialogContext context = dialog_context(app, *editor);
    system_settings_dialog(context);
    // The hardware settings are in force at once, also after "ABBRUCH".
    apply_system_settings(app);
  };
  entries.printer_settings = [editor](EditorApp& app, bool from_main_screen) {
    DialogContext context = dialog_context(app, *editor);
    printer_settings_dialog(context, from_main_screen);
  };
  entries.text_attributes = [editor](EditorApp& app, int x, int y) {
    DialogContext context = dialog_context(app, *editor);
    TextAttributeHooks hooks;
    // The dialog asks with coordinates of its own, hx and hy; x and y are only the point it was
    // opened with.
    hooks.hit_test = [&app](int hx, int hy) { return hit_for_attributes(app, hx, hy); };
    // Which object changed makes no difference: the whole active structogram is laid out again, as
    // new attributes can alter text sizes, and the program is marked as modified.
    hooks.changed = [&app](StructObject&, bool) {
      lay_out_active(app);
      mark_modified(app.program);
    };
    edit_text_attributes(context, hooks, x, y);
  };
  return entries;
}

}  // namespace tavo
