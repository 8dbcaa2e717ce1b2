/*
 * Connects the print job and the page preview to the running editor. Both entry points fill a
 * request from the application's state, add callbacks that capture the application by reference,
 * and then hand over control. The print loops get their keys, questions and status displays
 * through these callbacks, so they need not know the editor.
 */
#include "editing/page_preview/editor_printing.h"

#include <memory>

#include "editing/screen_update.h"
#include "output/print_job/page_preview.h"
#include "output/print_job/print_job.h"
#include "platform/heap_budget.h"
#include "platform/input/bios.h"
#include "ui/dialogs.h"
#include "ui/events/mouse.h"

namespace tavo {

namespace {

// The host is asked without waiting; in a scripted run only the buffer
// counts, so that printing does not use up the steps of the script.
bool key_waiting(Pc& pc) {
  if (pc.bios.key_count == 0 && pc.script == nullptr) pc_poll(pc, false);
  return pc.bios.key_count > 0;
}

// The print loops read a key as the BIOS hands it over: the character, or
// 0 and then the scan code of an extended key.
KeyboardPoll print_keyboard(Pc& pc) {
  // Both callbacks share this pending scan code, which must outlive the function; -1 means none.
  // F1 arrives as character 0 with scan code 59: the first read returns 0 and stores 59, the poll
  // then reports a key even with an empty buffer, and the second read returns 59 and clears it.
  auto scan = std::make_shared<int>(-1);
  return KeyboardPoll{[&pc, scan] { return *scan >= 0 || key_waiting(pc); },
                      [&pc, scan] {
                        // A pending scan code goes out before a new key is fetched, otherwise the
                        // two halves of an extended key would be torn apart.
                        if (*scan >= 0) {
                          const int code = *scan;
                          *scan = -1;
                          return code;
                        }
                        const BiosKey key = bios_read_key(pc);
                        if (key.ch == 0) *scan = key.scan;
                        return static_cast<int>(key.ch);
                      }};
}

}  // namespace

void print_from_editor(EditorApp& app, bool without_question, bool selected_only) {
  // The initialisers are positional and must keep the order of the members of PrintJob.
  PrintJob job{*app.printer_state, app.printer, app.settings, app.dirs, app.program,
               app.font,           app.text_size, app.output_state};
  job.keyboard = print_keyboard(app.pc);
  job.keys = DrawKeys{[&app] { return key_waiting(app.pc); }, [&app] { return bios_read_key(app.pc); }};
  job.question = [](int kind, std::string_view text, int default_button, std::string_view buttons) {
    return message_box(kind, text, default_button, buttons);
  };
  job.hooks.show_free_memory = [&app] {
    HiddenCursor hidden(app.ui);
    WindowCanvas w = app.canvas();
    show_free_memory(w, heap_budget().free_bytes());
  };
  job.hooks.show_dimensions = [&app](const TreeNode* root) {
    // Without a root the dimensions of the active structogram are shown.
    HiddenCursor hidden(app.ui);
    WindowCanvas w = app.canvas();
    show_dimensions(w, structogram_dimensions(app, root != nullptr ? root : app.program.active));
  };
  job.hooks.busy_cursor = [&app](bool busy) {
    set_mouse_cursor(app.ui, busy ? busy_cursor() : normal_cursor());
  };
  print_structograms(job, without_question, selected_only);
  app.editor.redraw_all = true;
}

void page_preview_from_editor(EditorApp& app) {
  PagePreview preview{app.ui,        app.metrics,   app.settings,      app.printer,
                      *app.printer_state, app.program, app.font,      app.text_size,
                      app.output_state,   app.editor.scroll_x, app.editor.scroll_y, {}, nullptr};
  // Pointer and name of the active structogram change together, since other editor code finds it
  // by name. A null root leaves an empty name.
  preview.make_active = [&app](TreeNode* root) {
    app.program.active = root;
    const SymbolName* name = root != nullptr && root->object ? root->object->name() : nullptr;
    app.editor.active_name = name != nullptr ? name->str() : std::string{};
  };
  // The preview gets the address of the flag, so it can request a full redraw itself.
  preview.redraw_all = &app.editor.redraw_all;
  page_preview(preview);
}

}  // namespace tavo
