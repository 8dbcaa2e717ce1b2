#pragma once
// The editor's commands on a session: one key code selects one command.
#include "texteditor/editor_host.h"
#include "texteditor/editor_session.h"

namespace tavo {

// Runs the command of `key` (prefix commands read their second key through
// the host); afterwards the cursor stands off fill characters.
void run_editor_command(EditorSession& s, EditorHost& host, int key);

// Cursor movement.
void cursor_left(EditorSession& s);
void cursor_right(EditorSession& s);
void line_up(EditorSession& s);
void line_down(EditorSession& s);
void word_left(EditorSession& s);
void word_right(EditorSession& s);
void page_up(EditorSession& s);
void page_down(EditorSession& s);
void scroll_down(EditorSession& s);  // ^W: the text moves down
void scroll_up(EditorSession& s);    // ^Z: the text moves up
void window_top(EditorSession& s);
void window_bottom(EditorSession& s);
void text_start(EditorSession& s);
void text_end(EditorSession& s);

// Editing.
void insert_char(EditorSession& s, EditorHost& host, char c);
void delete_char(EditorSession& s, EditorHost& host);   // ^G
void backspace(EditorSession& s, EditorHost& host);     // ^H
void delete_word(EditorSession& s, EditorHost& host);   // ^T
void delete_line_command(EditorSession& s);             // ^Y
void delete_to_line_end(EditorSession& s);              // ^Q Y
void new_line(EditorSession& s);                        // Enter
void split_line(EditorSession& s);                      // ^N
void restore_text(EditorSession& s);                    // F10

// The buffer becomes the normal expanded form of its compressed text.
void normalise_buffer(EditorSession& s);

}  // namespace tavo
