#pragma once
// Saving, the end of the program, the program name and clicks in the work area.
#include <string>

#include "platform/error_code.h"

namespace tavo {

struct EditorApp;

// The file selector in saving mode for structogram files, shown again from
// the program directory while it reports a DOS error of 1 to 4. True with
// the chosen path; false when cancelled or failed.
bool choose_structogram_file(EditorApp& app, const std::string& title, bool saving, std::string& path);

// Which structograms a save into an NSD name writes.
enum class NsdChoice { kAll, kActive, kSelected };
// The NSD export into `path` (a name ending in .nsd): one diagram for one
// structogram; several go into files of their own beside each other in that
// folder, named after them as tavo-cli's `convert ... DIR --all` names
// them, after a question. A `program_save` of all (the save command, the
// end) clears the changed mark once every file is written, and a single
// file becomes the program's file. True when written.
bool save_as_nsd(EditorApp& app, const std::string& path, NsdChoice choice, bool program_save);

// Field 15: all structograms or only the active one, into a chosen file.
void save_program(EditorApp& app);
// Field 18 and Alt+X: ends the main loop, offering to save unsaved changes.
void program_end(EditorApp& app);
// All structograms into `path` with the busy cursor, after asking when
// another program has changed the program's file since; true when written.
// A name ending in .nsd (any case) gets the program as NSD (save_as_nsd).
bool save_all_to(EditorApp& app, const std::string& path);
// A left click on the name strip.
void edit_program_name(EditorApp& app);
// A click on the work area: the mouse-button picture, or the object under the cursor.
void work_area_click(EditorApp& app, int kind);

}  // namespace tavo
