/*
 * Carries out the editor's block commands: marking, copying, moving, deleting, indenting, reading
 * and writing. A block runs from the begin marker up to, but not including, the end marker; its
 * columns count expanded text, whereas the list holds compressed lines. The cursor's line is
 * edited in s.buffer, so commands that change the list store it first and load it again with
 * reload_current, since the node behind s.current may be gone by then. block_command maps a key to
 * one of these helpers.
 */
#include "texteditor/block_commands.h"

#include <algorithm>
#include <memory>

#include "model/text_file.h"
#include "platform/dos/dos_text_file.h"
#include "platform/heap_budget.h"
#include "texteditor/editor_keys.h"
#include "texteditor/line_buffer.h"

namespace tavo {

namespace {

// Strict order: equal positions yield false, which is why block_valid rejects an empty block.
bool before(int line_a, int column_a, int line_b, int column_b) {
  return line_a < line_b || (line_a == line_b && column_a < column_b);
}

bool at_marker(const EditorSession& s, const BlockMarker& m) {
  return s.cursor.line_number == m.line && s.cursor.column == m.column;
}

// Turns a 1-based column into a string index; columns below 1 count as 1, so the subtraction
// cannot wrap around.
std::size_t at(int column) { return static_cast<std::size_t>(std::max(column, 1) - 1); }

// Columns [from, to) of an expanded line (to 0: up to its end), padded
// with blanks to the full width when asked.
std::string piece(const std::string& x, int from, int to, bool pad) {
  const std::size_t a = at(from);
  // With to 0 the end is never before the start, so a start beyond the text gives an empty piece.
  const std::size_t b = to == 0 ? std::max(x.size(), a) : at(to);
  if (b <= a) return {};
  std::string out = a < x.size() ? x.substr(a, std::min(b, x.size()) - a) : std::string();
  // "abc" with columns 2 to 6 takes "bc" and, if padding is asked for, fills it up to 4
  // characters.
  if (pad) out.resize(b - a, ' ');
  return out;
}

std::string expanded(const EditorSession& s, const TextLine* line) {
  return line == nullptr ? std::string() : expand_line(line->text(), s.state.tab_width);
}

// Rebuilds the cursor's state after the list has changed. The line number is clamped first, since
// both the row limit and the node lookup depend on it; a row can never exceed its line number, as
// there are only that many lines from the top of the text.
void reload_current(EditorSession& s) {
  const int count = line_count(s.text);
  s.cursor.line_number = std::clamp(s.cursor.line_number, 1, count);
  s.cursor.row = std::clamp(s.cursor.row, 1, std::min(s.text_height, s.cursor.line_number));
  s.current = line_node(s.text, s.cursor.line_number);
  load_current_line(s);
  s.cursor.column = std::clamp(s.cursor.column, 1, kMaxColumn);
  redraw_everything(s);
}

void set_both(EditorSession& s) {
  // Setting one marker switches on the other as well; whether the two form a usable block is left
  // to block_valid.
  s.markers().begin.set = true;
  s.markers().end.set = true;
  s.redraw_all = true;
}

// Deletes the block's text from the list (the current line must be stored).
bool delete_block_text(EditorSession& s) {
  const BlockMarker b = s.markers().begin;
  const BlockMarker e = s.markers().end;
  TextLine* first = line_node(s.text, b.line);
  if (first == nullptr) return false;
  const std::string head = expanded(s, first);
  std::string joined;
  if (b.line == e.line) {
    joined = head;
    // The marker may stand to the right of the text, where erase would throw; there is nothing to
    // remove then.
    if (at(b.column) < joined.size()) joined.erase(at(b.column), at(e.column) - at(b.column));
  } else {
    // The head is padded to the begin column, so the rest of the end line lands exactly there even
    // if the first line is shorter.
    joined = piece(head, 1, b.column, true) + piece(expanded(s, line_node(s.text, e.line)), e.column, 0, false);
  }
  const std::string stored = compress_line(strip_trailing_blanks(joined));
  // The joined line must fit and be stored before any line is deleted, so on failure the block's
  // other lines are still in the list.
  if (stored.size() > kMaxLineLength || !replace_line_text(s.text, first, stored)) return false;
  for (int n = b.line + 1; n <= e.line && first->next != nullptr; ++n) {
    TextLine* victim = first->next;
    delete_line(s.text, victim);
  }
  return true;
}

// Inserts lines at the cursor (the current line is stored and padded to
// the cursor). Returns the position behind the inserted text; false when
// memory is short or a line would grow too long (nothing changes then).
bool insert_lines_at_cursor(EditorSession& s, const std::vector<std::string>& lines, int& end_line, int& end_column) {
  std::string current = s.buffer;
  // Guarantees that the buffer reaches the cursor; otherwise substr would throw for a cursor
  // beyond the end of the line.
  pad_to_column(current, s.cursor.column);
  const std::string head = compress_line(current.substr(0, at(s.cursor.column)));
  const std::string rest = compress_line(current.substr(at(s.cursor.column)));
  std::vector<std::string> made;
  // lines must hold at least one entry. A single one goes between head and rest; with several, the
  // head joins the first and the rest follows the last.
  if (lines.size() == 1) {
    made.push_back(head + lines[0] + rest);
  } else {
    made.push_back(head + lines[0]);
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) made.push_back(lines[i]);
    made.push_back(lines.back() + rest);
  }
  for (const std::string& m : made) {
    if (m.size() > kMaxLineLength) return false;
  }
  // Every node first, so that a refusal leaves the text as it was.
  std::vector<TextLine*> nodes;
  for (const std::string& m : made) {
    TextLine* node = make_line(m);
    if (node == nullptr) {
      for (TextLine* n : nodes) free_line(n);
      return false;
    }
    nodes.push_back(node);
  }
  TextLine* where = s.current->previous;
  TextLine* old = s.current;
  for (TextLine* n : nodes) insert_line_after(s.text, where, n);
  delete_line(s.text, old);
  end_line = s.cursor.line_number + static_cast<int>(lines.size()) - 1;
  // The 1-based character position just behind the inserted text. On a single line the head counts
  // too: 4 characters of head and 3 inserted give 8. expanded_column then turns it into a screen
  // column, since tabs take more than one.
  const std::size_t index = (lines.size() == 1 ? head.size() : 0) + lines.back().size() + 1;
  end_column = expanded_column(expand_line(made.back(), s.state.tab_width), static_cast<int>(index));
  // s.current still pointed to the node deleted above.
  s.current = line_node(s.text, s.cursor.line_number);
  return true;
}

// Encloses inserted text in the markers: begin at the cursor.
void mark_inserted(EditorSession& s, int end_line, int end_column) {
  s.markers().begin = {s.cursor.column, s.cursor.line_number, true};
  // The end marker is exclusive, so it may stand one column beyond the last one the cursor can
  // reach.
  s.markers().end = {std::min(end_column, kMaxColumn + 1), end_line, true};
}

void copy_block(EditorSession& s, EditorHost& host) {
  // The begin marker counts as inside the block but is allowed here, as a copy inserted there
  // lands in front of the block without splitting it.
  if (!block_valid(s) || (cursor_in_block(s) && !at_marker(s, s.markers().begin))) return;
  store_current_line(s);
  // Read after the current line is stored, so that edits still in the buffer are part of the copy.
  const std::vector<std::string> text = block_text(s);
  int end_line = 0, end_column = 0;
  if (!insert_lines_at_cursor(s, text, end_line, end_column)) {
    host.bell();
    reload_current(s);
    return;
  }
  mark_inserted(s, end_line, end_column);
  reload_current(s);
}

void move_block(EditorSession& s, EditorHost& host) {
  // At either marker the text would return to the same place, and inside the block the target
  // itself would disappear, so nothing is done in these cases.
  if (!block_valid(s) || cursor_in_block(s) || at_marker(s, s.markers().end)) return;
  store_current_line(s);
  const BlockMarker b = s.markers().begin;
  const BlockMarker e = s.markers().end;
  // Must be collected before the deletion, which removes these lines from the list.
  const std::vector<std::string> text = block_text(s);
  if (!delete_block_text(s)) {
    host.bell();
    reload_current(s);
    return;
  }
  EditorCursor& c = s.cursor;
  if (c.line_number == e.line && c.column >= e.column) {
    // Right of the block on its end line: that text now follows the begin.
    c.column = b.column + (c.column - e.column);
    c.line_number = b.line;
    c.row -= e.line - b.line;
  } else if (c.line_number > e.line) {
    c.line_number -= e.line - b.line;
    c.row -= e.line - b.line;
  }
  // The insertion works from s.current and s.buffer, which must match the shortened text and the
  // shifted cursor first.
  reload_current(s);
  int end_line = 0, end_column = 0;
  if (!insert_lines_at_cursor(s, text, end_line, end_column)) {
    host.bell();
    reload_current(s);
    return;
  }
  mark_inserted(s, end_line, end_column);
  reload_current(s);
}

void delete_block(EditorSession& s) {
  if (!block_valid(s)) return;
  store_current_line(s);
  const BlockMarker b = s.markers().begin;
  const BlockMarker e = s.markers().end;
  // cursor_in_block leaves out the end position, yet after the deletion it coincides with the
  // begin as well, so it is added here.
  const bool inside = cursor_in_block(s) || at_marker(s, e);
  if (!delete_block_text(s)) return;
  EditorCursor& c = s.cursor;
  if (inside) {
    // The row is adjusted while line_number still holds the old line; swapping these two
    // statements would make the difference 0.
    c.row -= c.line_number - b.line;
    c.line_number = b.line;
    c.column = b.column;
  } else if (c.line_number == e.line && c.column > e.column) {
    c.row -= e.line - b.line;
    c.column = b.column + (c.column - e.column);
    c.line_number = b.line;
  } else if (c.line_number > e.line) {
    c.line_number -= e.line - b.line;
    c.row -= e.line - b.line;
  }
  // The text between the markers is gone, so neither marker stays set.
  s.markers().begin.set = false;
  s.markers().end.set = false;
  reload_current(s);
}

void indent_block(EditorSession& s, bool indent) {
  if (!block_valid(s) || !(cursor_in_block(s) || at_marker(s, s.markers().end))) return;
  store_current_line(s);
  BlockMarker& b = s.markers().begin;
  BlockMarker& e = s.markers().end;
  const int last = e.column >= 2 ? e.line : e.line - 1;
  TextLine* node = line_node(s.text, b.line);
  for (int n = b.line; n <= last && node != nullptr; ++n, node = node->next) {
    const std::string_view t = node->text();
    if (indent) {
      // Empty lines stay empty, and a line already at full length is left as it is instead of
      // growing too long.
      if (!t.empty() && t.size() < kMaxLineLength) replace_line_text(s.text, node, " " + std::string(t));
    } else if (!t.empty() && t[0] == ' ') {
      replace_line_text(s.text, node, t.substr(1));
    }
  }
  if (indent) {
    ++b.column;
    // An end marker at column 1 stays put, since its line was not indented.
    if (e.column > 1) ++e.column;
  } else {
    if (b.column > 1) --b.column;
    if (e.column > 1) --e.column;
  }
  // Moves the cursor to the begin marker. The row may fall below 1 if that line is above the
  // window; reload_current clamps it.
  s.cursor.row -= s.cursor.line_number - b.line;
  s.cursor.line_number = b.line;
  s.cursor.column = b.column;
  reload_current(s);
}

void mark_word(EditorSession& s) {
  const std::string& buf = s.buffer;
  // The column test comes first and protects the index into the buffer.
  const auto word = [&](int c) { return column_in_line(buf, c) && is_word_char(buf[at(c)]); };
  // On a word character the start runs back to the beginning of the word. Otherwise the search
  // starts one column to the right, and if no word begins there, both markers coincide.
  int begin = s.cursor.column;
  if (word(begin)) {
    while (begin > 1 && word(begin - 1)) --begin;
  } else {
    ++begin;
  }
  int end = begin;
  while (word(end)) ++end;
  s.markers().begin = {begin, s.cursor.line_number, true};
  s.markers().end = {end, s.cursor.line_number, true};
  s.redraw_all = true;
}

void mark_line(EditorSession& s) {
  s.markers().begin = {1, s.cursor.line_number, true};
  // Placing the end at column 1 of the next line takes in the line break, so the whole line
  // belongs to the block. The cursor moves down along with it.
  if (s.current->next != nullptr) {
    const int column = s.cursor.column;
    store_current_line(s);
    s.current = s.current->next;
    ++s.cursor.line_number;
    if (s.cursor.row < s.text_height) ++s.cursor.row;
    load_current_line(s);
    s.cursor.column = column;
  }
  s.markers().end = {1, s.cursor.line_number, true};
  s.redraw_all = true;
}

void read_block(EditorSession& s, EditorHost& host) {
  std::string name;
  TextLineList file;
  for (;;) {
    // The refused name is offered again, so a mistyped one can be corrected; an empty answer
    // leaves the loop and changes nothing.
    name = host.prompt(s, "Datei zum Lesen: ", name);
    s.redraw_status = true;
    if (name.empty()) return;
    if (read_text_file(name, file)) break;
  }
  store_current_line(s);
  pad_to_column(s.buffer, s.cursor.column);
  // Both markers start at the cursor, so a file without lines leaves them at the same place.
  s.markers().begin = {s.cursor.column, s.cursor.line_number, true};
  s.markers().end = s.markers().begin;
  std::vector<std::string> lines;
  // Copied into strings, because free_lines releases the nodes right after.
  for (const TextLine* l = file.first; l != nullptr; l = l->next) lines.emplace_back(l->text());
  free_lines(file);
  if (!lines.empty()) {
    int end_line = 0, end_column = 0;
    if (insert_lines_at_cursor(s, lines, end_line, end_column)) {
      mark_inserted(s, end_line, end_column);
    } else {
      host.bell();
    }
  }
  reload_current(s);
}

void write_block(EditorSession& s, EditorHost& host) {
  if (!block_valid(s)) return;
  const std::string name = host.prompt(s, "Datei zum Schreiben: ", "");
  s.redraw_status = true;
  if (name.empty()) return;
  store_current_line(s);
  const BlockMarker b = s.markers().begin;
  const BlockMarker e = s.markers().end;
  const std::vector<std::string> text = block_text(s);
  auto writer = std::make_unique<DosTextWriter>();
  ErrorCode error = writer->create(name);
  // Nothing is written if the file could not be created; an error from create or from close ends
  // up in the one report below.
  if (error == kOk) {
    // A block within one line is written without a line end.
    if (b.line == e.line) {
      writer->write(text[0]);
    } else {
      for (std::size_t i = 0; i + 1 < text.size(); ++i) writer->write_line(text[i]);
      if (e.column == 1) {
        writer->write("\r\n");
      } else {
        writer->write(text.back());
      }
    }
    error = writer->close();
  }
  if (error != kOk) host.file_error(s, error);
}

}  // namespace

// Only the end line is checked against the text, since the begin cannot lie after it. The check
// matters because markers may still point to lines that have since been removed.
bool block_valid(const EditorSession& s) {
  const BlockMarkers& m = s.state.markers;
  return m.begin.set && m.end.set && before(m.begin.line, m.begin.column, m.end.line, m.end.column) &&
         m.end.line <= line_count(s.text);
}

// Does not look at the set flags or the order of the markers, so callers test block_valid first.
bool cursor_in_block(const EditorSession& s) {
  const BlockMarkers& m = s.state.markers;
  const int line = s.cursor.line_number;
  const int column = s.cursor.column;
  if (line < m.begin.line || line > m.end.line) return false;
  if (line == m.begin.line && column < m.begin.column) return false;
  if (line == m.end.line && column >= m.end.column) return false;
  return true;
}

// Expects a valid block and a stored current line, since it reads the list and not the buffer.
std::vector<std::string> block_text(EditorSession& s) {
  const BlockMarker b = s.markers().begin;
  const BlockMarker e = s.markers().end;
  std::vector<std::string> lines;
  const TextLine* node = line_node(s.text, b.line);
  if (b.line == e.line) {
    // Padded, so a block reaching past the end of the line keeps its width: "ab" from column 2 to
    // 5 gives "b" and two blanks.
    lines.push_back(compress_line(piece(expanded(s, node), b.column, e.column, true)));
    return lines;
  }
  lines.push_back(compress_line(piece(expanded(s, node), b.column, 0, false)));
  node = node->next;
  for (int n = b.line + 1; n < e.line && node != nullptr; ++n, node = node->next) {
    if (heap_budget().largest_free_block() < 1000) break;
    // Middle lines are taken whole, so their stored form can be copied without expanding it.
    lines.emplace_back(node->text());
  }
  const TextLine* end_node = line_node(s.text, e.line);
  lines.push_back(compress_line(piece(expanded(s, end_node), 1, e.column, false)));
  return lines;
}

void block_command(EditorSession& s, EditorHost& host, int key) {
  // Control codes, small letters and capitals lead to the same command: 2 becomes 2 + 65 - 1 = 66,
  // which is 'B', and 'b' is 98 - 32 = 66.
  const int letter = (key >= 1 && key <= 26) ? key + 'A' - 1 : (key >= 'a' && key <= 'z') ? key - 32 : key;
  BlockMarkers& m = s.markers();
  switch (letter) {
    case 'B': m.begin = {s.cursor.column, s.cursor.line_number, true}; set_both(s); break;
    case 'K': m.end = {s.cursor.column, s.cursor.line_number, true}; set_both(s); break;
    case 'H':
      // Only the flags change and the positions stay, so the same key brings a hidden block back.
      m.begin.set = !m.begin.set;
      m.end.set = !m.end.set;
      s.redraw_all = true;
      break;
    case 'T': mark_word(s); break;
    case 'L': mark_line(s); break;
    case 'C': copy_block(s, host); break;
    case 'V': move_block(s, host); break;
    case 'Y': delete_block(s); break;
    case 'I': indent_block(s, true); break;
    case 'U': indent_block(s, false); break;
    case 'R': read_block(s, host); break;
    case 'W': write_block(s, host); break;
    case 'D': s.finished = true; break;
    default: break;
  }
}

void go_to_marker(EditorSession& s, const BlockMarker& marker) {
  const int count = line_count(s.text);
  const int n = std::clamp(marker.line, 1, count);
  const int top = s.top_line();
  // If the line is already in the window, the row is chosen so that the window does not move.
  if (n >= top && n < top + s.text_height) {
    go_to_line_on_row(s, n, n - top + 1);
  } else {
    const int row = n % s.text_height;
    go_to_line_on_row(s, n, row == 0 ? 1 : row);
  }
  // An end marker can stand at kMaxColumn + 1, which is no valid place for the cursor.
  s.cursor.column = std::clamp(marker.column, 1, kMaxColumn);
}

}  // namespace tavo
