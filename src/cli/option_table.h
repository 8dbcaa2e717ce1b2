#pragma once
// A command's command line as one table: its files and its options, from
// which come the parsing, the usage text and `help COMMAND`.
//
//   const CommandLine<DumpOptions> kLine{
//       "dump", {"FILE.SMD"}, "the program read as new, as JSON",
//       {{"--layout", nullptr, "with the layout's sizes and areas",
//         [](DumpOptions& o, const std::string&) { o.layout = true; return std::string(); }}}};
//
// Options are "--name", "--name VALUE" or "--name=VALUE", in any order
// between the files; "--" ends them; "-" is a file (standard input or
// output) and so is "-5"; "-h" and "--help" ask for the help.
#include <optional>
#include <string>
#include <vector>

#include "cli/command.h"

namespace tavo::cli {

// What the table holds of one option, apart from where its value goes.
struct OptionText {
  const char* name;   // "--scale"
  const char* value;  // "S" in the usage; nullptr: a flag
  const char* help;   // its line in `help COMMAND`
  // Its part of the usage; nullptr: "[NAME VALUE]"; "": shown in the part of
  // the row before it ("[--spaces|--tabs]").
  const char* usage;
};

// What the table holds of the command apart from its options.
struct CommandText {
  const char* name;
  std::vector<const char*> files;  // "IN.SMD", ...; a last "IN..." takes any number
  const char* summary;
  const char* files_after;  // one more, shown after the options in the usage ("TEXT"); "" for none
  const char* usage;        // the usage when files and options do not tell it (several forms); nullptr
};

template <typename Options>
struct Option {
  const char* name;
  const char* value;
  const char* help;
  // Takes the value (empty for a flag) into the options; an error text
  // when it is not one ("bad scale 0").
  std::string (*take)(Options& options, const std::string& value);
  const char* usage = nullptr;
};

template <typename Options>
struct CommandLine {
  const char* name;
  std::vector<const char*> files;
  const char* summary;
  std::vector<Option<Options>> options;
  const char* files_after = "";
  const char* usage = nullptr;

  CommandText text() const { return {name, files, summary, files_after, usage}; }
  std::vector<OptionText> option_texts() const {
    std::vector<OptionText> texts;
    for (const Option<Options>& o : options) texts.push_back({o.name, o.value, o.help, o.usage});
    return texts;
  }
};

// The arguments after the command's name, split by the option table.
struct SplitArguments {
  int status = -1;                 // -1: go on; else the exit status (help shown, usage error told)
  std::vector<std::string> files;  // in their order
  // Each option given, in order: its row and its value.
  std::vector<std::pair<std::size_t, std::string>> options;
};
SplitArguments split_arguments(const CommandText& command, const std::vector<OptionText>& options,
                               const std::vector<std::string>& args);

// "usage: tavo-cli NAME FILES [OPTIONS]".
std::string usage_line(const CommandText& command, const std::vector<OptionText>& options);
// The usage, the summary and a line for each option.
std::string help_text(const CommandText& command, const std::vector<OptionText>& options);

// The one form of a usage error: "tavo-cli NAME: WHAT" and the usage on
// stderr; the usage exit status.
int usage_error(const CommandText& command, const std::vector<OptionText>& options, const std::string& what);

// Parses `args` into `options` and `files`: -1 to go on, else the exit status.
template <typename Options>
int parse_command_line(const CommandLine<Options>& line, const std::vector<std::string>& args, Options& options,
                       std::vector<std::string>& files) {
  const std::vector<OptionText> texts = line.option_texts();
  SplitArguments split = split_arguments(line.text(), texts, args);
  if (split.status >= 0) return split.status;
  for (const auto& [row, value] : split.options) {
    const std::string bad = line.options[row].take(options, value);
    if (!bad.empty()) return usage_error(line.text(), texts, bad);
  }
  files = std::move(split.files);
  return -1;
}

template <typename Options>
int usage_error(const CommandLine<Options>& line, const std::string& what) {
  return usage_error(line.text(), line.option_texts(), what);
}

// The command's entry in the list of commands, from its table.
template <typename Options>
Command command_of(const CommandLine<Options>& line, CommandFunction run) {
  return Command{line.name, usage_line(line.text(), line.option_texts()), line.summary,
                 help_text(line.text(), line.option_texts()), run};
}

// A whole number from `low` to `high`, or a decimal one; false (and `value`
// unchanged) when the text is not one.
bool parse_whole(const std::string& text, long low, long high, long& value);
bool parse_real(const std::string& text, double low, double high, double& value);

// The option values the printing commands share, as the settings file holds
// them; each gives an error text when the value is not one ("bad scale 0").
// The print magnification, in the printer dialog's range 0.01 to 99.99.
std::string take_print_scale(const std::string& text, std::optional<double>& scale);
// Four margins in millimetres, "L,R,T,B": left, right, top, bottom.
std::string take_margins(const std::string& text, std::optional<std::vector<double>>& margins);

}  // namespace tavo::cli
