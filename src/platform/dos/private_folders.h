#pragma once
// Folders where the program may leave a file that is the user's alone (the
// rescue file): none that another user can write into, and the user's own
// state folder of the host.
#include <string>
#include <string_view>

#include "platform/error_code.h"

namespace tavo {

// Whether the DOS directory is a folder that no other user can write into:
// a directory (links followed) without the write bit for its group or for
// others, so neither /tmp nor a shared folder.
bool dos_directory_is_private(std::string_view dos_dir);

// The user's state folder for the program, $XDG_STATE_HOME/tavo (an
// absolute XDG_STATE_HOME only; else ~/.local/state/tavo), made with the
// folders missing on the way, each readable and writable by the user alone
// (0700). Its DOS path with a backslash; 3 when there is no home, the folder
// cannot be made or is not private, or its path does not fit DOS.
[[nodiscard]] ErrorCode user_state_directory(std::string& dos_dir);

}  // namespace tavo
