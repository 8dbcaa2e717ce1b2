#pragma once
#include <bitset>
#include <string>
#include <string_view>

// The editing engine of the input line: the text, the cursor and the key
// table, without drawing. Columns count from 0 here (column 1 of the dialog).

namespace tavo {

using CharSet = std::bitset<256>;

CharSet char_set(std::string_view characters);
// The characters of DOS file names: ! # $ % & ' ( ) - the digits @ A-Z ^ _ ` { } ~ Ä Ö Ü ß.
const CharSet& file_name_chars();

enum class LineKeyResult { kContinue, kAccept, kAbort };

struct LineEditor {
  int max = 0;
  CharSet allowed;
  std::string text;
  std::string initial;
  std::string undo;
  int cursor = 0;
  bool insert_mode = true;
  // The initial text is selected: the first typed character replaces it,
  // any other key keeps it and ends the selection.
  bool selected = false;
};

// Cuts the initial text to max characters; the cursor starts after its end
// (at most at column max, the last place a character can stand).
LineEditor start_line_editor(int max, const CharSet& allowed, std::string_view initial, bool selected = false);

// One key code as the waits return it (Enter -1, character -c, extended
// -(1000 + scan)); a mouse press counts as Enter.
LineKeyResult line_editor_key(LineEditor& editor, int key_code);

}  // namespace tavo
