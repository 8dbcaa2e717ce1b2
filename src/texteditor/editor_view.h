#pragma once
// The editor window on the screen: text rows, status line, cursor, in
// character cells of 8 by 10 pixels inside the view port.
#include <cstdint>
#include <string_view>

#include "texteditor/editor_session.h"
#include "ui/ui_context.h"

namespace tavo {

// Text `text` at a column and row of the window in a colour byte, each cell
// drawn opaque (10 pixel rows).
void draw_cells(Ui& ui, int column, int row, std::string_view text, std::uint8_t colour);

// Text row k (1..text height) of the session.
void draw_text_row(Ui& ui, const EditorSession& s, int k);
void draw_status_line(Ui& ui, const EditorSession& s);
// Line, column and free memory in the status line; "Speicher voll" when
// less than 1000 bytes are free.
void draw_status_numbers(Ui& ui, const EditorSession& s);

// Scrolls horizontally so that the cursor is visible (redrawing all on a change).
void scroll_to_cursor(EditorSession& s);
// Draws what the session marks as changed and clears the marks.
void refresh_editor_screen(Ui& ui, EditorSession& s);

// The underline cursor at a column and screen row of the window (including
// the status line), and the pixels it covered.
struct CursorMark {
  bool drawn = false;
  int x = 0, y = 0;
  std::uint8_t under[16] = {};
};
void draw_cursor(Ui& ui, CursorMark& mark, int column, int window_row, std::uint8_t colour);
void erase_cursor(Ui& ui, CursorMark& mark);

// The window row of a text row, and the colour of the text under the cursor.
int window_row(const EditorSession& s, int text_row);
std::uint8_t colour_at_cursor(const EditorSession& s);

}  // namespace tavo
