/*
 * Serves the editor's requests by polling keyboard and mouse and drawing in the editor window. A
 * command code that needs two keys is handed out over two reads, with the second held in pending_.
 * Questions on row 1 bring the screen up to date first and mark that row for redrawing afterwards.
 * Boxes and help need the whole screen as view port, so they put the window's own back and ask for
 * a full redraw before returning.
 */
#include "texteditor/screen_host.h"

#include <algorithm>
#include <vector>

#include "platform/cp437.h"
#include "platform/heap_budget.h"
#include "platform/input/bios.h"
#include "platform/sound/speaker.h"
#include "texteditor/editor_keys.h"
#include "texteditor/search_replace.h"
#include "ui/dialogs.h"
#include "ui/events/mouse.h"
#include "ui/events/waits.h"

namespace tavo {

using namespace literals;

namespace {

constexpr int kBlinkPolls = 600;

}  // namespace

void take_mouse_motion(Ui& ui, int& dx, int& dy) {
  // The driver's motion counters (function 11) as the last state query left
  // them: reading them takes no further input, so each poll of the key
  // loop takes one input step and no press slips between two of them.
  MouseDriver& m = ui.pc.mouse;
  dx = m.installed ? m.motion_x : 0;
  dy = m.installed ? m.motion_y : 0;
  // Cleared so that each movement is reported once.
  m.motion_x = m.motion_y = 0;
}

ScreenEditorHost::ScreenEditorHost(Ui& ui, const EditorWindow& window) : ui_(ui), window_(window) {
  // The caller's frame, drawn again after the help.
  const Framebuffer& screen = ui.out.platform->screen;
  // Samples the pixel diagonally outside the top left corner; a window at the screen's edge has
  // none there.
  if (window.x >= 1 && window.y >= 1) frame_colour_ = screen.get(window.x - 1, window.y - 1);
}

void ScreenEditorHost::set_window_view_port() {
  set_view_port(ui_.out, window_.x, window_.y, window_.x + 8 * window_.columns, window_.y + 10 * window_.rows, true);
}

void ScreenEditorHost::refresh(EditorSession& s) { refresh_editor_screen(ui_, s); }

// The mouse's answers are not used; the query is what takes the input step while no key is
// waiting.
BiosKey ScreenEditorHost::wait_raw_key() {
  int buttons = 0, x = 0, y = 0;
  while (!key_in_buffer(ui_)) mouse_state(ui_, buttons, x, y);
  return bios_read_key(ui_.pc);
}

int ScreenEditorHost::read_key(EditorSession& s) {
  refresh(s);
  // Closing the window ends the editor as Escape does, whatever prompt
  // took the Escape that came with it.
  if (ui_.pc.close_requested) {
    // A second key still held back would otherwise complete a command after the window was told to
    // close.
    pending_ = -1;
    return kEdEsc;
  }
  if (pending_ >= 0) {
    // Comes before the keyboard, so nothing gets between the two halves: Home returns ^Q now and
    // ^S on the next read.
    const int key = pending_;
    pending_ = -1;
    return key;
  }
  // Worked out after the refresh, which may have changed the offset: column 80 at offset 8 is
  // drawn in cell 72.
  const int column = s.cursor.column - s.offset;
  const int row = window_row(s, s.cursor.row);
  const std::uint8_t colour = colour_at_cursor(s);
  draw_cursor(ui_, cursor_, column, row, colour);
  int buttons = 0, x = 0, y = 0;
  for (long polls = 1;; ++polls) {
    // A waiting key is taken before the mouse is asked again.
    if (!key_in_buffer(ui_)) mouse_state(ui_, buttons, x, y);
    int key = -1;
    if (key_in_buffer(ui_)) {
      const EditorKey k = translate_key(bios_read_key(ui_.pc));
      pending_ = k.second;
      key = k.code;
    } else if (buttons != 0) {
      while (buttons != 0) mouse_state(ui_, buttons, x, y);
      // The button has been released by now, so a long press still counts as one click.
      key = kEdEndEditing;
    } else {
      int dx = 0, dy = 0;
      // Read even when the mouse setting is off, so that unused motion does not pile up.
      take_mouse_motion(ui_, dx, dy);
      if (ui_.settings.editor_mouse) {
        if (const int m = motion_key(dx, dy); m != 0) key = m;
      }
    }
    // Zero counts as a key too: an extended key without a command ends the wait with code 0.
    if (key >= 0) {
      // The covered pixels go back before a command can change the text.
      erase_cursor(ui_, cursor_);
      return key;
    }
    if (polls % kBlinkPolls == 0) {
      if (cursor_.drawn) {
        erase_cursor(ui_, cursor_);
      } else {
        draw_cursor(ui_, cursor_, column, row, colour);
      }
    }
  }
}

int ScreenEditorHost::read_literal_key(EditorSession& s) {
  refresh(s);
  const BiosKey key = wait_raw_key();
  if (key.ch == 0 || (key.ch == 0xE0 && key.scan != 0)) {
    // Kept untranslated for the next read_key: F1 gives 0 here and then 59, not the help code.
    pending_ = key.scan;
    return 0;
  }
  return key.ch;
}

bool ScreenEditorHost::take_pressed_key() {
  int buttons = 0, x = 0, y = 0;
  // Asks once at most and never waits, so a long operation can check for a key as it runs.
  if (!key_in_buffer(ui_)) mouse_state(ui_, buttons, x, y);
  if (!key_in_buffer(ui_)) return false;
  bios_read_key(ui_.pc);
  return true;
}

void ScreenEditorHost::show_prefix(EditorSession& s, std::string_view prefix) {
  refresh(s);
  if (!s.status_line) return;
  HiddenCursor hidden(ui_);
  draw_cells(ui_, 1, 1, prefix, s.state.status_colour);
}

void ScreenEditorHost::bell() {
  // The BIOS answers a character 7 on the standard output with this tone.
  speaker_sound(ui_.pc, 896, 250);
}

void ScreenEditorHost::restore_row_one(EditorSession& s) {
  // Without a status line, row 1 of the window is the first text row.
  if (s.status_line) {
    s.redraw_status = true;
  } else {
    s.dirty_rows.push_back(1);
  }
}

std::string ScreenEditorHost::prompt(EditorSession& s, std::string_view prompt, std::string value) {
  refresh(s);
  // Declared outside the loop because prompt_key carries it from one key to the next.
  bool literal = false;
  for (;;) {
    std::string row(prompt);
    row += value;
    const int cursor_column = static_cast<int>(row.size()) + 1;
    // Padding removes what a longer value left behind. A row wider than the window is cut when
    // drawn, and its cursor is then not shown, but editing goes on.
    row.resize(static_cast<std::size_t>(std::max(s.width, static_cast<int>(row.size()))), ' ');
    {
      HiddenCursor hidden(ui_);
      draw_cells(ui_, 1, 1, row.substr(0, static_cast<std::size_t>(s.width)), s.state.status_colour);
    }
    if (cursor_column <= s.width) draw_cursor(ui_, cursor_, cursor_column, 1, s.state.status_colour);
    const BiosKey key = wait_raw_key();
    erase_cursor(ui_, cursor_);
    if (prompt_key(value, key, literal)) break;
  }
  restore_row_one(s);
  return value;
}

void ScreenEditorHost::show_not_found(EditorSession& s) {
  refresh(s);
  {
    HiddenCursor hidden(ui_);
    draw_cells(ui_, 1, 1, "Suchstring nicht gefunden [ESC] ", kMessageColour);
  }
  while (wait_raw_key().ch != kEdEsc) {
  }
  restore_row_one(s);
}

int ScreenEditorHost::ask_replace(EditorSession& s, int cursor_column) {
  refresh(s);
  {
    HiddenCursor hidden(ui_);
    std::string row = "Ersetzen (J/N)?";
    row.resize(static_cast<std::size_t>(std::max(s.width, 15)), ' ');
    draw_cells(ui_, 1, 1, row.substr(0, static_cast<std::size_t>(s.width)), s.state.status_colour);
  }
  // Keeps the cursor inside the window when the occurrence ends at its edge: column 73 at offset 0
  // and width 72 is shown in cell 72.
  const int column = std::clamp(cursor_column - s.offset, 1, s.width);
  draw_cursor(ui_, cursor_, column, window_row(s, s.cursor.row), colour_at_cursor(s));
  int answer = 0;
  while (answer == 0) {
    const int c = wait_raw_key().ch;
    if (c == 'J' || c == 'j') answer = 'J';
    if (c == 'N' || c == 'n') answer = 'N';
    if (c == kEdEsc) answer = kEdEsc;
  }
  erase_cursor(ui_, cursor_);
  restore_row_one(s);
  return answer;
}

bool ScreenEditorHost::ask_abandon(EditorSession& s) {
  // The window is being closed: Escape ends the editor without a question.
  if (ui_.pc.close_requested) return true;
  refresh(s);
  const Framebuffer& screen = ui_.out.platform->screen;
  // The box is placed on the whole screen, so the window's view port has to be lifted until it
  // closes.
  set_view_port(ui_.out, 0, 0, screen.width - 1, screen.height - 1, true);
  const int answer = message_box(1, "||Wollen Sie den Editor abbrechen|und die Veränderungen verwerfen?"_cp437, 2,
                                 "    Ja|   Nein");
  set_window_view_port();
  redraw_everything(s);
  return answer == 1;
}

void ScreenEditorHost::help(EditorSession& s) {
  Framebuffer& screen = ui_.out.platform->screen;
  // The screen beneath the help, when memory allows.
  HeapReservation reservation;
  std::vector<std::uint8_t> saved;
  // If the memory is refused, saved stays empty and only the frame and the window are drawn again
  // afterwards. The reservation lasts until the function returns, as long as the copy does.
  if (reservation.resize(screen.pixels.size())) {
    HiddenCursor hidden(ui_);
    saved = screen.pixels;
  }
  set_view_port(ui_.out, 0, 0, screen.width - 1, screen.height - 1, true);
  // Starts as an error, so that a program without a help viewer gets the same box as a failed one.
  ErrorCode error = 2;
  if (s.state.show_help_topic) error = s.state.show_help_topic(" - Die Editoren");
  if (error != kOk) {
    show_error_box("*********** FEHLER ***********|File TAVO.HLP nicht im Ordner|" + s.state.program_dir +
                   "|gefunden!|Keine Hilfe möglich!"_cp437);
  }
  {
    HiddenCursor hidden(ui_);
    if (!saved.empty()) screen.pixels = saved;
    set_draw_colour(ui_.out, frame_colour_);
    // The frame lies one pixel outside the window, so it must be drawn before the window's view
    // port is set again. It comes after the saved pixels, which would overwrite it.
    rect(ui_.out, window_.x - 1, window_.y - 1, 8 * window_.columns + 2, 10 * window_.rows + 2);
  }
  set_window_view_port();
  redraw_everything(s);
}

void ScreenEditorHost::file_error(EditorSession& s, int dos_error) {
  // Pending changes are drawn while the window's view port is still in force.
  refresh(s);
  const Framebuffer& screen = ui_.out.platform->screen;
  set_view_port(ui_.out, 0, 0, screen.width - 1, screen.height - 1, true);
  dos_error_box(static_cast<ErrorCode>(dos_error), false);
  set_window_view_port();
  redraw_everything(s);
}

}  // namespace tavo
