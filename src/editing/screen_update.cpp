/*
 * Keeps the layout, the font and the picture on screen in step with the program. The layout
 * functions measure structograms and leave the sizes in their objects, where the status fields and
 * the size queries read them, so a change has to be laid out before it is drawn. Layout and
 * drawing errors are not shown here: the first one is kept in the editor's pending_error, and
 * later ones do not replace it.
 */
#include "editing/screen_update.h"

#include <algorithm>

#include "editing/operations/clipboard_icon.h"

#include "platform/dos/dos_file.h"
#include "platform/heap_budget.h"
#include "render/fonts/font_file.h"
#include "render/drawing/work_area.h"
#include "render/layout/layout.h"
#include "render/primitives/primitives.h"
#include "ui/dialogs.h"
#include "ui/events/mouse.h"

namespace tavo {

// A null root is accepted, so lay_out_active can be called with no active structogram.
void lay_out(EditorApp& app, TreeNode* root) {
  if (root == nullptr) return;
  LayoutContext context = app.layout_context();
  const ErrorCode e = layout_structogram(context, root, true);
  // Only an empty slot is filled. If one layout fails and the next fails differently, the first
  // code stays, as it is nearer to the cause.
  if (e != kOk && app.editor.pending_error == kOk) app.editor.pending_error = e;
}

void lay_out_active(EditorApp& app) { lay_out(app, app.program.active); }

// One context serves the whole list, and a single code comes back for all structograms together.
void lay_out_all(EditorApp& app) {
  LayoutContext context = app.layout_context();
  const ErrorCode e = layout_all_structograms(context, app.program);
  if (e != kOk && app.editor.pending_error == kOk) app.editor.pending_error = e;
}

ErrorCode load_font_by_name(EditorApp& app, const std::string& font_file_name) {
  FontLoadHooks hooks;
  // The hook shows the message while loading, so the returned code is for the caller's decisions
  // and needs no second report.
  hooks.report_error = [](ErrorCode code, const std::string& file) { report_error(code, file); };
  const ErrorCode e =
      load_vector_font(app.font, app.dirs.fonts_dir + font_file_name, false, app.settings.text_factor, hooks);
  // Taken from the font itself and not from the error code, so the flag tells whether a font is
  // there after the attempt, even a failed one.
  app.editor.vector_font_available = app.font.loaded;
  return e;
}

// 0 without an active structogram or without its object, so callers need no check of their own.
// The value is from the last layout and is out of date after an edit until lay_out_active has run.
int active_width(const EditorApp& app) {
  const TreeNode* root = app.program.active;
  return root != nullptr && root->object ? root->object->overall.w_s : 0;
}

int active_height(const EditorApp& app) {
  const TreeNode* root = app.program.active;
  return root != nullptr && root->object ? root->object->overall.h_s : 0;
}

std::string structogram_dimensions(const EditorApp& app, const TreeNode* root) {
  DimensionsInput in;
  const PrinterDefinition& def = app.printer_state->definition;
  // Both are needed: a ready definition and a chosen type. A ready definition with the type
  // kNoPrinter still counts as no printer.
  in.printer = def.printer_ready && app.printer.printer_type != kNoPrinter;
  // Without a root or object the sizes and the turned mark keep their defaults, and the text is
  // still built from the printer values.
  if (root != nullptr && root->object) {
    in.w_p = root->object->overall.w_p;
    in.h_p = root->object->overall.h_p;
    if (const RootPart* part = root->object->root()) in.turned = part->turned;
  }
  in.print_scale = app.printer.print_scale_setting;
  in.horizontal_dpi = def.density_full_horizontal;
  in.vertical_dpi = def.density_full_vertical;
  in.inch = app.printer.inch_display;
  return dimensions_text(in);
}

// Everything is read at the moment of the call, so the result should be fetched afresh for each
// drawing and not kept.
WindowStatus window_status(EditorApp& app) {
  WindowStatus status;
  status.free_bytes = heap_budget().free_bytes();
  status.hierarchy = app.editor.call_depth;
  status.dimensions = structogram_dimensions(app, app.program.active);
  return status;
}

void draw_whole_screen(EditorApp& app) {
  HiddenCursor hidden(app.ui);
  WindowCanvas w = app.canvas();
  // The full screen goes first; the clipboard icon is then drawn on top of it.
  draw_screen(w, app.program.program_name.str(), app.editor.default_file_name, window_status(app));
  // The clipboard icon shows what the clipboard holds.
  if (app.editor.clipboard) show_clipboard_icon(app, app.editing, clipboard_face(app, app.editing));
}

void draw_program_name(EditorApp& app) {
  HiddenCursor hidden(app.ui);
  WindowCanvas w = app.canvas();
  draw_name_strip(w, app.program.program_name.str(), app.editor.default_file_name);
}

namespace {

// The keyboard as the drawing checks it after every element: the host is
// asked without waiting, and in a scripted run only the buffer counts, so
// that a drawing does not use up the steps of the script. Only an Escape is
// offered to the drawing; other keys stay for the main loop.
DrawKeys escape_keys(Pc& pc) {
  // Both functions hold a reference to `pc`, which therefore has to outlive the returned keys.
  return DrawKeys{[&pc] {
                    if (pc.bios.key_count == 0 && pc.script == nullptr) pc_poll(pc, false);
                    // Only the key at the head of the buffer is looked at. With "a" waiting before
                    // an Escape the answer is false, and the Escape is not seen until the "a" has
                    // been read.
                    return pc.bios.key_count > 0 && pc.bios.key_buffer[pc.bios.key_head].ch == 27;
                  },
                  [&pc] { return bios_read_key(pc); }};
}

}  // namespace

// Draws from the sizes already stored and lays nothing out, so lay_out_active must come first
// after a change.
void redraw_work_area(EditorApp& app) {
  HiddenCursor hidden(app.ui);
  EditorState& e = app.editor;
  const ScreenMetrics& m = app.metrics;
  // The drawing starts from the full screen as view port, whatever the step before has left set.
  set_view_port(app.out, 0, 0, m.screen_max_x, m.screen_max_y, true);
  DrawContext context{app.out,          app.font,         app.text_size,       app.settings,
                      app.printer,      app.output_state, app.screen_lines,    escape_keys(app.pc)};
  const WorkArea area{m.work_x, m.work_y, m.work_w, m.work_h};
  WorkAreaHooks hooks;
  // The status is collected when the drawing calls the hook, not when the hook is made, so the
  // free memory shown is that of the drawing itself.
  hooks.status_fields = [&app] {
    WindowCanvas w = app.canvas();
    const WindowStatus status = window_status(app);
    show_free_memory(w, status.free_bytes);
    show_dimensions(w, status.dimensions);
    show_hierarchy(w, status.hierarchy);
  };
  const ErrorCode drawn = draw_work_area(context, app.program.active, area, e.scroll_x, e.scroll_y, e.pending_error, hooks);
  if (drawn != kOk && e.pending_error == kOk) e.pending_error = drawn;
  // Set again because the drawing may have narrowed the view port; later output counts its
  // coordinates from the screen's corner.
  set_view_port(app.out, 0, 0, m.screen_max_x, m.screen_max_y, true);
}

}  // namespace tavo
