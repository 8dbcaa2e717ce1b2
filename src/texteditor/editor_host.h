#pragma once
// What the editor's commands ask of the screen and the keyboard. The screen
// host draws in the graphics window and reads the PC's keyboard and mouse;
// the commands themselves never draw.
#include <string>
#include <string_view>

namespace tavo {

struct EditorSession;

class EditorHost {
 public:
  virtual ~EditorHost() = default;

  // Draws what the session marks as changed, then waits for the next
  // editor key (read_editor_key's codes).
  virtual int read_key(EditorSession& s) = 0;
  // The next key unchanged (after ^P): its character, or 0 and then its scan code.
  virtual int read_literal_key(EditorSession& s) = 0;
  // True when a key had been pressed; that key is read and dropped.
  virtual bool take_pressed_key() = 0;
  // Draws what the session marks as changed.
  virtual void refresh(EditorSession& s) = 0;
  // Shows "^K" or "^Q" at column 1 of the status line while the second key is awaited.
  virtual void show_prefix(EditorSession& s, std::string_view prefix) = 0;
  // The bell.
  virtual void bell() = 0;
  // The prompt and the value edited at its end on row 1; the value on return
  // (empty after Esc).
  virtual std::string prompt(EditorSession& s, std::string_view prompt, std::string value) = 0;
  // "Suchstring nicht gefunden [ESC] " until Esc.
  virtual void show_not_found(EditorSession& s) = 0;
  // "Ersetzen (J/N)?" with the cursor behind the occurrence; 'J', 'N' or 27.
  virtual int ask_replace(EditorSession& s, int cursor_column) = 0;
  // The question whether to drop the changes; true for "Ja".
  virtual bool ask_abandon(EditorSession& s) = 0;
  // The help topic of the editors.
  virtual void help(EditorSession& s) = 0;
  // A DOS error of a block file.
  virtual void file_error(EditorSession& s, int dos_error) = 0;
};

}  // namespace tavo
