#pragma once
// Find, replace and their repetition.
#include <string>

#include "platform/input/bios_keys.h"
#include "texteditor/editor_host.h"
#include "texteditor/editor_session.h"

namespace tavo {

// Finds the next occurrence of the search string from the cursor by the
// options (positions in the stored form of the lines). Found: the cursor is
// on its first character and its line is current.
bool search_text(EditorSession& s);

void find_command(EditorSession& s, EditorHost& host);     // ^Q F
void replace_command(EditorSession& s, EditorHost& host);  // ^Q A
void repeat_command(EditorSession& s, EditorHost& host);   // ^L

// One key of a prompt's input: printable characters are appended, ^H drops
// the last, ^G the first, ^P makes the next key literal, extended keys do
// nothing. True when the input ends (Enter, Esc, or more than 32 characters);
// Esc empties the value.
bool prompt_key(std::string& value, BiosKey key, bool& literal);

}  // namespace tavo
