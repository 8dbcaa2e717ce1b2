#pragma once
// The installation: colour test, checks of XCOPY and COMSPEC, target
// directory, copying, unpacking, the program version, TAVO.INI and READ.ME.
#include <string>
#include <string_view>
#include <vector>

#include "installer_host.h"
#include "installer_ui.h"

namespace tavo::installer {

inline constexpr long long kRequiredSpace = 1500000;
inline constexpr std::size_t kTargetMaxLength = 64;
inline constexpr std::size_t kTargetLineWidth = 32;

// Exit codes besides 0 and the DOS errors of a copy or unpack step.
inline constexpr int kExitNoXcopy = 1;
inline constexpr int kExitNoComspec = 2;
inline constexpr int kExitTargetUnreachable = 3;
inline constexpr int kExitIniNotWritten = 4;
// The run stopped from outside: the input ended (as `timeout` reports a run
// that could not finish) or Ctrl+C (128 + SIGINT, as a shell reports it).
inline constexpr int kExitInputEnded = 124;
inline constexpr int kExitInterrupted = 130;

// The longest path below the target that the installation makes: a
// directory and an 8.3 name ("BEISPIEL\BEISPIEL.SMD"), what the archives
// hold, unless the disks hold a longer one.
inline constexpr std::size_t kLongestMemberPath = 21;

struct InstallState {
  std::string source_dir;
  std::string target_dir;
  std::string target_line_1;
  std::string target_line_2;
  std::string command_processor;
  bool overwrite_newer = false;
  bool change_optimisation_only = false;
  bool mono = false;
};

// "?", "\?", "/?" or "-?".
bool is_usage_request(std::string_view parameter);

// The seven lines of the first TAVO.INI for a target directory with its backslash.
std::vector<std::string> ini_lines(std::string_view target_dir);

// A path as one word of a command line: quoted when it holds a character the
// command processor would split at or redirect with.
std::string command_word(std::string_view path);

// "/C XCOPY source*.* target /E /V /S >NUL"; empty when a path holds a quote.
std::string xcopy_command(std::string_view source_dir, std::string_view target_dir);

// The typed target cut into the two lines of the confirmation question.
void split_target_lines(std::string_view typed, std::string& line_1, std::string& line_2);

// The DOS error box; gives the code back as the exit code.
int installer_dos_error(Ui& ui, int position, int code);

// The whole run after the parameters were looked at; the exit code. The
// screen holds what the user is to see at the end.
int run_installer(Ui& ui, InstallerHost& host, const std::vector<std::string>& parameters, bool colour_adapter,
                  InstallState& state);

}  // namespace tavo::installer
