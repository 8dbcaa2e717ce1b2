#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "cli/command.h"
#include "files/source_import/source_language.h"
#include "platform/heap_budget.h"

namespace tavo::cli {

namespace {

std::vector<Command>& command_table() {
  static std::vector<Command> table;
  return table;
}

const Command* command_named(std::string_view name) {
  for (const Command& c : command_table()) {
    if (name == c.name) return &c;
  }
  return nullptr;
}

void print_usage(std::FILE* to) {
  std::fputs(
      "usage: tavo-cli [--ini FILE] [--heap BYTES] COMMAND ARGS\n"
      "       tavo-cli help [COMMAND] | --help | --version\n"
      "\n"
      "commands:\n",
      to);
  for (const Command& c : command_table()) {
    std::fprintf(to, "  %s %s\n", c.name, c.usage);
    if (c.summary[0] != '\0') std::fprintf(to, "      %s\n", c.summary);
  }
  std::fputs(
      "\n"
      "File names are host paths, used as given. \"-\" as the structogram file reads\n"
      "standard input, \"-\" as an output file writes standard output. Every program\n"
      "input may be an SMD file, NSD diagrams (.nsd) or a Python, C or Java source\n"
      "(.py, .c, .java), which is imported.\n"
      "--ini FILE    TAVO.INI to use (the start directory stays the current one)\n"
      "--heap BYTES  the memory budget of the program\n"
      "--language L  python, c or java: the language of a source input whose\n"
      "              extension (.py, .c, .java) says nothing; also after COMMAND\n"
      "--verbose     show the questions the run answers itself\n"
      "Exit status: 0 success, 1 an error was reported, 2 a usage error.\n",
      to);
}

void print_command_usage(const Command& c) {
  std::printf("usage: tavo-cli %s %s\n", c.name, c.usage);
  if (c.summary[0] != '\0') std::printf("  %s\n", c.summary);
}

// tavo-cli help [COMMAND]
int run_help(const std::vector<std::string>& args) {
  if (args.empty()) {
    print_usage(stdout);
    return kExitOk;
  }
  const Command* c = args.size() == 1 ? command_named(args[0]) : nullptr;
  if (c == nullptr) {
    std::fprintf(stderr, "tavo-cli help: unknown command %s\n", args[0].c_str());
    return kExitUsage;
  }
  print_command_usage(*c);
  return kExitOk;
}

}  // namespace

Registration::Registration(const char* name, const char* usage, CommandFunction run, const char* summary) {
  command_table().push_back(Command{name, usage, run, summary});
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
    } else if (a == "--verbose") {
      inv.verbose = true;
    } else if (a == "--language" && i + 1 < argc) {
      inv.source_language = argv[++i];
    } else if (a == "--help") {
      print_usage(stdout);
      return kExitOk;
    } else if (a == "--version") {
      std::printf("tavo-cli %s\n", TAVO_VERSION);
      return kExitOk;
    } else if (a.starts_with("--")) {
      std::fprintf(stderr, "tavo-cli: unknown option %s\n", argv[i]);
      return kExitUsage;
    } else {
      break;
    }
  }
  if (i >= argc) {
    print_usage(stderr);
    return kExitUsage;
  }
  if (inv.heap_bytes >= 0) heap_budget().reset(static_cast<std::size_t>(inv.heap_bytes));
  const std::string_view name = argv[i++];
  // --language may follow the command as well; it names the language of
  // every source input whose extension says nothing.
  for (; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--language" && i + 1 < argc) {
      inv.source_language = argv[++i];
    } else {
      inv.args.emplace_back(argv[i]);
    }
  }
  if (!inv.source_language.empty() && !source_language_named(inv.source_language)) {
    std::fprintf(stderr, "tavo-cli: --language is python, c or java, not %s\n", inv.source_language.c_str());
    return kExitUsage;
  }
  if (name == "help") return run_help(inv.args);
  const Command* c = command_named(name);
  if (c == nullptr) {
    std::fprintf(stderr, "tavo-cli: unknown command %s\n", argv[i - 1]);
    print_usage(stderr);
    return kExitUsage;
  }
  for (const std::string& a : inv.args) {
    if (a == "--help") {
      print_command_usage(*c);
      return kExitOk;
    }
  }
  return c->run(inv);
}

}  // namespace tavo::cli

int main(int argc, char** argv) { return tavo::cli::run_cli(argc, argv); }
