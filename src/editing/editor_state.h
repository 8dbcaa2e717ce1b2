#pragma once
// The editor's own state between events: what the main loop and the
// operations it dispatches to share.
#include <string>

#include "files/source/generation_state.h"
#include "model/struk.h"
#include "platform/dos/dos_file.h"
#include "platform/error_code.h"

namespace tavo {

inline constexpr std::size_t kMaxMaskLength = 10;
inline constexpr std::size_t kMaxDefaultFileNameLength = 100;

struct EditorState {
  std::string active_name;                      // finds the active structogram again
  std::string default_file_name = "OHNENAME.SMD";  // the current structogram file
  DosFileStamp file_stamp;  // that file as it was loaded or last saved
  std::string load_mask = "*.SMD";              // structogram files
  std::string stack_save_mask = "*.SMD";        // saving from the stack window
  std::string text_mask = "*.*";                // source output and text files
  std::string language_mask = "*.SSD";          // language definitions
  OwnedTree clipboard;                          // a detached object sequence, or nothing

  bool redraw_work_area = false;
  bool redraw_all = true;
  ErrorCode pending_error = kOk;
  ErrorCode ini_read_error = kOk;  // a TAVO.INI not read to its end, told once the screen is up
  bool end_requested = false;
  int last_field = 0;
  int last_kind = 12;
  int scroll_x = 0;
  int scroll_y = 0;

  int call_depth = 1;               // levels of the procedure call stack; 1 is the main level
  bool vector_font_available = true;  // false when the font could not be loaded
  SourceOptions source_options;       // the source command's tab answer, kept between calls
};

}  // namespace tavo
