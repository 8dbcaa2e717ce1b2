/*
 * Builds the output of a source generation line by line in GenerationState::line and passes each
 * finished line to the sink. Text enters through append_text or append_template_chars, which call
 * end_line when the line would pass kMaxOutputLine; end_line then starts the next line with the
 * indentation of the current level. line_fresh ties them together: it marks a line that holds only
 * indentation and must not be broken again. reset_generation has to run before a state is used for
 * a new generation.
 */
#include "files/source/output_line.h"

#include <algorithm>

#include "files/source/source_errors.h"

namespace tavo {

namespace {

char indent_char(const GenerationState& state) { return state.options.convert_tabs ? ' ' : '\t'; }

std::size_t tab_step(const GenerationState& state) {
  // At least 1, since a step of 0 would make the subtraction in appended_length wrap around.
  return state.options.convert_tabs ? static_cast<std::size_t>(std::max(state.options.tab_width, 1)) : 1;
}

// The length `text` has once appended (tabs converted).
std::size_t appended_length(const GenerationState& state, std::string_view text) {
  if (!state.options.convert_tabs) return text.size();
  const auto tabs = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\t'));
  // A tab is replaced by a fixed number of blanks, whatever column it stands in: "a\tb" with width
  // 8 counts 3 + 7 = 10.
  return text.size() + tabs * (tab_step(state) - 1);
}

// Does not check the length; callers make room first.
void append_raw(GenerationState& state, std::string_view text) {
  if (!state.options.convert_tabs || text.find('\t') == std::string_view::npos) {
    state.line.append(text);
  } else {
    for (char c : text) {
      if (c == '\t') {
        state.line.append(tab_step(state), ' ');
      } else {
        state.line.push_back(c);
      }
    }
  }
  state.line_fresh = false;
}

}  // namespace

void reset_generation(GenerationState& state) {
  state.line.clear();
  state.line_fresh = true;
  state.level = 0;
  state.label_counter = 0;
  state.depth = 0;
  state.output_bytes = 0;
}

std::size_t indentation_length(const GenerationState& state) {
  const std::size_t length = static_cast<std::size_t>(state.level) * tab_step(state);
  // Level 40 with 8 blanks a level would be 320 and is held at 255.
  return std::min(length, kMaxOutputLine);
}

ErrorCode append_text(GenerationState& state, std::string_view text) {
  if (text.empty()) return kOk;
  // At 250 characters, 5 more still fit, while 6 end the line first. A fresh line is exempt, as
  // ending it would only put out a line of bare indentation.
  if (!state.line_fresh && state.line.size() + appended_length(state, text) > kMaxOutputLine) {
    if (ErrorCode code = end_line(state); code != kOk) return code;
  }
  append_raw(state, text);
  return kOk;
}

ErrorCode append_template_chars(GenerationState& state, std::string_view chars) {
  // The whole run fits: the same as appending it character by character.
  if (state.line.size() + appended_length(state, chars) <= kMaxOutputLine) {
    append_raw(state, chars);
    return kOk;
  }
  for (std::size_t i = 0; i < chars.size(); ++i) {
    if (ErrorCode code = append_text(state, chars.substr(i, 1)); code != kOk) return code;
  }
  return kOk;
}

ErrorCode end_line(GenerationState& state) {
  // The 2 stands for CR LF. The limit is checked before the sink is called, so the line that would
  // pass it is not written.
  state.output_bytes += state.line.size() + 2;
  if (state.output_bytes > kMaxSourceOutput) return kErrSourceTooLarge;
  if (ErrorCode code = state.sink.write_line(state.line); code != kOk) return code;
  // The level is read here, so a change of level shows from the next ended line on.
  state.line.assign(indentation_length(state), indent_char(state));
  state.line_fresh = true;
  return kOk;
}

void outdent(GenerationState& state) {
  // The level drops even when the line has no indentation to take back.
  if (state.level > 0) --state.level;
  std::string& line = state.line;
  if (line.empty()) return;
  if (state.options.convert_tabs) {
    const std::size_t step = tab_step(state);
    // The size check keeps the subtraction from wrapping. With a step of 8, 16 blanks become 8; a
    // line whose last 8 characters are not all blanks stays as it is.
    if (line.size() >= step && line.find_first_not_of(' ', line.size() - step) == std::string::npos) {
      line.resize(line.size() - step);
    }
  } else if (line.back() == '\t') {
    line.pop_back();
  }
}

void column_tab(GenerationState& state, int column) {
  std::string& line = state.line;
  // One less than the column, so that the next character lands in it: column 5 needs 4 characters
  // before it.
  const std::size_t target = static_cast<std::size_t>(std::clamp(column - 1, 0, static_cast<int>(kMaxOutputLine)));
  // "ab" with column 5 is padded to 4 characters. A longer line of blanks and tabs only is set
  // back to 4 blanks, and a longer line with text is left alone.
  if (line.size() < static_cast<std::size_t>(std::max(column, 0))) {
    if (line.size() < target) line.append(target - line.size(), ' ');
  } else if (line.find_first_not_of(" \t") == std::string::npos) {
    line.assign(target, ' ');
  } else {
    return;
  }
  state.line_fresh = false;
}

}  // namespace tavo
