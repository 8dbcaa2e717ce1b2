/*
 * Moves the cursor through the text and the window over it. A move to another line stores the
 * buffer, changes s.current, the line number and the row together, and loads the new line; single
 * steps do this here, longer ones through go_to_line and go_to_line_on_row. The window scrolls
 * when line number and row change by different amounts, and then a full redraw is due.
 */
#include <algorithm>

#include "texteditor/editor_commands.h"
#include "texteditor/line_buffer.h"

namespace tavo {

void cursor_left(EditorSession& s) {
  if (s.cursor.column > 1) s.cursor.column = skip_fill_left(s.buffer, s.cursor.column - 1);
}

void cursor_right(EditorSession& s) {
  if (s.cursor.column < kMaxColumn) s.cursor.column = skip_fill_right(s.buffer, s.cursor.column + 1);
}

void line_up(EditorSession& s) {
  if (s.cursor.line_number <= 1) return;
  // Storing may put a new node in place of the current one, so it has to come before s.current is
  // followed to its neighbour.
  store_current_line(s);
  s.current = s.current->previous;
  --s.cursor.line_number;
  if (s.cursor.row > 1) {
    --s.cursor.row;
  } else {
    s.redraw_all = true;
  }
  load_current_line(s);
}

void line_down(EditorSession& s) {
  if (s.current->next == nullptr) return;
  store_current_line(s);
  s.current = s.current->next;
  ++s.cursor.line_number;
  if (s.cursor.row < s.text_height) {
    ++s.cursor.row;
  } else {
    s.redraw_all = true;
  }
  load_current_line(s);
}

namespace {

bool word_at(const std::string& b, int column) {
  return column_in_line(b, column) && is_word_char(b[static_cast<std::size_t>(column - 1)]);
}

}  // namespace

void word_left(EditorSession& s) {
  const std::string& b = s.buffer;
  // Starts left of the cursor and at most on the last character. In "ab cd" with the cursor at 4,
  // c goes from the blank at 3 to 2 and then to the word's start at 1.
  int c = std::min(s.cursor.column - 1, s.line_length());
  while (c >= 1 && !word_at(b, c)) --c;
  if (c < 1) {
    if (s.cursor.line_number > 1) {
      line_up(s);
      s.cursor.column = std::min(s.line_length() + 1, kMaxColumn);
    } else {
      s.cursor.column = 1;
    }
    return;
  }
  while (c > 1 && word_at(b, c - 1)) --c;
  s.cursor.column = c;
}

void word_right(EditorSession& s) {
  if (s.cursor.column > s.line_length()) {
    if (s.current->next == nullptr) return;
    line_down(s);
    s.cursor.column = 1;
    // A word at the very start of the next line is the target itself; the loops below would run
    // past it.
    if (word_at(s.buffer, 1)) return;
  }
  const std::string& b = s.buffer;
  int c = s.cursor.column;
  while (word_at(b, c)) ++c;
  while (column_in_line(b, c) && !word_at(b, c)) ++c;
  s.cursor.column = std::min(c, kMaxColumn);
}

void page_down(EditorSession& s) {
  const int count = line_count(s.text);
  const int n = std::min(s.text_height - 1, count - s.cursor.line_number);
  const int target = s.cursor.line_number + std::max(n, 0);
  go_to_line_on_row(s, target, target == count ? 1 : s.cursor.row);
}

void page_up(EditorSession& s) {
  const int n = std::min(s.text_height - 1, s.cursor.line_number - 1);
  go_to_line_on_row(s, s.cursor.line_number - std::max(n, 0), s.cursor.row);
}

void scroll_down(EditorSession& s) {
  if (s.top_line() <= 1) return;
  // The cursor keeps its line while there is a row below it.
  if (s.cursor.row < s.text_height) {
    ++s.cursor.row;
    s.redraw_all = true;
  } else {
    line_up(s);
    // line_up has also moved the row up; setting it back to the bottom makes the window move, not
    // the cursor's row.
    s.cursor.row = s.text_height;
    s.redraw_all = true;
  }
}

void scroll_up(EditorSession& s) {
  if (s.current->next == nullptr) return;
  if (s.cursor.row > 1) {
    --s.cursor.row;
    s.redraw_all = true;
  } else {
    line_down(s);
    // Undoes the row step of line_down, so the next line takes the top row.
    s.cursor.row = 1;
    s.redraw_all = true;
  }
}

void window_top(EditorSession& s) { go_to_line(s, s.top_line()); }

// In a short text this number can lie behind the last line; go_to_line limits it.
void window_bottom(EditorSession& s) { go_to_line(s, s.top_line() + s.text_height - 1); }

void text_start(EditorSession& s) {
  go_to_line_on_row(s, 1, 1);
  s.cursor.column = 1;
}

void text_end(EditorSession& s) {
  go_to_line(s, line_count(s.text));
  s.cursor.column = std::min(s.line_length() + 1, kMaxColumn);
}

}  // namespace tavo
