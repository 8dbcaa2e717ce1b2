/*
 * Holds the small setters for what the editor keeps between calls. Only the tab width has its
 * range checked.
 */
#include "texteditor/editor_state.h"

#include "config/settings.h"

namespace tavo {

SearchOptions parse_search_options(const std::string& letters) {
  SearchOptions o;
  for (char c : letters) {
    switch (c) {
      case 'U': case 'u': o.ignore_case = true; break;
      case 'W': case 'w': o.whole_words = true; break;
      case 'B': case 'b': o.backwards = true; break;
      case 'G': case 'g': o.global = true; break;
      case 'N': case 'n': o.no_questions = true; break;
      default: break;
    }
  }
  return o;
}

void set_editor_colours(TextEditorState& state, std::uint8_t normal, std::uint8_t block, std::uint8_t status) {
  state.normal_colour = normal;
  state.block_colour = block;
  state.status_colour = status;
}

void apply_editor_settings(TextEditorState& state, const Settings& settings) {
  set_tab_width(state, settings.editor_tab_width);
  // Each number is cut to four bits so neither can spill into the other: background 7 and
  // foreground 0 give 0x70.
  state.normal_colour = static_cast<std::uint8_t>(((settings.editor_bg & 15) << 4) | (settings.editor_fg & 15));
}

void set_tab_width(TextEditorState& state, int width) {
  // A width outside the range leaves the old one in force; expand_line divides by it, so zero must
  // not get in.
  if (width >= kMinTabWidth && width <= kMaxTabWidth) state.tab_width = width;
}

}  // namespace tavo
