#pragma once
#include <string>
#include <vector>

namespace tavo::cli {

// Exit statuses of tavo-cli.
inline constexpr int kExitOk = 0;
inline constexpr int kExitError = 1;
inline constexpr int kExitUsage = 2;

// What every command gets: the global options and its own arguments.
struct Invocation {
  std::string ini_file;          // --ini FILE, empty when not given
  long long heap_bytes = -1;     // --heap BYTES, -1 when not given
  bool verbose = false;          // --verbose: the questions a run answers itself are shown
  std::string source_language;   // --language python|c|java, empty when not given
  std::vector<std::string> args;  // the command's arguments, command name excluded
};

using CommandFunction = int (*)(const Invocation&);

// A command as the list of commands and the help know it; made from the
// command's option table (option_table.h).
struct Command {
  std::string name;
  std::string usage;    // "usage: tavo-cli NAME ..."
  std::string summary;  // a line of what it does
  std::string help;     // the usage, the summary and the options, for `help NAME`
  CommandFunction run;
};

// A command registers itself from its own file:
//   const Registration registration{command_of(kLine, run_dump)};
struct Registration {
  explicit Registration(Command command);
};

const std::vector<Command>& registered_commands();

}  // namespace tavo::cli
