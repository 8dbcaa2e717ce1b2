#pragma once
// The editor's host on the PC: draws in the editor window, reads the
// keyboard and the mouse (read_editor_key), asks through the dialogs.
#include "texteditor/editor_host.h"
#include "texteditor/editor_view.h"
#include "ui/ui_context.h"

namespace tavo {

// The window: the view port's top left corner in screen pixels, its size in
// character cells, and whether row 1 is the status line.
struct EditorWindow {
  int x = 56;
  int y = 17;
  int columns = 72;
  int rows = 17;
  bool status_line = true;
};

// The mouse motion counters since the last read, cleared.
void take_mouse_motion(Ui& ui, int& dx, int& dy);

class ScreenEditorHost : public EditorHost {
 public:
  ScreenEditorHost(Ui& ui, const EditorWindow& window);

  int read_key(EditorSession& s) override;
  int read_literal_key(EditorSession& s) override;
  bool take_pressed_key() override;
  void refresh(EditorSession& s) override;
  void show_prefix(EditorSession& s, std::string_view prefix) override;
  void bell() override;
  std::string prompt(EditorSession& s, std::string_view prompt, std::string value) override;
  void show_not_found(EditorSession& s) override;
  int ask_replace(EditorSession& s, int cursor_column) override;
  bool ask_abandon(EditorSession& s) override;
  void help(EditorSession& s) override;
  void file_error(EditorSession& s, int dos_error) override;

  // The view port of the window.
  void set_window_view_port();

 private:
  // The next key of the keyboard (raw), polling the mouse meanwhile.
  BiosKey wait_raw_key();
  // The text of row 1 drawn again (after a prompt or a message on it).
  void restore_row_one(EditorSession& s);

  Ui& ui_;
  EditorWindow window_;
  int frame_colour_ = 15;
  int pending_ = -1;  // the second code of a translated key
  CursorMark cursor_;
};

}  // namespace tavo
