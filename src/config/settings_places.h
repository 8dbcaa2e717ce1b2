#pragma once
// Where TAVO.INI and the settings files are read and saved.
//
// The build tree (data beside the programs) keeps them in the start
// directory; TAVO.INI is also found in the program directory. An installed
// tree looks for each file in the start directory, the user's folder
// ($XDG_CONFIG_HOME/tavo/), the system folder (/etc/tavo/) and the data
// folder, in this order, and saves it where it was read when that is the
// user's own (the start directory or the user's folder) and takes the write,
// else into the user's folder.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "config/directories.h"
#include "platform/error_code.h"

namespace tavo {

// Fills dirs.places once start_dir and program_dir are known.
void find_settings_places(Directories& dirs);

// The directories searched for the file `name`, in order.
std::vector<std::string> settings_search_dirs(const Directories& dirs, std::string_view name);

// The directory to read `name` from: where it was last read or saved while
// it is still there, else the first searched one that holds it. Without
// one: start_dir in the build tree, "" in an installed tree. Remembered.
std::string settings_read_dir(Directories& dirs, const std::string& name);

// Writes `name` through `write` (which creates the file in the DOS directory
// it is given) into the directory the rule above picks, and remembers it.
// `subject` gets the host path of the last file tried, as CP437 text for a
// message. The result is that write's error code (0 on success).
[[nodiscard]] ErrorCode save_settings_file(Directories& dirs, const std::string& name,
                             const std::function<ErrorCode(const std::string& dir)>& write, std::string& subject);

// The host path behind a DOS path as CP437 text for a message; the DOS path
// itself when it has none.
std::string host_path_for_message(std::string_view dos_path);

}  // namespace tavo
