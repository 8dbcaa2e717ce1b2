#pragma once
// The state of one editor call: the text, the current line in its buffer,
// the cursor, the window and what must be redrawn. The commands work on it
// without a screen.
#include <string>
#include <vector>

#include "model/text_lines.h"
#include "texteditor/editor_state.h"

namespace tavo {

struct EditorCursor {
  int column = 1;       // 1..255, in the expanded line
  int line_number = 1;  // from 1
  int row = 1;          // screen row of the text, 1..text height
};

struct EditorSession {
  EditorSession(TextEditorState& state_, TextLineList& text_) : state(state_), text(text_) {}

  TextEditorState& state;
  TextLineList& text;
  TextLine* current = nullptr;
  std::string buffer;  // the current line, expanded
  EditorCursor cursor;
  int offset = 0;  // columns scrolled out to the left
  int width = 72;
  int height = 17;
  bool status_line = true;
  int text_height = 15;

  TextLineList restore_copy;
  bool has_restore_copy = false;
  BlockMarkers& markers() { return state.markers; }

  bool screen_updates = true;
  bool redraw_all = true;
  bool redraw_status = true;
  std::vector<int> dirty_rows;  // screen rows of the text to draw again

  bool finished = false;
  bool abandoned = false;

  // The first line shown in the window.
  int top_line() const { return cursor.line_number - cursor.row + 1; }
  int line_length() const { return static_cast<int>(buffer.size()); }
  void mark_row_dirty() { dirty_rows.push_back(cursor.row); }
};

// Sets up a call: a nil text becomes one empty line, the cursor is clamped
// to the text, the current line is loaded. False when not even the empty
// line could be made.
bool open_session(EditorSession& s, const EditorCursor& cursor, int width, int height, bool status_line);

// The current line's buffer from its stored text.
void load_current_line(EditorSession& s);
// A line changed in the buffer loses its trailing blanks, tabs and fill
// characters, is compressed and expanded again and replaces its node; an
// unchanged one stays exactly as stored. False when the new node could not
// be made (the stored line then stays as it was).
bool store_current_line(EditorSession& s);

// Node n (from 1) or nullptr.
TextLine* line_node(const TextLineList& text, int n);
// Replaces a node's text; the node pointer follows. False without memory.
bool replace_line_text(TextLineList& text, TextLine*& node, std::string_view compressed);

// Makes line n current (clamped to the text), keeping the cursor column;
// the screen row moves by the number of lines passed, kept within the
// window. The current line is stored first. Redraws all when the window's
// top line changes.
void go_to_line(EditorSession& s, int n);
// Puts line n on screen row `row` (clamped) and redraws all.
void go_to_line_on_row(EditorSession& s, int n, int row);

// Moves the cursor right off fill characters.
void settle_cursor(EditorSession& s);

// Marks for a full redraw.
inline void redraw_everything(EditorSession& s) {
  s.redraw_all = true;
  s.redraw_status = true;
}

}  // namespace tavo
