#pragma once
// What the text editor keeps from one call to the next, and the block
// markers of the current call.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/error_code.h"

namespace tavo {

struct EditorSession;

inline constexpr int kMinTabWidth = 2;
inline constexpr int kMaxTabWidth = 20;
// Search, replacement and option strings hold at most 33 characters.
inline constexpr std::size_t kMaxSearchLength = 33;

// A colour byte: foreground in the low four bits, background in the high four.
inline int colour_fg(std::uint8_t colour) { return colour & 0x0F; }
inline int colour_bg(std::uint8_t colour) { return colour >> 4; }

struct SearchOptions {
  bool ignore_case = false;  // U
  bool whole_words = false;  // W
  bool backwards = false;    // B
  bool global = false;       // G
  bool no_questions = false; // N
};

// The switches of the option letters (either case; other characters ignored).
SearchOptions parse_search_options(const std::string& letters);

enum class SearchCommand { kFind, kReplace };

struct SearchState {
  std::string search;
  std::string replacement;
  std::string option_letters;
  SearchOptions options;
  SearchCommand last = SearchCommand::kFind;
};

// A block marker: column in expanded form and line, both from 1.
struct BlockMarker {
  int column = 1;
  int line = 1;
  bool set = false;
};

struct BlockMarkers {
  BlockMarker begin;
  BlockMarker end;
};

struct TextEditorState {
  bool insert_mode = true;
  bool auto_indent = true;
  int tab_width = 8;
  std::uint8_t normal_colour = 0x70;
  std::uint8_t block_colour = 0x3F;
  std::uint8_t status_colour = 0x1E;
  SearchState search;
  // The markers of the last call (each call starts without a block).
  BlockMarkers markers;

  // The help viewer's topic display (0 or the I/O error of the help file),
  // installed by the program; unset, or on an error, F1 shows the box that
  // says TAVO.HLP is missing from `program_dir` (a DOS path).
  std::function<ErrorCode(std::string_view title)> show_help_topic;
  std::string program_dir;
  // The call that is running, while the editor is open: the rescue of a
  // program ends by a signal takes its text from there.
  EditorSession* open_session = nullptr;
};

inline constexpr std::uint8_t kMessageColour = 0x4F;

struct Settings;
// The tab width and the normal text colour (editor_fg, editor_bg) of the settings.
void apply_editor_settings(TextEditorState& state, const Settings& settings);

void set_editor_colours(TextEditorState& state, std::uint8_t normal, std::uint8_t block, std::uint8_t status);
// Values outside 2..20 are ignored.
void set_tab_width(TextEditorState& state, int width);

}  // namespace tavo
