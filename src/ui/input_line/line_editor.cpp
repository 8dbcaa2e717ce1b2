/*
 * Applies key codes to a LineEditor and reports when the input is over. start_line_editor sets up
 * the state, then line_editor_key is called with one key at a time until it returns something
 * other than kContinue. Between calls the text has at most max characters and the cursor lies
 * between 0 and the text's end, never past column max - 1; the erasing and inserting code relies
 * on this.
 */
#include "ui/input_line/line_editor.h"

#include <algorithm>

#include "model/strings.h"
#include "platform/cp437.h"
#include "ui/events/event_kind.h"

namespace tavo {

using namespace literals;

CharSet char_set(std::string_view characters) {
  CharSet set;
  for (char c : characters) set.set(static_cast<unsigned char>(c));
  return set;
}

const CharSet& file_name_chars() {
  static const CharSet set = [] {
    CharSet s = char_set("!#$%&'()-0123456789@ABCDEFGHIJKLMNOPQRSTUVWXYZ^_`{}~");
    s |= char_set("ÄÖÜß"_cp437);
    return s;
  }();
  return set;
}

namespace {

int text_length(const LineEditor& e) { return static_cast<int>(e.text.size()); }

// After the last character, but never beyond the last column.
int end_column(const LineEditor& e) { return std::min(text_length(e), std::max(e.max - 1, 0)); }

// A character that is not allowed is tried again in upper case, so with file_name_chars a typed
// "a" becomes "A"; if that fails too, it is dropped. In insert mode a full text takes nothing
// more. In overwrite mode the character at the cursor is replaced, or appended at the end. The
// cursor stops at the last column: with max 5, the fifth character leaves it at 4, standing on
// that character.
void type_char(LineEditor& e, unsigned char c) {
  if (!e.allowed.test(c)) {
    c = static_cast<unsigned char>(upper_case_char(static_cast<char>(c)));
    if (!e.allowed.test(c)) return;
  }
  if (e.insert_mode) {
    if (text_length(e) >= e.max) return;
    e.text.insert(e.text.begin() + e.cursor, static_cast<char>(c));
  } else {
    if (e.cursor >= e.max) return;
    if (e.cursor < text_length(e)) {
      e.text[static_cast<std::size_t>(e.cursor)] = static_cast<char>(c);
    } else {
      e.text += static_cast<char>(c);
    }
  }
  if (e.cursor < e.max - 1) ++e.cursor;
}

}  // namespace

LineEditor start_line_editor(int max, const CharSet& allowed, std::string_view initial, bool selected) {
  LineEditor e;
  e.selected = selected && !initial.empty();
  e.max = std::max(max, 0);
  e.allowed = allowed;
  // Cut before it is stored, so that F10 cannot bring back a text longer than max.
  e.initial = std::string(cut(initial, static_cast<std::size_t>(e.max)));
  e.text = e.initial;
  e.cursor = end_column(e);
  return e;
}

LineKeyResult line_editor_key(LineEditor& e, int key) {
  // Characters have the codes -32 to -255, for example -65 for "A". Enter at -1 and the extended
  // keys from -1000 down fall outside.
  const bool typed = key < 0 && key > -256 && -key >= 32;
  if (e.selected && key != kKeyEnter && key != kKeyAltF4 && key != kKeyEscape) {
    e.selected = false;
    if (typed) {
      // The replaced text is kept, so PgUp or PgDn can bring it back.
      e.undo = e.text;
      e.text.clear();
      e.cursor = 0;
    }
  }
  switch (key) {
    case kKeyEnter:
    case kKeyAltF4: return LineKeyResult::kAccept;
    case kKeyEscape: return LineKeyResult::kAbort;
    case kKeyBackspace:
      if (e.cursor > 0) {
        e.text.erase(static_cast<std::size_t>(e.cursor - 1), 1);
        --e.cursor;
      }
      return LineKeyResult::kContinue;
    case kKeyDel:
      if (e.cursor < text_length(e)) e.text.erase(static_cast<std::size_t>(e.cursor), 1);
      return LineKeyResult::kContinue;
    case kKeyCtrlY:
      e.undo = e.text;
      e.text.clear();
      e.cursor = 0;
      return LineKeyResult::kContinue;
    case kKeyHome: e.cursor = 0; return LineKeyResult::kContinue;
    case kKeyEnd: e.cursor = end_column(e); return LineKeyResult::kContinue;
    case kKeyLeft:
      if (e.cursor > 0) --e.cursor;
      return LineKeyResult::kContinue;
    case kKeyRight:
      if (e.cursor < text_length(e) && e.cursor < e.max - 1) ++e.cursor;
      return LineKeyResult::kContinue;
    case kKeyPgUp:
    case kKeyPgDn:
      // An exchange, so a second press returns to the text before the first. After Ctrl+Y it
      // restores the deleted line.
      std::swap(e.text, e.undo);
      e.cursor = end_column(e);
      return LineKeyResult::kContinue;
    case kKeyF10:
      e.text = e.initial;
      // The cursor keeps its column unless the initial text is shorter: from column 7 with "ABC"
      // it moves to 3.
      e.cursor = std::min(e.cursor, end_column(e));
      return LineKeyResult::kContinue;
    case kKeyIns: e.insert_mode = !e.insert_mode; return LineKeyResult::kContinue;
    default: break;
  }
  if (typed) type_char(e, static_cast<unsigned char>(-key));
  return LineKeyResult::kContinue;
}

}  // namespace tavo
