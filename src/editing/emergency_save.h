#pragma once
// The rescue of the program when it ends otherwise than by its exit path.
#include <string>
#include <vector>

#include "platform/error_code.h"

namespace tavo {

struct EditorApp;

inline constexpr const char* kRescueFileName = "TAVOTEMP.$$$";
// The rescue file's name and the free names after it: TAVOTEMP.$$$, then
// TAVOTEMP.$01 ... TAVOTEMP.$99.
inline constexpr int kRescueNameCount = 100;
std::string rescue_file_name(int n);

// Where the rescue file is tried first, in order: the start directory, the
// folder of the program's file (once it has one); DOS directories with
// their backslash, each once. Then comes the user's state folder of the
// host, made only when the rescue gets that far. A folder that other users
// can write into is passed over.
std::vector<std::string> rescue_directories(const EditorApp& app);

// Whether anything would be lost: the program is changed, or the open text
// editor holds a changed text of it (which is then stored into the program,
// as if the editor had been left with saving).
bool rescue_needed(EditorApp& app);

// Writes the whole program without a question into a new file of the first
// rescue directory that is private and takes it: TAVOTEMP.$$$, or the next
// free name when a rescue file is there already (never replacing one, never
// following a link). A file that could not be written completely is removed
// and the next place tried. 0 and the host path written, or the error of the
// first place tried.
[[nodiscard]] ErrorCode write_rescue_file(EditorApp& app, std::string* written_host_path = nullptr);

// The box text (CP437) that tells where the rescue went (the host path,
// broken into lines of at most `path_width` characters), or that it failed.
std::string rescue_message(ErrorCode error, const std::string& written_host_path, std::size_t path_width = 32);

// Installs the rescue for crashes (the fatal-error handler: saved first, then
// the red bars with the error icon and the box, then the fatal error) and for
// termination signals (saved, nothing shown, the process ends with
// 128 + signal). Both tell the outcome on stderr as well; with nothing
// unsaved no file is written and stderr says so.
void install_emergency_save(EditorApp& app);
// Back to the handlers without rescue (the exit path).
void remove_emergency_save(EditorApp& app);

// At the start: rescue files in the start directory are told in a box that
// offers to load the first one as the program, under the new name
// GERETTET.SMD so that saving never writes over the rescue file.
void offer_rescue_files(EditorApp& app);

}  // namespace tavo
