#pragma once
// The block markers and the commands on the block.
#include <string>
#include <vector>

#include "texteditor/editor_host.h"
#include "texteditor/editor_session.h"

namespace tavo {

// Both markers set and the begin before the end.
bool block_valid(const EditorSession& s);
// The cursor lies within the block (from the begin, before the end).
bool cursor_in_block(const EditorSession& s);

// The block's text as stored lines (a one-line block padded with blanks).
std::vector<std::string> block_text(EditorSession& s);

// Runs the command of the key after ^K (letter in either case or its control code).
void block_command(EditorSession& s, EditorHost& host, int key);
// ^Q B and ^Q K.
void go_to_marker(EditorSession& s, const BlockMarker& marker);

}  // namespace tavo
