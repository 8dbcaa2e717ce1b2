#pragma once
// The environment as DOS programs see it, the program's own path, and running
// a program (the DOS Exec) such as the command processor named by COMSPEC.
#include <string>
#include <string_view>

#include "platform/error_code.h"

namespace tavo {

// The value of an environment variable as CP437 text; empty when unset.
std::string dos_getenv(std::string_view name);

// Turbo Pascal's FSearch: the name in the current directory, then in each
// directory of the ";"-separated list; the full path found, or empty.
std::string dos_search_path(std::string_view name, std::string_view directory_list);

// The program's own path as a DOS path ("C:\TAVO\TAVO"), from the host's
// record of the running executable; empty when it has no DOS path.
std::string program_path();
// Its directory part with the backslash ("C:\TAVO\"); empty as above.
std::string program_directory();

// Where the programs find their data, as a host directory with "/": the
// program's own directory (the build tree), or in an installed tree (P/bin)
// whose own directory holds no ERROR.MSG, P/share/tavo when that holds one.
std::string program_data_host_dir();
// The same as a DOS path with the backslash: the program directory as the
// editor and tavo-cli use it; program_directory() when it has no DOS path.
std::string program_data_directory();
// True when the data folder is an installed tree's P/share/tavo rather than
// the program's own directory.
bool program_data_installed();

// The host folders of an installed tree's settings, each ending in "/":
// the user's ($XDG_CONFIG_HOME/tavo/, an absolute XDG_CONFIG_HOME only, else
// $HOME/.config/tavo/; empty without either) and the system's (/etc/tavo/ for
// the prefix /usr, R/etc/tavo/ for a prefix R/usr, else P/etc/tavo/).
std::string user_config_host_dir();
std::string system_config_host_dir();
// Creates a host folder and the folders above it; false when that fails.
bool make_host_directories(const std::string& host_dir);

// Runs the program at the DOS path with the command tail (DOS Exec,
// function 4Bh) and waits for it. The child starts in the current DOS
// directory and learns it through TAVO_DOS_CWD; the tail reaches it as one
// argument (UTF-8). `exit_code` is its errorlevel (255 after a signal).
// Errors: 2 program not found, 3 path not found, 5 not executable,
// 8 no process could be made.
[[nodiscard]] ErrorCode dos_exec(std::string_view program, std::string_view tail, int& exit_code);

// "COMSPEC /C line": 2 when COMSPEC is empty, else as dos_exec.
[[nodiscard]] ErrorCode run_through_comspec(std::string_view line, int& exit_code);

}  // namespace tavo
