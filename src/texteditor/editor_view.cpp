/*
 * Turns the session's state into pixels, one cell per expanded column. A refresh first settles the
 * horizontal offset, because scrolling turns a partial redraw into a full one; then it paints the
 * status line and the marked rows and clears the marks. The cursor is kept apart from this: it
 * saves the pixels it covers, so it has to be erased before the text below it is painted again, or
 * old pixels come back.
 */
#include "texteditor/editor_view.h"

#include <algorithm>
#include <string>

#include "platform/cp437.h"
#include "platform/heap_budget.h"
#include "render/primitives/fast_graphics.h"
#include "texteditor/block_commands.h"
#include "texteditor/line_buffer.h"
#include "ui/events/mouse.h"

namespace tavo {

using namespace literals;

namespace {

constexpr int kCellWidth = 8;
constexpr int kCellHeight = 10;

// Whether column c of line n lies in the shown block.
bool in_shown_block(const EditorSession& s, int n, int c) {
  // The begin marker is inclusive and the end marker exclusive: columns 3 and 6 on one line colour
  // columns 3 to 5. Lines strictly between the two count in full, including cells behind their
  // text.
  const BlockMarkers& m = s.state.markers;
  if (!m.begin.set || !m.end.set) return false;
  if (n < m.begin.line || n > m.end.line) return false;
  if (n == m.begin.line && c < m.begin.column) return false;
  if (n == m.end.line && c >= m.end.column) return false;
  return true;
}

std::string number_field(long value, int width, long largest) {
  std::string text = std::to_string(std::min(value, largest));
  // The fixed width makes a shorter number wipe out a longer one: 99 after 100 is drawn with a
  // blank behind it.
  text.resize(static_cast<std::size_t>(width), ' ');
  return text;
}

}  // namespace

void draw_cells(Ui& ui, int column, int row, std::string_view text, std::uint8_t colour) {
  if (text.empty()) return;
  const int x = kCellWidth * (column - 1);
  const int y = kCellHeight * (row - 1);
  const int width = kCellWidth * static_cast<int>(text.size());
  set_draw_colour(ui.out, colour_bg(colour));
  // These two lines fill the bottom rows of the 10 pixel cell with the background; draw_cursor
  // puts its underline there.
  hline(ui.out, x, y + 8, width);
  hline(ui.out, x, y + 9, width);
  set_draw_colour(ui.out, colour_fg(colour));
  set_text_background(ui.out, colour_bg(colour));
  text_out(ui.out, x, y, std::string(text));
  set_text_background(ui.out, kTextBackgroundNone);
}

int window_row(const EditorSession& s, int text_row) { return s.status_line ? text_row + 1 : text_row; }

void draw_text_row(Ui& ui, const EditorSession& s, int k) {
  const int n = s.top_line() + k - 1;
  std::string line;
  // Edits to the current line may not have reached its node yet, so it is taken from the buffer;
  // the others are expanded from the list.
  if (n == s.cursor.line_number) {
    line = s.buffer;
  } else if (const TextLine* node = line_node(s.text, n); node != nullptr) {
    line = expand_line(node->text(), s.state.tab_width);
  }
  const bool exists = n >= 1 && n <= line_count(s.text);
  // Runs of one colour, drawn cell by cell from the horizontal offset.
  int start = 1;
  std::string run;
  bool run_block = false;
  for (int i = 1; i <= s.width; ++i) {
    const int c = s.offset + i;
    char ch = ' ';
    if (column_in_line(line, c)) {
      ch = line[static_cast<std::size_t>(c - 1)];
      if (ch == kFill || ch == '\t') ch = ' ';
    }
    const bool block = exists && in_shown_block(s, n, c);
    // A run ends where the colour changes. With no offset, width 72 and a block on columns 3 to 5,
    // the row takes three calls: 1 to 2, 3 to 5 and 6 to 72.
    if (!run.empty() && block != run_block) {
      draw_cells(ui, start, window_row(s, k), run, run_block ? s.state.block_colour : s.state.normal_colour);
      run.clear();
    }
    if (run.empty()) {
      start = i;
      run_block = block;
    }
    run += ch;
  }
  draw_cells(ui, start, window_row(s, k), run, run_block ? s.state.block_colour : s.state.normal_colour);
}

void draw_status_line(Ui& ui, const EditorSession& s) {
  if (!s.status_line) return;
  const std::uint8_t c = s.state.status_colour;
  std::string head = "    Zl.      Sp.     Frei                          Hilfe:F1";
  head.resize(static_cast<std::size_t>(std::max(s.width, 0)), ' ');
  draw_cells(ui, 1, 1, head, c);
  draw_cells(ui, 33, 1, s.state.insert_mode ? " Einfügen "_cp437 : " Überschr."_cp437, c);
  // The auto-indent field, up to "Hilfe:F1".
  draw_cells(ui, 42, 1, std::string(10, ' '), c);
  if (s.state.auto_indent) draw_cells(ui, 42, 1, " Einrück"_cp437, c);
  if (s.has_restore_copy) draw_cells(ui, 61, 1, "Restaur.:F10 ", c);
}

void draw_status_numbers(Ui& ui, const EditorSession& s) {
  if (!s.status_line) return;
  const std::uint8_t c = s.state.status_colour;
  const std::size_t free_bytes = heap_budget().largest_free_block();
  draw_cells(ui, 9, 1, number_field(s.cursor.line_number, 5, 99999), c);
  draw_cells(ui, 18, 1, number_field(s.cursor.column, 3, 999), c);
  // The limit is applied before the cast, so a large amount cannot overflow a long.
  draw_cells(ui, 27, 1, number_field(static_cast<long>(std::min<std::size_t>(free_bytes, 999999)), 6, 999999), c);
  // Drawn last because its 13 characters cover the line number in columns 9 to 13.
  if (free_bytes < 1000) draw_cells(ui, 1, 1, "Speicher voll", c);
}

void scroll_to_cursor(EditorSession& s) {
  // Columns offset + 1 to offset + width are visible. With width 72 and offset 0, cursor column 80
  // gives offset 8, the smallest scroll that shows it; going left, the cursor lands in the first
  // cell.
  if (s.offset + s.width < s.cursor.column) {
    s.offset = s.cursor.column - s.width;
    s.redraw_all = true;
  } else if (s.offset >= s.cursor.column) {
    s.offset = s.cursor.column - 1;
    s.redraw_all = true;
  }
}

void refresh_editor_screen(Ui& ui, EditorSession& s) {
  scroll_to_cursor(s);
  HiddenCursor hidden(ui);
  if (s.redraw_status) draw_status_line(ui, s);
  if (s.redraw_all) {
    for (int k = 1; k <= s.text_height; ++k) draw_text_row(ui, s, k);
  } else {
    for (int k : s.dirty_rows) {
      if (k >= 1 && k <= s.text_height) draw_text_row(ui, s, k);
    }
  }
  // Drawn on each refresh, since the cursor can move without anything being marked.
  draw_status_numbers(ui, s);
  s.redraw_all = false;
  s.redraw_status = false;
  s.dirty_rows.clear();
}

std::uint8_t colour_at_cursor(const EditorSession& s) {
  return in_shown_block(s, s.cursor.line_number, s.cursor.column) ? s.state.block_colour : s.state.normal_colour;
}

void draw_cursor(Ui& ui, CursorMark& mark, int column, int window_row_, std::uint8_t colour) {
  // The old cursor goes first; otherwise its own pixels could be saved as the text below the new
  // one.
  erase_cursor(ui, mark);
  mark.x = kCellWidth * (column - 1);
  mark.y = kCellHeight * (window_row_ - 1) + 8;
  HiddenCursor hidden(ui);
  for (int r = 0; r < 2; ++r) {
    for (int i = 0; i < 8; ++i) {
      const int under = get_pixel(*ui.out.platform, mark.x + i, mark.y + r);
      mark.under[r * 8 + i] = static_cast<std::uint8_t>(under);
      const int fg = colour_fg(colour);
      // A pixel already in the foreground colour gets the background instead, so the cursor stays
      // visible on it.
      put_pixel(ui.out, mark.x + i, mark.y + r, under == fg ? colour_bg(colour) : fg);
    }
  }
  mark.drawn = true;
}

void erase_cursor(Ui& ui, CursorMark& mark) {
  if (!mark.drawn) return;
  HiddenCursor hidden(ui);
  for (int r = 0; r < 2; ++r) {
    for (int i = 0; i < 8; ++i) put_pixel(ui.out, mark.x + i, mark.y + r, mark.under[r * 8 + i]);
  }
  mark.drawn = false;
}

}  // namespace tavo
