/*
 * Keeps the session's current line in step with the text list. open_session fits the window sizes
 * and the cursor to the text and loads the first buffer. From then on s.buffer holds the expanded
 * line and s.current its compressed node, so a change of line has to store before it moves and
 * load afterwards. The functions that go to a line do both.
 */
#include "texteditor/editor_session.h"

#include <algorithm>

#include "texteditor/line_buffer.h"

namespace tavo {

bool open_session(EditorSession& s, const EditorCursor& cursor, int width, int height, bool status_line) {
  s.width = std::max(1, width);
  // The smallest heights leave one text row: 3 - 2 with a status line, 2 - 1 without.
  s.height = std::max(status_line ? 3 : 2, height);
  s.status_line = status_line;
  s.text_height = status_line ? s.height - 2 : s.height - 1;
  // An empty text gets one empty line, as the rest of the editor reads s.current without a null
  // test.
  if (s.text.empty() && !set_single_line("", s.text)) return false;
  const int count = line_count(s.text);
  s.cursor.line_number = std::clamp(cursor.line_number, 1, count);
  s.cursor.row = std::clamp(cursor.row, 1, std::min(s.text_height, s.cursor.line_number));
  s.cursor.column = std::clamp(cursor.column, 1, kMaxColumn);
  s.current = line_node(s.text, s.cursor.line_number);
  load_current_line(s);
  settle_cursor(s);
  redraw_everything(s);
  return true;
}

TextLine* line_node(const TextLineList& text, int n) {
  if (n < 1) return nullptr;
  TextLine* node = text.first;
  for (int i = 1; node != nullptr && i < n; ++i) node = node->next;
  return node;
}

bool replace_line_text(TextLineList& text, TextLine*& node, std::string_view compressed) {
  // The new node is made and linked before the old one goes, so a failure leaves the list
  // unchanged. On success node points to the new line, and other pointers to the old one must not
  // be used.
  TextLine* made = make_line(compressed);
  if (made == nullptr) return false;
  TextLine* before = node->previous;
  TextLine* old = node;
  insert_line_after(text, before, made);
  delete_line(text, old);
  node = made;
  return true;
}

void load_current_line(EditorSession& s) {
  s.buffer = expand_line(s.current->text(), s.state.tab_width);
}

bool store_current_line(EditorSession& s) {
  // A line the user left as it was keeps its bytes (a printer definition's
  // trailing blanks are part of its sequences).
  if (s.buffer == expand_line(s.current->text(), s.state.tab_width)) return true;
  const std::string compressed = compress_line(strip_trailing_blanks(s.buffer));
  bool ok = true;
  if (compressed != s.current->text()) ok = replace_line_text(s.text, s.current, compressed);
  // Brings the buffer to what the list holds, without the stripped trailing blanks.
  load_current_line(s);
  return ok;
}

void go_to_line(EditorSession& s, int n) {
  store_current_line(s);
  const int count = line_count(s.text);
  n = std::clamp(n, 1, count);
  const int top = s.top_line();
  const int row = std::clamp(s.cursor.row + (n - s.cursor.line_number), 1, std::min(s.text_height, n));
  s.cursor.line_number = n;
  s.cursor.row = row;
  s.current = line_node(s.text, n);
  load_current_line(s);
  if (s.top_line() != top) s.redraw_all = true;
}

void go_to_line_on_row(EditorSession& s, int n, int row) {
  store_current_line(s);
  n = std::clamp(n, 1, static_cast<int>(line_count(s.text)));
  s.cursor.line_number = n;
  s.cursor.row = std::clamp(row, 1, std::min(s.text_height, n));
  s.current = line_node(s.text, n);
  load_current_line(s);
  s.redraw_all = true;
}

void settle_cursor(EditorSession& s) {
  // The limit is applied last because skipping fill may carry the column past it.
  s.cursor.column = std::min(skip_fill_right(s.buffer, s.cursor.column), kMaxColumn);
}

}  // namespace tavo
