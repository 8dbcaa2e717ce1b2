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

// A command registers itself from its own file, with its arguments and a
// line of what it does for the help:
//   static const Registration reg{"dump", "FILE.SMD [--layout] ...", run_dump, "the program as JSON"};
struct Registration {
  Registration(const char* name, const char* usage, CommandFunction run, const char* summary = "");
};

struct Command {
  const char* name;
  const char* usage;
  CommandFunction run;
  const char* summary;
};

const std::vector<Command>& registered_commands();

}  // namespace tavo::cli
