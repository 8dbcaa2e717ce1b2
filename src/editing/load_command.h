#pragma once
#include <string>

#include "platform/error_code.h"

namespace tavo {

struct EditorApp;

// Field 14: "Neu" (in place of the whole program, offering to save first)
// or "Dazu" (in addition), each from a chosen file.
void load_command(EditorApp& app);

// The "Neu" way without questions, also for the files of the command line:
// the call stack back at its first level, the file read as new; on success
// the changed mark is cleared and the file becomes the current file.
[[nodiscard]] ErrorCode load_program_as_new(EditorApp& app, const std::string& path);

// The file the program was read from or saved to becomes the current file:
// the structogram selector starts in its directory with its name, so that
// saving goes back to where the file came from. Its stamp is kept, so that
// a save can tell whether another program has changed it since.
void remember_program_file(EditorApp& app, const std::string& path);

// After a write to `path`: when it is the program's file, what is there now
// is the version the editor knows.
void note_file_written(EditorApp& app, const std::string& path);

// Before a save replaces `path`: when it is the program's file and another
// program has changed it since it was loaded or last saved, the question
// whether to overwrite it all the same. True to go on writing.
bool confirm_replacing_program_file(EditorApp& app, const std::string& path);

// After the list changed: the active structogram's name, and a full redraw.
void follow_active_structogram(EditorApp& app);

}  // namespace tavo
