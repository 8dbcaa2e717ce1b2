/*
 * Turns one key code into one step on the session: codes 32 to 255 are typed into the line, lower
 * ones pick a command, and ^K and ^Q first read a second key through the host. Typed text goes
 * into s.buffer, the expanded current line, and reaches the text list when store_current_line
 * runs. Commands set redraw marks, which the host acts on before it waits for the next key.
 * Leaving sets flags that the calling loop and edit_text test.
 */
#include "texteditor/editor_commands.h"

#include "texteditor/block_commands.h"
#include "texteditor/editor_keys.h"
#include "texteditor/line_buffer.h"
#include "texteditor/search_replace.h"

namespace tavo {

namespace {

// The letter of a prefix command's second key (either case, or its control code).
int command_letter(int key) {
  // Home arrives as ^Q and then code 19, which becomes 19 + 65 - 1 = 83, 'S', so it shares a case
  // with the typed letter.
  if (key >= 1 && key <= 26) return key + 'A' - 1;
  if (key >= 'a' && key <= 'z') return key - 32;
  return key;
}

void quick_command(EditorSession& s, EditorHost& host, int key) {
  switch (command_letter(key)) {
    case 'S': s.cursor.column = 1; break;
    // One column behind the last character, where typing appends, but not past kMaxColumn.
    case 'D': s.cursor.column = s.line_length() + 1 > kMaxColumn ? kMaxColumn : s.line_length() + 1; break;
    case 'E': window_top(s); break;
    case 'X': window_bottom(s); break;
    case 'R': text_start(s); break;
    case 'C': text_end(s); break;
    case 'Y': delete_to_line_end(s); break;
    case 'L':
      // Rebuilding the buffer from the stored line drops what was typed since the line was last
      // stored.
      load_current_line(s);
      s.mark_row_dirty();
      break;
    case 'I':
      s.state.auto_indent = !s.state.auto_indent;
      s.redraw_status = true;
      break;
    case 'B': go_to_marker(s, s.markers().begin); break;
    case 'K': go_to_marker(s, s.markers().end); break;
    case 'F': find_command(s, host); break;
    case 'A': replace_command(s, host); break;
    default: break;
  }
}

int read_second_key(EditorSession& s, EditorHost& host, std::string_view prefix) {
  host.show_prefix(s, prefix);
  const int key = host.read_key(s);
  // The prefix was shown over the status line, which therefore has to be drawn again.
  s.redraw_status = true;
  return key;
}

void abandon(EditorSession& s, EditorHost& host) {
  if (!s.has_restore_copy) {
    s.finished = true;
    s.abandoned = true;
    return;
  }
  // The question is asked when there is a copy to bring back; a refusal leaves both flags unset
  // and editing goes on.
  if (!host.ask_abandon(s)) {
    redraw_everything(s);
    return;
  }
  s.finished = true;
  s.abandoned = true;
}

}  // namespace

void run_editor_command(EditorSession& s, EditorHost& host, int key) {
  if (key >= 32 && key <= 255) {
    insert_char(s, host, static_cast<char>(key));
  } else {
    switch (key) {
      case ctrl('A'): word_left(s); break;
      case ctrl('C'): page_down(s); break;
      case ctrl('D'): cursor_right(s); break;
      case ctrl('E'): line_up(s); break;
      case ctrl('F'): word_right(s); break;
      case ctrl('G'): delete_char(s, host); break;
      case ctrl('H'): backspace(s, host); break;
      case ctrl('I'): insert_char(s, host, '\t'); break;
      case ctrl('K'): block_command(s, host, read_second_key(s, host, "^K")); break;
      case ctrl('L'): repeat_command(s, host); break;
      case kEdEnter: new_line(s); break;
      case ctrl('N'): split_line(s); break;
      case ctrl('P'): {
        const int code = host.read_literal_key(s);
        if (code != 0) insert_char(s, host, static_cast<char>(code));
        break;
      }
      case ctrl('Q'): quick_command(s, host, read_second_key(s, host, "^Q")); break;
      case ctrl('R'): page_up(s); break;
      case ctrl('S'): cursor_left(s); break;
      case ctrl('T'): delete_word(s, host); break;
      case ctrl('V'):
        s.state.insert_mode = !s.state.insert_mode;
        s.redraw_status = true;
        break;
      case ctrl('W'): scroll_down(s); break;
      case ctrl('X'): line_down(s); break;
      case ctrl('Y'): delete_line_command(s); break;
      case ctrl('Z'): scroll_up(s); break;
      case kEdHelp:
        store_current_line(s);
        host.help(s);
        redraw_everything(s);
        break;
      case kEdRestore: restore_text(s); break;
      case kEdEndEditing: s.finished = true; break;
      case kEdEsc: abandon(s, host); break;
      default: break;
    }
  }
  // Runs whichever command was chosen, since an edit or a change of line can leave the column on a
  // fill character.
  settle_cursor(s);
}

}  // namespace tavo
