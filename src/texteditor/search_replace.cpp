/*
 * Finds and replaces text in the editor's list of lines, driven by prompts and by options for
 * direction, case, whole words and global runs. The commands prompt, note which of them ran last
 * and hand over to run_find or run_replace; both rely on search_text, and a repeat runs them again
 * without prompting. Matching works on the stored text of the lines while the cursor counts
 * columns of the expanded buffer, so positions are converted on the way in and out. Strings,
 * options and the last command live in the session's search state.
 */
#include "texteditor/search_replace.h"

#include <algorithm>
#include <string_view>

#include "texteditor/editor_keys.h"
#include "texteditor/line_buffer.h"

namespace tavo {

namespace {

// Only a to z are folded, so any other byte, accented letters included, has to match exactly.
char fold(char c, bool ignore_case) {
  return (ignore_case && c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Whether the search string stands at 0-based index i of the line.
bool matches_at(std::string_view line, std::size_t i, const std::string& search, const SearchOptions& o) {
  if (i + search.size() > line.size()) return false;
  for (std::size_t k = 0; k < search.size(); ++k) {
    if (fold(line[i + k], o.ignore_case) != fold(search[k], o.ignore_case)) return false;
  }
  if (o.whole_words) {
    if (i > 0 && is_word_char(line[i - 1])) return false;
    const std::size_t after = i + search.size();
    if (after < line.size() && is_word_char(line[after])) return false;
  }
  return true;
}

// 1-based index of the first occurrence at or after `start`, or 0.
int find_forward(std::string_view line, int start, const std::string& search, const SearchOptions& o) {
  for (int i = std::max(start, 1); i + static_cast<int>(search.size()) - 1 <= static_cast<int>(line.size()); ++i) {
    if (matches_at(line, static_cast<std::size_t>(i - 1), search, o)) return i;
  }
  return 0;
}

// 1-based index of the last occurrence ending at or before `start`, or 0.
int find_backward(std::string_view line, int start, const std::string& search, const SearchOptions& o) {
  const int length = static_cast<int>(search.size());
  // The hit must end by start, so the first try lies length - 1 before it: start 5 and length 3
  // begin at i = 3, covering 3 to 5. A start beyond the line is cut to the line's length.
  for (int i = std::min(start, static_cast<int>(line.size())) - length + 1; i >= 1; --i) {
    if (matches_at(line, static_cast<std::size_t>(i - 1), search, o)) return i;
  }
  return 0;
}

void redraw_top_row(EditorSession& s) {
  if (s.status_line) {
    s.redraw_status = true;
  } else {
    s.dirty_rows.push_back(1);
  }
}

void move_behind(EditorSession& s, int length) {
  s.cursor.column = std::min(skip_fill_right(s.buffer, s.cursor.column + length), kMaxColumn);
}

bool prompt_search(EditorSession& s, EditorHost& host, bool with_replacement) {
  SearchState& st = s.state.search;
  st.search = host.prompt(s, "Suchen: ", st.search);
  // An empty search string cancels the command, but it has already replaced the old one, so a
  // repeat searches for nothing until a new string is given.
  if (st.search.empty()) {
    redraw_top_row(s);
    return false;
  }
  if (with_replacement) st.replacement = host.prompt(s, "Ersetzen durch: ", st.replacement);
  st.option_letters = host.prompt(s, "Optionen: ", st.option_letters);
  st.options = parse_search_options(st.option_letters);
  return true;
}

void run_find(EditorSession& s, EditorHost& host) {
  SearchState& st = s.state.search;
  if (st.search.empty()) return;
  if (search_text(s)) {
    // Going forwards the cursor leaves the hit so that a repeat finds the next one; backwards it
    // can stay, since search_text then accepts only hits ending before the cursor.
    if (!st.options.backwards) move_behind(s, static_cast<int>(st.search.size()));
  } else {
    host.show_not_found(s);
  }
  redraw_top_row(s);
}

// The replacement at the cursor in the line's stored text.
void replace_here(EditorSession& s) {
  SearchState& st = s.state.search;
  std::string stored = compress_line(s.buffer);
  // Fill columns exist only in the buffer: with 7 of them before column 10 the stored index is 3.
  const int index = s.cursor.column - fills_before(s.buffer, s.cursor.column);
  const std::size_t i = static_cast<std::size_t>(index - 1);
  stored.replace(i, std::min(st.search.size(), stored.size() - i), st.replacement);
  if (stored.size() > kMaxLineLength) stored.resize(kMaxLineLength);
  // Only the buffer changes here; the next search_text stores it before looking further.
  s.buffer = expand_line(stored, s.state.tab_width);
  if (s.screen_updates) s.mark_row_dirty();
  if (!st.options.backwards) {
    // The cursor goes behind the inserted text, so a replacement that contains the search string
    // is not found again.
    const int behind = index + static_cast<int>(st.replacement.size());
    s.cursor.column = std::min(expanded_column(s.buffer, behind), kMaxColumn);
  }
}

void run_replace(EditorSession& s, EditorHost& host) {
  SearchState& st = s.state.search;
  if (st.search.empty()) return;
  const SearchOptions& o = st.options;
  if (o.global) {
    if (o.backwards) {
      go_to_line(s, line_count(s.text));
      // One column behind the last character, because a backward search starts one before the
      // cursor.
      s.cursor.column = std::min(s.line_length() + 1, kMaxColumn);
    } else {
      go_to_line(s, 1);
      s.cursor.column = 1;
    }
  }
  s.screen_updates = true;
  bool aborted = false;
  if (!search_text(s)) {
    host.show_not_found(s);
  } else {
    for (;;) {
      bool replace = true;
      if (!o.no_questions) {
        host.refresh(s);
        const int answer = host.ask_replace(s, s.cursor.column + static_cast<int>(st.search.size()));
        if (answer == kEdEsc) {
          aborted = true;
          break;
        }
        replace = answer == 'J';
        s.redraw_status = true;
      } else if (host.take_pressed_key()) {
        // A key press turns drawing off for the remaining replacements; the whole screen is
        // redrawn once at the end.
        s.screen_updates = false;
      }
      if (replace) {
        replace_here(s);
      } else if (!o.backwards) {
        move_behind(s, static_cast<int>(st.search.size()));
      }
      if (!o.global || !search_text(s)) break;
    }
    // After a completed global run the cursor goes to the end of the text in the search direction;
    // Esc leaves it on the hit in question.
    if (!aborted && o.global) {
      if (o.backwards) {
        go_to_line(s, 1);
        s.cursor.column = 1;
      } else {
        go_to_line(s, line_count(s.text));
        s.cursor.column = std::min(s.line_length() + 1, kMaxColumn);
      }
    }
  }
  if (!s.screen_updates) s.redraw_all = true;
  s.screen_updates = true;
  redraw_top_row(s);
}

}  // namespace

bool search_text(EditorSession& s) {
  SearchState& st = s.state.search;
  if (st.search.empty()) return false;
  // The search reads the text in the nodes, so edits still in the buffer have to be stored first.
  store_current_line(s);
  const SearchOptions& o = st.options;
  int start = s.cursor.column - fills_before(s.buffer, s.cursor.column);
  if (o.backwards) --start;
  TextLine* node = s.current;
  int line = s.cursor.line_number;
  int found = 0;
  while (node != nullptr) {
    found = o.backwards ? find_backward(node->text(), start, st.search, o)
                        : find_forward(node->text(), start, st.search, o);
    if (found > 0) break;
    if (o.backwards) {
      node = node->previous;
      --line;
      start = 255;
    } else {
      node = node->next;
      ++line;
      start = 1;
    }
  }
  if (found == 0) return false;
  s.cursor.row = std::clamp(s.cursor.row + (line - s.cursor.line_number), 1, std::min(s.text_height, line));
  s.cursor.line_number = line;
  s.current = node;
  load_current_line(s);
  s.cursor.column = std::min(expanded_column(s.buffer, found), kMaxColumn);
  if (s.screen_updates) s.redraw_all = true;
  return true;
}

void find_command(EditorSession& s, EditorHost& host) {
  if (!prompt_search(s, host, false)) return;
  s.state.search.last = SearchCommand::kFind;
  run_find(s, host);
}

void replace_command(EditorSession& s, EditorHost& host) {
  if (!prompt_search(s, host, true)) return;
  s.state.search.last = SearchCommand::kReplace;
  run_replace(s, host);
}

void repeat_command(EditorSession& s, EditorHost& host) {
  if (s.state.search.last == SearchCommand::kFind) {
    run_find(s, host);
  } else {
    if (s.cursor.column < kMaxColumn) s.cursor.column = skip_fill_right(s.buffer, s.cursor.column + 1);
    run_replace(s, host);
  }
}

bool prompt_key(std::string& value, BiosKey key, bool& literal) {
  const auto c = key.ch;
  if (literal) {
    literal = false;
    // After ^P even Enter and Esc are added as characters; an extended key uses up the prefix and
    // adds nothing.
    if (c != 0) value += static_cast<char>(c);
  } else if (c == 0) {
    return false;
  } else if (c == kEdEnter) {
    return true;
  } else if (c == kEdEsc) {
    value.clear();
    return true;
  } else if (c == ctrl('H')) {
    if (!value.empty()) value.pop_back();
  } else if (c == ctrl('G')) {
    if (!value.empty()) value.erase(0, 1);
  } else if (c == ctrl('P')) {
    literal = true;
  } else if (c >= 32 && c != 127) {
    value += static_cast<char>(c);
  }
  return value.size() > 32;
}

}  // namespace tavo
