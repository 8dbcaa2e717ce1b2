#pragma once
// The rescue of the program when it ends otherwise than by its exit path.
#include <string>
#include <vector>

#include "platform/error_code.h"

namespace tavo {

struct EditorApp;

inline constexpr const char* kRescueFileName = "TAVOTEMP.$$$";

// Where the rescue file is tried, in order: the start directory, the
// structogram directory, the host's temporary directory (TMPDIR or /tmp);
// DOS directories with their backslash, each once.
std::vector<std::string> rescue_directories(const EditorApp& app);

// Writes the whole program without a question as TAVOTEMP.$$$ into the
// first of the rescue directories that takes it; an existing rescue file
// becomes TAVOTEMP.BAK once the new one is complete, and a write that fails
// leaves it as it was. 0 and the full DOS path written, or the error of the
// first place tried (the start directory's).
[[nodiscard]] ErrorCode write_rescue_file(EditorApp& app, std::string* written_path = nullptr);

// The box text (CP437) that tells where the rescue went, or that it failed;
// the path broken into lines of at most `path_width` characters.
std::string rescue_message(ErrorCode error, const std::string& written_path, std::size_t path_width = 32);

// Installs the rescue for crashes (the fatal-error handler: saved first, then
// the red bars with the error icon and the box, then the fatal error) and for
// termination signals (saved, nothing shown, the process ends with
// 128 + signal). Both tell the outcome on stderr as well.
void install_emergency_save(EditorApp& app);
// Back to the handlers without rescue (the exit path).
void remove_emergency_save(EditorApp& app);

}  // namespace tavo
