#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "cli/command.h"
#include "platform/heap_budget.h"

namespace tavo::cli {

namespace {

std::vector<Command>& command_table() {
  static std::vector<Command> table;
  return table;
}

void print_usage() {
  std::fputs("usage: tavo-cli [--ini FILE] [--heap BYTES] COMMAND ARGS\n", stderr);
  for (const Command& c : command_table()) std::fprintf(stderr, "  %s %s\n", c.name, c.usage);
}

}  // namespace

Registration::Registration(const char* name, const char* usage, CommandFunction run) {
  command_table().push_back(Command{name, usage, run});
}

const std::vector<Command>& registered_commands() { return command_table(); }

int run_cli(int argc, char** argv) {
  Invocation inv;
  int i = 1;
  for (; i < argc; ++i) {
    std::string_view a = argv[i];
    if (a == "--ini" && i + 1 < argc) {
      inv.ini_file = argv[++i];
    } else if (a == "--heap" && i + 1 < argc) {
      char* end = nullptr;
      inv.heap_bytes = std::strtoll(argv[++i], &end, 10);
      if (*end != '\0' || inv.heap_bytes < 0) {
        std::fprintf(stderr, "tavo-cli: bad --heap value %s\n", argv[i]);
        return kExitUsage;
      }
    } else if (a.starts_with("--")) {
      std::fprintf(stderr, "tavo-cli: unknown option %s\n", argv[i]);
      return kExitUsage;
    } else {
      break;
    }
  }
  if (i >= argc) {
    print_usage();
    return kExitUsage;
  }
  if (inv.heap_bytes >= 0) heap_budget().reset(static_cast<std::size_t>(inv.heap_bytes));
  std::string_view name = argv[i++];
  for (const Command& c : command_table()) {
    if (name == c.name) {
      inv.args.assign(argv + i, argv + argc);
      return c.run(inv);
    }
  }
  std::fprintf(stderr, "tavo-cli: unknown command %s\n", argv[i - 1]);
  print_usage();
  return kExitUsage;
}

}  // namespace tavo::cli

int main(int argc, char** argv) { return tavo::cli::run_cli(argc, argv); }
