/*
 * Changes the text at the cursor: typing, deleting, joining and splitting lines, and bringing back
 * the restore copy. An edit within a line alters s.buffer, normalises it and shifts the block
 * markers by the change in expanded length. Joins and splits also change the list's nodes, so they
 * check lengths or get memory first, then move the markers by lines and ask for a full redraw.
 * Columns count from 1 in the expanded line, while the limit kMaxLineLength applies to the
 * compressed text.
 */
#include <algorithm>

#include "texteditor/editor_commands.h"
#include "texteditor/line_buffer.h"
#include "texteditor/markers.h"

namespace tavo {

namespace {

std::size_t at(int column) { return static_cast<std::size_t>(column - 1); }

// The next line joined to the current one; the bell when the result would
// be too long (expanded or stored).
bool join_next_line(EditorSession& s, EditorHost& host) {
  TextLine* next = s.current->next;
  if (next == nullptr) return false;
  const std::string next_expanded = expand_line(next->text(), s.state.tab_width);
  const std::string joined = compress_line(s.buffer) + std::string(next->text());
  // Both forms have a limit: expanded lengths of 200 and 55 make 255 and fit, 200 and 56 ring the
  // bell. The test comes before the deletion, so a refused join leaves the list as it was.
  if (s.buffer.size() + next_expanded.size() >= 256 || joined.size() > kMaxLineLength) {
    host.bell();
    return false;
  }
  TextLine* victim = next;
  delete_line(s.text, victim);
  s.buffer = expand_line(joined, s.state.tab_width);
  s.redraw_all = true;
  return true;
}

}  // namespace

// Going through the compressed form lays tabs and their fill out afresh after an edit has moved
// the text around them.
void normalise_buffer(EditorSession& s) { s.buffer = expand_line(compress_line(s.buffer), s.state.tab_width); }

void insert_char(EditorSession& s, EditorHost& host, char c) {
  const int column = s.cursor.column;
  // The stored length afterwards: a line longer than a list line holds
  // would lose its end when stored.
  int stored = static_cast<int>(compress_line(s.buffer).size());
  if (column > s.line_length()) {
    // Typing behind the end also stores the blanks in between: with length 5 and column 8 that is
    // 2 blanks and the character, so 3 more.
    stored += column - 1 - s.line_length() + 1;
  } else if (s.state.insert_mode) {
    ++stored;
  }
  if (s.line_length() >= kMaxBufferLength || column > kMaxBufferLength - 1 ||
      stored > static_cast<int>(kMaxLineLength)) {
    host.bell();
    return;
  }
  pad_to_column(s.buffer, column);
  // Measured after the padding, so blanks added behind the old end do not count as a shift of the
  // markers.
  const int old_length = s.line_length();
  if (s.state.insert_mode) {
    s.buffer.insert(at(column), 1, c);
  } else if (column <= s.line_length()) {
    s.buffer[at(column)] = c;
  } else {
    s.buffer += c;
  }
  s.cursor.column = skip_fill_right(s.buffer, column + 1);
  normalise_buffer(s);
  // The measured difference is used, not 1, because a tab further right can take up the new
  // character and a typed tab can add several columns.
  if (s.state.insert_mode) shift_markers(s, s.line_length() - old_length, 0);
  s.mark_row_dirty();
}

void delete_char(EditorSession& s, EditorHost& host) {
  if (s.cursor.column > s.line_length()) {
    // Padding makes the next line's text begin at the cursor: with 3 characters and column 6 the
    // buffer grows to 5 first. When there is no next line or the join is refused, the padding is
    // taken back.
    const std::string before = s.buffer;
    pad_to_column(s.buffer, s.cursor.column);
    if (join_next_line(s, host)) {
      shift_markers(s, 0, -1);
    } else {
      s.buffer = before;
    }
    return;
  }
  const int old_length = s.line_length();
  s.buffer.erase(at(s.cursor.column), 1);
  normalise_buffer(s);
  shift_markers(s, s.line_length() - old_length, 0);
  s.mark_row_dirty();
}

void backspace(EditorSession& s, EditorHost& host) {
  if (s.cursor.column > 1) {
    cursor_left(s);
    // Behind the end of the line the cursor just moves left; without this test delete_char would
    // pull up the next line.
    if (s.cursor.column <= s.line_length()) delete_char(s, host);
    return;
  }
  if (s.current->previous == nullptr) return;
  TextLine* previous = s.current->previous;
  const std::string previous_expanded = expand_line(previous->text(), s.state.tab_width);
  const std::string joined = std::string(previous->text()) + compress_line(s.buffer);
  if (previous_expanded.size() + s.buffer.size() >= 256 || joined.size() > kMaxLineLength) {
    host.bell();
    return;
  }
  TextLine* victim = s.current;
  // The upper line gets the joined text before the lower one is deleted, so a failure here loses
  // nothing. The call also sets previous to the new node, which becomes the current line below.
  if (!replace_line_text(s.text, previous, joined)) return;
  const int line = s.cursor.line_number;
  delete_line(s.text, victim);
  s.current = previous;
  s.cursor.line_number = line - 1;
  // On row 1 the cursor stays in place and the window moves up a line instead.
  if (s.cursor.row > 1) --s.cursor.row;
  load_current_line(s);
  // The first column of the text that came up: after an upper line of 10 columns it is 11.
  const int joint = static_cast<int>(previous_expanded.size()) + 1;
  s.cursor.column = std::min(joint, kMaxColumn);
  shift_markers_for_join_up(s, line, joint - 1);
  s.redraw_all = true;
}

void delete_word(EditorSession& s, EditorHost& host) {
  if (s.cursor.column > s.line_length()) {
    delete_char(s, host);
    return;
  }
  const int old_length = s.line_length();
  // Deletes a run of word characters, or one other character, and the blanks behind it: at the
  // start of "foo  bar" i is 0, j goes to 3 and then 5, and "bar" is left.
  std::size_t i = at(s.cursor.column);
  std::size_t j = i;
  if (is_word_char(s.buffer[j])) {
    while (j < s.buffer.size() && is_word_char(s.buffer[j])) ++j;
  } else {
    ++j;
  }
  while (j < s.buffer.size() && is_indent_blank(s.buffer[j])) ++j;
  s.buffer.erase(i, j - i);
  normalise_buffer(s);
  shift_markers(s, s.line_length() - old_length, 0);
  s.mark_row_dirty();
}

void delete_line_command(EditorSession& s) {
  s.cursor.column = 1;
  // The last line is emptied, not removed, so the list keeps a line for s.current to point to.
  if (s.current->next == nullptr) {
    const int old_length = s.line_length();
    s.buffer.clear();
    store_current_line(s);
    shift_markers(s, -old_length, 0);
    s.mark_row_dirty();
    return;
  }
  // Fetched before the deletion, after which the victim's links can no longer be read.
  TextLine* next = s.current->next;
  TextLine* victim = s.current;
  delete_line(s.text, victim);
  s.current = next;
  load_current_line(s);
  shift_markers(s, 0, -1);
  s.redraw_all = true;
}

void delete_to_line_end(EditorSession& s) {
  if (s.cursor.column > s.line_length()) return;
  const int old_length = s.line_length();
  s.buffer.resize(at(s.cursor.column));
  normalise_buffer(s);
  shift_markers(s, s.line_length() - old_length, 0);
  s.mark_row_dirty();
}

namespace {

// Splits the current line at the cursor; the rest becomes the line below.
// False when memory is short (nothing changes then).
bool split_at_cursor(EditorSession& s) {
  const int column = s.cursor.column;
  std::string rest;
  if (column <= s.line_length()) rest = s.buffer.substr(at(column));
  // The new node is made before the buffer is cut. With the cursor behind the end, rest is empty
  // and an empty line goes in below.
  TextLine* made = make_line(compress_line(rest));
  if (made == nullptr) return false;
  TextLine* node = s.current;
  insert_line_after(s.text, node, made);
  if (column <= s.line_length()) s.buffer.resize(at(column));
  store_current_line(s);
  shift_markers_for_split(s, column);
  s.redraw_all = true;
  return true;
}

// The indentation (compressed) of the nearest non-empty line above the
// current one, and its width in columns.
std::string indentation_above(const EditorSession& s, int& width) {
  width = 0;
  for (const TextLine* line = s.current->previous; line != nullptr; line = line->previous) {
    // Empty lines are passed over, but the first line with text decides, even if it has no
    // indentation.
    if (line->length() == 0) continue;
    const std::string_view t = line->text();
    std::size_t n = 0;
    while (n < t.size() && is_indent_blank(t[n])) ++n;
    const std::string prefix(t.substr(0, n));
    width = static_cast<int>(expand_line(prefix, s.state.tab_width).size());
    return prefix;
  }
  return {};
}

}  // namespace

void new_line(EditorSession& s) {
  const int column = s.cursor.column;
  // In overwrite mode nothing is split and Enter just goes to the start of the next line; on the
  // last line it goes to column 1.
  if (s.state.insert_mode && !split_at_cursor(s)) return;
  line_down(s);
  s.cursor.column = 1;
  if (!(s.state.insert_mode && s.state.auto_indent)) return;
  int width = 0;
  const std::string prefix = indentation_above(s, width);
  if (prefix.empty()) return;
  // With an indentation of 4, a split at column 5 or later is indented. Further left it is not,
  // unless fewer than 2 characters came down.
  if (!(column >= width + 1 || s.line_length() < 2)) return;
  const std::string line = prefix + compress_line(s.buffer);
  // A line that would grow too long stays unindented, with the cursor at column 1.
  if (line.size() > kMaxLineLength || width + s.line_length() >= kMaxBufferLength) return;
  s.buffer = expand_line(line, s.state.tab_width);
  s.cursor.column = std::min(width + 1, kMaxColumn);
  shift_markers_on_line(s, s.cursor.line_number, width);
  s.mark_row_dirty();
}

void split_line(EditorSession& s) {
  const int column = s.cursor.column;
  if (split_at_cursor(s)) s.cursor.column = column;
}

void restore_text(EditorSession& s) {
  if (!s.has_restore_copy) return;
  TextLineList copy;
  // A copy of the copy is put in place, so the restore copy remains for another F10 or for Esc.
  if (!duplicate_lines(s.restore_copy, copy) || copy.empty()) return;
  s.text = std::move(copy);
  // Markers, current line and cursor refer to the replaced text, so they are reset before the
  // buffer is loaded.
  s.markers() = BlockMarkers{};
  s.current = s.text.first;
  s.cursor = EditorCursor{};
  load_current_line(s);
  redraw_everything(s);
}

}  // namespace tavo
