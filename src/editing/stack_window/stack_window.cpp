/*
 * Shows the names of the program's structograms as a modal list, in columns of `lines_per_column`
 * rows. An entry's index is `first_visible` plus its column times the rows plus its row, and
 * drawing and hit testing both rely on that. Handlers change the view or the structogram list and
 * set `list_dirty`, and the event loop repaints the list before it waits again. The bottom icon
 * row is borrowed meanwhile, so leaving must put the main icons back.
 */
#include "editing/stack_window/stack_window.h"

#include <algorithm>

#include "editing/history/history_commands.h"
#include "editing/operations/clipboard_icon.h"
#include "editing/screen_regions.h"
#include "platform/heap_budget.h"
#include "render/primitives/primitives.h"
#include "render/window/icons.h"
#include "editing/stack_window/stack_icons.h"
#include "ui/events/cursor_shapes.h"
#include "ui/events/mouse.h"
#include "ui/events/waits.h"

namespace tavo {

namespace {

constexpr int kSortField = 34;
constexpr int kEndField = 35;
constexpr int kColumnStep = 280;
constexpr int kNameWidth = 256;
constexpr int kRowHeight = 10;
constexpr int kListTop = 12;
constexpr std::uint8_t kShiftBits = 0x03;
constexpr std::uint8_t kCtrlBit = 0x04;

int slot_x(const ScreenMetrics& m, int k) { return m.row_x + m.row_step * k; }

// Clears the icon's square together with its shadow; the - 1 is there because `bar` paints both
// corner pixels it is given.
void clear_slot(StackWindow& w, int k) {
  const ScreenMetrics& m = w.app.metrics;
  set_fill_style(*w.app.out.platform, kSolidFill, w.app.settings.surface_bg);
  bar(*w.app.out.platform, slot_x(m, k), m.row_y, slot_x(m, k) + kIconSize + kIconShadowOffset - 1,
      m.row_y + kIconSize + kIconShadowOffset - 1);
}

void put_icon(StackWindow& w, int k, std::span<const std::uint8_t> icon) {
  const ScreenMetrics& m = w.app.metrics;
  const Settings& s = w.app.settings;
  clear_slot(w, k);
  const int x = slot_x(m, k), y = m.row_y;
  draw_icon_shadow(w.app.out, icon, x + kIconShadowOffset, y + kIconShadowOffset, s.surface_fg, kIconShadowOffset);
  draw_icon(w.app.out, icon, x, y, s.control_bg, s.control_fg);
}

// Drawing the marks a second time takes them away: opening dims both icons and
// `restore_main_icons` calls this again to undo it, so the calls must pair up.
void dim_fixed_icons(StackWindow& w) {
  const ScreenMetrics& m = w.app.metrics;
  mark_icon_rows(w.app.out, command_icon(CommandIcon::kSettings), slot_x(m, 4), m.row_y);
  mark_icon_rows(w.app.out, command_icon(CommandIcon::kProgramEnd), slot_x(m, 9), m.row_y);
}

// Counts the columns whose whole name width fits into the work area. With a work_w of 638 the
// widths needed are 258, 538 and 818, so the answer is 2. At least one column is reported even
// when the area is too narrow for it.
int column_count_shown(const ScreenMetrics& m) {
  int c = 0;
  while (m.work_x + m.work_w >= m.work_x + 2 + kColumnStep * c + kNameWidth) ++c;
  return std::max(c, 1);
}

// A selected name has the two work colours swapped. The bar is 8 pixels high in a row step of 10,
// and an entry without a name stays an empty bar.
void draw_entry(StackWindow& w, int column, int row, const TreeNode* root) {
  const ScreenMetrics& m = w.app.metrics;
  const Settings& s = w.app.settings;
  const bool selected = is_selected(root);
  const int x = m.work_x + 2 + kColumnStep * column, y = m.work_y + kListTop + kRowHeight * row;
  set_fill_style(*w.app.out.platform, kSolidFill, selected ? s.work_fg : s.work_bg);
  bar(*w.app.out.platform, x, y, x + kNameWidth - 1, y + 7);
  const SymbolName* name = root->object ? root->object->name() : nullptr;
  set_draw_colour(w.app.out, selected ? s.work_bg : s.work_fg);
  set_text_background(w.app.out, kTextBackgroundNone);
  if (name != nullptr) text_out(w.app.out, x, y, name->str());
}

// The entry with `index` in its column, when it is shown.
void draw_single_entry(StackWindow& w, int index) {
  // With 40 lines per column and `first_visible` 40, index 85 has offset 45 and lands in column 1,
  // row 5. Offsets outside the shown columns draw nothing.
  const int offset = index - w.view.first_visible;
  const int lpc = w.view.lines_per_column;
  if (offset < 0 || offset >= lpc * column_count_shown(w.app.metrics)) return;
  if (const TreeNode* r = structogram_at(w.app.program, index)) draw_entry(w, offset / lpc, offset % lpc, r);
}

// The index a point of the list stands for (the column right of work x + 280
// adds one column of lines).
int index_at(const StackWindow& w, int x, int y) {
  const ScreenMetrics& m = w.app.metrics;
  int row = (y - m.work_y - kListTop) / kRowHeight;
  // A point above or below the rows counts as the first or last row, so the row stays valid,
  // though the index can lie behind the last structogram.
  row = std::clamp(row, 0, w.view.lines_per_column - 1);
  return row + (x > m.work_x + kColumnStep ? w.view.lines_per_column : 0) + w.view.first_visible;
}

// The insertion mark under the row at the pointer, in XOR.
void xor_insertion_mark(StackWindow& w, int column, int row) {
  const ScreenMetrics& m = w.app.metrics;
  Graphics& g = *w.app.out.platform;
  // In XOR mode a second drawing at the same column and row erases the mark, so callers must
  // remember where they drew it. Copy mode is set again at the end for later drawing.
  set_write_mode(g, kXorPut);
  set_draw_colour(w.app.out, 15);
  const int x = m.work_x + 2 + (column > 0 ? kColumnStep : 0);
  const int top = m.work_y + kListTop + kRowHeight * row;
  line(w.app.out, x, top + 10, x + kNameWidth - 1, top + 10);
  line(w.app.out, x, top + 10, x - 2, top + 8);
  line(w.app.out, x, top + 10, x - 2, top + 12);
  set_write_mode(g, kCopyPut);
}

// Moves by whole columns, one at a time. With 50 names and 40 lines, a step forward from 0 gives
// 40; the next would give 80, is taken back to 40 and so keeps the last names in view. Steps back
// stop at 0, which also covers an empty list.
void scroll_list(StackWindow& w, int columns) {
  const int count = structogram_count(w.app.program);
  const int lpc = w.view.lines_per_column;
  int first = w.view.first_visible + columns * lpc;
  if (first >= count) first -= lpc;
  w.view.first_visible = std::max(0, first);
}

// A hold of the left button on a name: the selection follows the pointer
// and is dropped at a row, on the wastebasket, the save or the print place.
void drag_selection(StackWindow& w, int index) {
  EditorApp& app = w.app;
  const ScreenMetrics& m = app.metrics;
  set_mouse_cursor(app.ui, list_drag_cursor());
  TreeNode* entry = structogram_at(app.program, index);
  if (!is_selected(entry)) {
    // With nothing selected before, only this row changes its look; otherwise the rows that lose
    // their highlight need repainting too.
    const bool none_before = selected_count(app.program) == 0;
    clear_selection(app.program);
    set_selected(entry, true);
    HiddenCursor hidden(app.ui);
    if (none_before) draw_single_entry(w, index);
    else draw_stack_list(w);
  }
  int mark_column = -1, mark_row = -1;
  bool in_scroll_zone = false;
  bool arrow = false;
  int buttons = 0, x = 0, y = 0;
  for (;;) {
    mouse_state(app.ui, buttons, x, y);
    if ((buttons & kLeftButton) == 0) break;
    const bool back = x < m.work_x || (y < m.work_y && w.view.first_visible > 0);
    const bool forward = x > m.work_x + m.work_w || y > m.row_y + 35;
    // Scrolls once on entering a zone; the pointer must leave it before the next scroll, or the
    // list would race on with each pass of the loop.
    if ((back || forward) && !in_scroll_zone) {
      HiddenCursor hidden(app.ui);
      // The old mark is erased and forgotten before the list is repainted; a later XOR at the
      // remembered place would draw a stray mark instead of removing one.
      if (mark_row >= 0) xor_insertion_mark(w, mark_column, mark_row);
      mark_row = -1;
      scroll_list(w, back ? -1 : 1);
      draw_stack_list(w);
    }
    in_scroll_zone = back || forward;
    const bool below = y > m.work_y + m.work_h;
    if (below != arrow) {
      set_mouse_cursor(app.ui, below ? normal_cursor() : list_drag_cursor());
      arrow = below;
    }
    int row = -1, column = 0;
    if (y >= m.work_y + kListTop && y < m.work_y + kListTop + kRowHeight * w.view.lines_per_column) {
      row = (y - m.work_y - kListTop) / kRowHeight;
      column = x > m.work_x + 282 ? 1 : 0;
    }
    if (row != mark_row || column != mark_column) {
      HiddenCursor hidden(app.ui);
      if (mark_row >= 0) xor_insertion_mark(w, mark_column, mark_row);
      if (row >= 0) xor_insertion_mark(w, column, row);
      mark_row = row;
      mark_column = column;
    }
  }
  if (mark_row >= 0) {
    HiddenCursor hidden(app.ui);
    xor_insertion_mark(w, mark_column, mark_row);
  }
  // A release at the height of the icon row picks a slot by its number: 0 deletes, 6 saves and 7
  // prints the selection. On other slots nothing happens and the selection stays.
  if (y >= m.row_y && y <= m.row_y + 32) {
    const int k = (x - m.row_x) / m.row_step;
    if (k == 0) {
      delete_selected(w);
      HiddenCursor hidden(app.ui);
      WindowCanvas c = app.canvas();
      show_free_memory(c, heap_budget().free_bytes());
    } else if (k == 6) {
      save_selected(app, true);
    } else if (k == 7) {
      if (w.services.print) w.services.print(true);
    }
  } else {
    const MoveRefusal refusal = move_selected(app.program, w.view, index_at(w, x, y));
    if (refusal != MoveRefusal::kNone) show_error_box(move_refusal_text(refusal));
  }
  set_mouse_cursor(app.ui, normal_cursor());
  w.view.list_dirty = true;
  // After a move or a delete an index may stand for another name, so the anchor is dropped.
  w.view.anchor = -1;
}

}  // namespace

void draw_stack_title(StackWindow& w) {
  EditorApp& app = w.app;
  const ScreenMetrics& m = app.metrics;
  HiddenCursor hidden(app.ui);
  set_view_port(app.out, 0, 0, m.screen_max_x, m.screen_max_y, true);
  set_fill_style(*app.out.platform, kSolidFill, app.settings.work_bg);
  bar(*app.out.platform, m.work_x, m.work_y, m.work_x + m.work_w - 1, m.work_y + kListTop - 1);
  const std::string title = "Struktogramm-Stapel";
  set_draw_colour(app.out, app.settings.work_fg);
  set_text_background(app.out, kTextBackgroundNone);
  text_out(app.out, m.work_x + (m.work_w - 8 * static_cast<int>(title.size())) / 2, m.work_y + 2, title);
}

void draw_stack_list(StackWindow& w) {
  EditorApp& app = w.app;
  const ScreenMetrics& m = app.metrics;
  HiddenCursor hidden(app.ui);
  set_view_port(app.out, 0, 0, m.screen_max_x, m.screen_max_y, true);
  set_fill_style(*app.out.platform, kSolidFill, app.settings.work_bg);
  bar(*app.out.platform, m.work_x, m.work_y + kListTop, m.work_x + m.work_w - 1, m.work_y + m.work_h - 1);
  const int columns = column_count_shown(m);
  const int lpc = w.view.lines_per_column;
  const int list_bottom = m.work_y + kListTop + lpc * kRowHeight - 1;
  set_fill_style(*app.out.platform, kSolidFill, app.settings.frame_bg);
  for (int i = 1; i < columns; ++i) {
    // The band fills exactly the gap between two columns. For i = 1, relative to work_x, names end
    // at 257, the band covers 258 to 281 and the next names begin at 282.
    const int x = m.work_x + kColumnStep * i - 22;
    bar(*app.out.platform, x, m.work_y + kListTop, x + 23, list_bottom);
  }
  const TreeNode* r = structogram_at(app.program, w.view.first_visible);
  for (int c = 0; c < columns && r != nullptr; ++c) {
    for (int row = 0; row < lpc && r != nullptr; ++row, r = r->next) draw_entry(w, c, row, r);
  }
  w.view.list_dirty = false;
}

void draw_stack_icons(StackWindow& w) {
  HiddenCursor hidden(w.app.ui);
  const ScreenMetrics& m = w.app.metrics;
  set_view_port(w.app.out, 0, 0, m.screen_max_x, m.screen_max_y, true);
  put_icon(w, 1, sort_icon(w.view.descending));
  put_icon(w, 2, new_structogram_icon());
  put_icon(w, 3, call_hierarchy_icon());
  dim_fixed_icons(w);
}

// The normal icons of fields 11 and 12 again, the dimming removed.
void restore_main_icons(StackWindow& w) {
  HiddenCursor hidden(w.app.ui);
  dim_fixed_icons(w);
  clear_slot(w, 1);
  put_icon(w, 2, command_icon(CommandIcon::kStack));
  show_clipboard_icon(w.app, w.state, clipboard_face(w.app, w.state));
}

void select_in_list(StackWindow& w, int kind) {
  EditorApp& app = w.app;
  const ScreenMetrics& m = app.metrics;
  // The place of the press counts, so a hold whose pointer has moved on still takes the name it
  // started on.
  const int x = app.ui.mouse.press_x, y = app.ui.mouse.press_y;
  const int list_height = m.work_h - kListTop;
  if (y < m.work_y + kListTop || y >= m.work_y + list_height) return;
  const int index = (y - m.work_y - kListTop) / kRowHeight + (x > m.work_x + kColumnStep ? w.view.lines_per_column : 0) +
                    w.view.first_visible;
  TreeNode* entry = structogram_at(app.program, index);
  if (entry == nullptr) return;
  const std::uint8_t flags = bios_shift_flags(app.pc);
  const bool shift = (flags & kShiftBits) != 0, ctrl = (flags & kCtrlBit) != 0;
  // A double click makes the entry active and resets the scrolling, since the old scroll position
  // belonged to the structogram shown before. `chosen` turns the result of `open_stack_window`
  // true.
  if (kind == kDoubleClickLeft) {
    app.program.active = entry;
    if (const SymbolName* name = entry->object->name()) app.editor.active_name = name->str();
    app.editor.scroll_x = 0;
    app.editor.scroll_y = 0;
    w.view.close_requested = true;
    w.view.chosen = true;
    return;
  }
  if (kind == kHoldLeft && !shift && !ctrl) {
    drag_selection(w, index);
    return;
  }
  click_select(app.program, w.view, index, shift, ctrl);
  w.view.list_dirty = true;
}

bool open_stack_window(EditorApp& app, EditingState& state, const StackWindowServices& services) {
  // The window gets its own copy of the field table, so the changes below leave the main screen's
  // table untouched.
  StackWindow w{app, state, services, {}, app.fields};
  const ScreenMetrics& m = app.metrics;
  // At least 1, because row and column are found by dividing by this number.
  w.view.lines_per_column = std::max(1, (m.work_h - kListTop) / kRowHeight);
  // The main table ends at 33; while the window is open 33 holds nothing,
  // 34 the sort icon and 35 ends the table.
  define_field(w.fields, kMainFieldCount + 1, 0, 0, 0, 0);
  define_field(w.fields, kSortField, slot_x(m, 1), m.row_y, kIconSize, kIconSize);
  end_fields(w.fields, kEndField);
  // A hold that opened the window must not reach it as a press.
  if (app.ui.mouse.buttons != 0) wait_all_released(app.ui, app.fields);
  clear_selection(app.program);
  draw_stack_title(w);
  draw_stack_list(w);
  draw_stack_icons(w);
  while (!w.view.close_requested) {
    if (w.view.list_dirty) draw_stack_list(w);
    const FieldEvent event = wait_event(app.ui, w.fields, 999999);
    if (event.kind == kClickRight || event.kind == kHoldRight) break;
    const int code = event.code;
    // Here `break` leaves the loop; inside the switch below it only leaves the switch, and closing
    // goes through `close_requested`.
    if (code == kKeyEscape) break;
    switch (code) {
      case kFieldWastebasket:
      case kFieldStack:
      case kFieldClipboard:
      case kFieldLoad:
      case kFieldSave:
      case kFieldPrint:
      case kFieldHelp:
      case kSortField:
      case kKeyF1:
      case key_code_of_scan(67):  // F9
        stack_command(w, code, event.kind);
        note_changes(app);
        break;
      case kFieldWorkArea:
        select_in_list(w, event.kind);
        note_changes(app);
        break;
      case 21:
      case 22:
      case 25:
      case 26:
        scroll_list(w, -1);
        w.view.list_dirty = true;
        break;
      case 23:
      case 24:
      case 27:
      case 28:
        scroll_list(w, 1);
        w.view.list_dirty = true;
        break;
      default: break;
    }
  }
  restore_main_icons(w);
  if (app.program.active == nullptr) app.program.active = app.program.first;
  app.editor.redraw_all = true;
  return w.view.chosen;
}

}  // namespace tavo
