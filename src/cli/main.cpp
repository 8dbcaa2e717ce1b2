/*
 * Keeps the table of commands and hands the command line to one of them. Registration objects fill
 * the table during static initialisation, before main starts. run_cli then installs the
 * out-of-memory handler, calls run and lets a failed close of standard output spoil an otherwise
 * good exit status. run reads the options in front of the command's name, applies the heap budget,
 * gathers the remaining words into the Invocation and calls the command's function with it. Apart
 * from --language those words are passed on unread, and the command splits them with its own
 * option table.
 */
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <string_view>
#include <system_error>

#include "cli/cli_dialogs.h"
#include "cli/command.h"
#include "cli/option_table.h"
#include "cli/standard_output.h"
#include "files/source_import/source_language.h"
#include "platform/cp437.h"
#include "platform/dos/dos_environment.h"
#include "platform/dos/dos_file.h"
#include "platform/dos/host_standard_streams.h"
#include "platform/heap_budget.h"
#include "ui/dialogs.h"
#include "ui/errors/fatal_error.h"

namespace tavo::cli {

using namespace tavo::literals;

namespace {

// The table is a local static so that it is built on the first call. Registration objects in
// different source files are initialised in no fixed order, and a plain global vector might not
// exist yet when the first of them adds its command.
std::vector<Command>& command_table() {
  static std::vector<Command> table;
  return table;
}

// The pointer aims into the vector, so it holds only as long as no further command is registered.
// If two commands share a name, the one registered first is found; an unknown name gives nullptr.
const Command* command_named(std::string_view name) {
  for (const Command& c : command_table()) {
    if (name == c.name) return &c;
  }
  return nullptr;
}

// The options in front of the command.
struct GlobalOptions {
  Invocation invocation;
  bool help = false;
  bool version = false;
};

// --language, which may also follow the command.
const Option<GlobalOptions> kLanguageOption{
    "--language", "L", "python, c or java: the language of a source input whose extension says nothing",
    [](GlobalOptions& o, const std::string& v) {
      // The value is stored before it is checked, which does not matter because a non-empty return
      // ends the run with a usage error.
      o.invocation.source_language = v;
      return source_language_named(v) ? std::string() : "--language is python, c or java, not " + v;
    }};

// Only the option rows are used, by the loop in run; name, files and summary stay empty because
// the words are not split by split_arguments here. kLanguageOption is copied into the rows and so
// has to be defined above.
const CommandLine<GlobalOptions> kGlobalLine{
    "",
    {},
    "",
    {
        {"--ini", "FILE", "TAVO.INI to use (the start directory stays the current one)",
         [](GlobalOptions& o, const std::string& v) {
           o.invocation.ini_file = v;
           return std::string();
         }},
        {"--heap", "BYTES", "the memory budget of the program",
         [](GlobalOptions& o, const std::string& v) {
           char* end = nullptr;
           o.invocation.heap_bytes = std::strtoll(v.c_str(), &end, 10);
           // end points at the first character strtoll could not use, so "64k" is refused because
           // of the k. An empty value and a negative number are refused too, while "0" is
           // accepted.
           return v.empty() || *end != '\0' || o.invocation.heap_bytes < 0 ? "bad --heap value " + v : std::string();
         }},
        kLanguageOption,
        {"--verbose", nullptr, "shows the questions the run answers itself",
         [](GlobalOptions& o, const std::string&) {
           o.invocation.verbose = true;
           return std::string();
         }},
        {"--version", nullptr, "", [](GlobalOptions& o, const std::string&) {
           o.version = true;
           return std::string();
         }},
    }};

std::string usage_text() {
  std::string text =
      "usage: tavo-cli [--ini FILE] [--heap BYTES] COMMAND ARGS\n"
      "       tavo-cli help [COMMAND] | --help | --version\n"
      "\n"
      "commands:\n";
  for (const Command& c : command_table()) {
    // Cuts the 16 characters "usage: tavo-cli " that usage_line puts in front, so that "usage:
    // tavo-cli font FILE.CHR" is listed as "font FILE.CHR". A registered usage shorter than this
    // prefix would make substr throw.
    text += "  " + c.usage.substr(std::string_view("usage: tavo-cli ").size()) + "\n";
    if (!c.summary.empty()) text += "      " + c.summary + "\n";
  }
  text +=
      "\n"
      "File names are host paths, used as given. \"-\" as the structogram file reads\n"
      "standard input, \"-\" as an output file writes standard output; \"--\" ends the\n"
      "options, \"--opt=value\" is \"--opt value\", -h is --help, -V is --version.\n"
      "Every program input may be an SMD file, NSD diagrams (.nsd) or a Python, C or\n"
      "Java source (.py, .c, .java), which is imported.\n"
      "--ini FILE    TAVO.INI to use (the start directory stays the current one)\n"
      "--heap BYTES  the memory budget of the program\n"
      "--language L  python, c or java: the language of a source input whose\n"
      "              extension (.py, .c, .java) says nothing; also after COMMAND\n"
      "--verbose     shows the questions the run answers itself\n"
      "Exit status: 0 success, 1 an error was reported, 2 a usage error.\n";
  return text;
}

int global_usage_error(const std::string& what) {
  const std::string usage = usage_text();
  // The first blank line ends the two usage lines, so an error shows only these and not the whole
  // list of commands.
  const std::size_t synopsis = usage.find("\n\n");
  std::fprintf(stderr, "tavo-cli: %s\n%s\n", what.c_str(), usage.substr(0, synopsis).c_str());
  return kExitUsage;
}

// tavo-cli help [COMMAND]
int run_help(const std::vector<std::string>& args) {
  if (args.empty()) return write_standard_output(usage_text()) ? kExitOk : kExitError;
  if (args.size() > 1) return global_usage_error("help: one command expected, " + args[1] + " is a second one");
  if (args[0] == "help") {
    return write_standard_output("usage: tavo-cli help [COMMAND]\n  the commands, or what COMMAND takes\n") ? kExitOk
                                                                                                        : kExitError;
  }
  const Command* c = command_named(args[0]);
  if (c == nullptr) return global_usage_error("help: unknown command " + args[0]);
  return write_standard_output(c->help) ? kExitOk : kExitError;
}

// Works in order through the global options, the settings file check, the heap budget, the
// command's arguments and the call of the command. The index i runs on through all of it, and an
// error on the way returns its exit status at once.
int run(int argc, char** argv) {
  // The options up to the command's name, split by the same rules as a
  // command's own.
  std::vector<std::string> words(argv + 1, argv + argc);
  GlobalOptions global;
  std::size_t i = 0;
  for (; i < words.size(); ++i) {
    const std::string& w = words[i];
    // The word after "--" is taken as the command's name even if it starts with a dash.
    if (w == "--") {
      ++i;
      break;
    }
    if (w == "-h" || w == "--help") global.help = true;
    else if (w == "-V") global.version = true;
    else if (!w.starts_with("-") || w == "-") break;
    else {
      // An option of the table, with its value joined by "=" or following.
      const std::size_t equals = w.find('=');
      // Without "=" equals is npos and substr yields the whole word. "--heap=5000" gives the
      // option "--heap" and, below, the value "5000".
      const std::string option = w.substr(0, equals);
      const Option<GlobalOptions>* row = nullptr;
      for (const Option<GlobalOptions>& o : kGlobalLine.options) {
        if (option == o.name) row = &o;
      }
      if (row == nullptr) return global_usage_error("unknown option " + option);
      std::string value;
      if (row->value == nullptr && equals != std::string::npos) return global_usage_error(option + " takes no value");
      if (row->value != nullptr) {
        if (equals != std::string::npos) {
          value = w.substr(equals + 1);
        } else if (i + 1 < words.size()) {
          // The next word is the value whatever it looks like, even with a leading dash; advancing
          // i keeps the loop from reading it again as an option.
          value = words[++i];
        } else {
          return global_usage_error(option + " needs a value " + row->value);
        }
      }
      if (const std::string bad = row->take(global, value); !bad.empty()) return global_usage_error(bad);
    }
    // Tested after each word, so --help or --version answers at once and the words behind it are
    // not looked at. A bad option in front of it has already ended the run.
    if (global.help) return write_standard_output(usage_text()) ? kExitOk : kExitError;
    if (global.version) return write_standard_output(std::string("tavo-cli ") + TAVO_VERSION + "\n") ? kExitOk : kExitError;
  }
  // No command was named: the same text as for --help, but on stderr and with the usage status
  // instead of success.
  if (i >= words.size()) {
    std::fputs(usage_text().c_str(), stderr);
    return kExitUsage;
  }
  Invocation& inv = global.invocation;
  if (!inv.ini_file.empty()) {
    // A settings file the user names must be there.
    std::error_code error;
    // With the error_code argument a failed lookup does not throw; it yields false and is told
    // like a file that is not there.
    if (!std::filesystem::exists(inv.ini_file, error)) {
      write_message(inv.ini_file, "|Ein File unter dem Namen|»"_cp437 +
                                      utf8_to_cp437(std::filesystem::path(inv.ini_file).filename().string()) +
                                      "«|existiert nicht!"_cp437);
      return kExitError;
    }
    if (std::filesystem::is_directory(inv.ini_file, error)) {
      write_message(inv.ini_file, "|»"_cp437 + utf8_to_cp437(std::filesystem::path(inv.ini_file).filename().string()) +
                                      "«|ist ein Verzeichnis und kein File!"_cp437);
      return kExitError;
    }
  }
  // --heap accepts only zero or more, so a negative number here can only be the value Invocation
  // starts with, and the budget is then left as it is.
  if (inv.heap_bytes >= 0) heap_budget().reset(static_cast<std::size_t>(inv.heap_bytes));
  const std::string& name = words[i++];
  // --language may follow the command as well (up to "--"); it names the
  // language of every source input whose extension says nothing.
  bool options_ended = false;
  for (; i < words.size(); ++i) {
    const std::string& w = words[i];
    // The flag is set before the test below, and the "--" itself is still pushed into the
    // arguments, so that split_arguments ends the command's options at the same place. A
    // "--language" behind it reaches the command as a file name.
    options_ended = options_ended || w == "--";
    if (!options_ended && (w == "--language" || w.starts_with("--language="))) {
      std::string value;
      if (w != "--language") {
        value = w.substr(std::string_view("--language=").size());
      } else if (i + 1 < words.size()) {
        value = words[++i];
      } else {
        return global_usage_error("--language needs a value L");
      }
      if (const std::string bad = kLanguageOption.take(global, value); !bad.empty()) return global_usage_error(bad);
    } else {
      inv.args.push_back(w);
    }
  }
  // Compared before the table is searched, so a registered command named "help" would not be
  // reached.
  if (name == "help") return run_help(inv.args);
  const Command* c = command_named(name);
  if (c == nullptr) return global_usage_error("unknown command " + name);
  return c->run(inv);
}

// An allocation the machine refuses ends the run with the out-of-memory
// error instead of an abort; unfinished output files are discarded.
void on_out_of_memory() {
  // Reporting may need memory itself and bring the handler back in. The second entry then skips
  // the report and goes straight on to the exit instead of recursing.
  static bool reporting = false;
  if (!reporting) {
    reporting = true;
    report_error(static_cast<ErrorCode>(kFatalHeapOverflow));
  }
  dos_discard_unfinished_files();
  // _Exit runs no destructors or exit handlers and need not flush streams, so the discarding and
  // the flush have to be done by hand before it.
  std::fflush(stdout);
  std::_Exit(kExitError);
}

}  // namespace

Registration::Registration(Command command) { command_table().push_back(std::move(command)); }

const std::vector<Command>& registered_commands() { return command_table(); }

int run_cli(int argc, char** argv) {
  // Installed first so that the allocations of everything below, the splitting of the words
  // included, end in the handler.
  std::set_new_handler(on_out_of_memory);
  keep_closed_standard_streams_closed();
  set_error_message_dir(program_data_host_dir());  // ERROR.MSG, also for the help's own failures
  int status = run(argc, argv);
  // close_standard_output stands first in the condition so that it is called whatever the status
  // is. A failure turns 0 into 1, while a status of 1 or 2 stays.
  if (!close_standard_output() && status == kExitOk) status = kExitError;
  return status;
}

}  // namespace tavo::cli

int main(int argc, char** argv) { return tavo::cli::run_cli(argc, argv); }
