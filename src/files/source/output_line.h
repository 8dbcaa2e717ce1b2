#pragma once
// The line under construction: appending with tab conversion and the line
// break at 256 characters, ending lines, indentation, outdent, column tabs.
#include <string_view>

#include "files/source/generation_state.h"

namespace tavo {

// The characters of the indentation at the current level: one tab a level,
// or tab-width blanks when converting; at most a line's worth.
std::size_t indentation_length(const GenerationState& state);

// Appends text (tabs become blanks when converting). Text that would make
// the line 256 characters or longer ends the line first, unless the line
// holds only its indentation; a single piece longer than a line is kept
// whole rather than cut.
[[nodiscard]] ErrorCode append_text(GenerationState& state, std::string_view text);

// Template characters: appended one by one, so a long template line breaks
// exactly where it reaches 256 characters.
[[nodiscard]] ErrorCode append_template_chars(GenerationState& state, std::string_view chars);

// Writes the line, empties it and indents the new one by the level. The
// sink's error stops the generation.
[[nodiscard]] ErrorCode end_line(GenerationState& state);

// The < escape: one level less (not below 0), and one step of indentation
// taken back when the line ends with it (a tab, or tab-width blanks when
// converting); at the start of the line nothing is removed.
void outdent(GenerationState& state);

// The column tab &nnn: the next character stands in column nnn.
void column_tab(GenerationState& state, int column);

}  // namespace tavo
