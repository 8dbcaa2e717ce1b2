/*
 * Keeps the set block markers on their text while lines change, leaving unset ones alone. The
 * first two functions read the edit's line from the cursor, so it must still stand there when they
 * are called.
 */
#include "texteditor/markers.h"

#include <algorithm>

namespace tavo {

namespace {

template <class F>
void each_set_marker(EditorSession& s, F f) {
  if (s.markers().begin.set) f(s.markers().begin);
  if (s.markers().end.set) f(s.markers().end);
}

}  // namespace

void shift_markers(EditorSession& s, int chars, int lines) {
  const int line = s.cursor.line_number;
  const int column = s.cursor.column;
  each_set_marker(s, [&](BlockMarker& m) {
    if (m.line > line) {
      m.line = std::max(line, m.line + lines);
    } else if (m.line == line) {
      if (lines < 0) {
        m.column = 1;
      } else if (m.column > column) {
        // A marker in a deleted stretch falls back to the cursor: column 6 less 5 with the cursor
        // in column 4 gives 4.
        m.column = std::max(column, m.column + chars);
      }
    }
  });
}

void shift_markers_for_split(EditorSession& s, int column) {
  const int line = s.cursor.line_number;
  each_set_marker(s, [&](BlockMarker& m) {
    if (m.line > line) {
      ++m.line;
    } else if (m.line == line && m.column >= column) {
      m.line = line + 1;
      // Split at column 5, a marker in column 7 lands in column 3 below.
      m.column = m.column - column + 1;
    }
  });
}

void shift_markers_for_join_up(EditorSession& s, int line, int previous_length) {
  each_set_marker(s, [&](BlockMarker& m) {
    if (m.line == line) {
      m.line = line - 1;
      m.column += previous_length;
    } else if (m.line > line) {
      --m.line;
    }
  });
}

void shift_markers_on_line(EditorSession& s, int line, int columns) {
  each_set_marker(s, [&](BlockMarker& m) {
    if (m.line == line) m.column += columns;
  });
}

}  // namespace tavo
