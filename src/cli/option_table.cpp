/*
 * Splits a command's arguments by its option table, builds the usage and help texts from the same
 * table, and parses the number values options take. split_arguments works on plain texts without
 * knowing the options' type; the template parse_command_line then uses the row numbers it returns
 * to call each option's take function. A status of -1 means go on, while any other is the exit
 * status after help or an error has already been printed.
 */
#include "cli/option_table.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <string_view>

#include "output/print_job/print_settings_range.h"

namespace tavo::cli {

namespace {

bool takes_any_number(const CommandText& command) {
  return !command.files.empty() && std::string_view(command.files.back()).ends_with("...");
}

// row is the index by which parse_command_line later finds the option's take function, so the
// texts must keep the order of the table's rows. When nothing matches it is left at options.size()
// and must not be used.
const OptionText* option_named(const std::vector<OptionText>& options, std::string_view name, std::size_t& row) {
  for (row = 0; row < options.size(); ++row) {
    if (name == options[row].name) return &options[row];
  }
  return nullptr;
}

// "-" is standard input or output, "-5" a negative number: both are files.
bool is_option(std::string_view arg) {
  // The size is tested first so that arg[1] exists. "-.5" counts as a number as well, and "--"
  // passes as an option and is sorted out by split_arguments.
  return arg.size() > 1 && arg[0] == '-' && !(arg[1] >= '0' && arg[1] <= '9') && arg[1] != '.';
}

int show_help(const CommandText& command, const std::vector<OptionText>& options) {
  const std::string text = help_text(command, options);
  std::fwrite(text.data(), 1, text.size(), stdout);
  return kExitOk;
}

std::string file_list(const std::vector<const char*>& files) {
  std::string list;
  for (const char* f : files) {
    if (!list.empty()) list += ' ';
    list += f;
  }
  return list;
}

}  // namespace

SplitArguments split_arguments(const CommandText& command, const std::vector<OptionText>& options,
                               const std::vector<std::string>& args) {
  SplitArguments split;
  // Prints the error and returns the split with the usage status; what was gathered so far stays
  // in it, but parse_command_line looks at the status first and drops it.
  const auto fail = [&](const std::string& what) {
    split.status = usage_error(command, options, what);
    return split;
  };
  bool options_ended = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (options_ended || !is_option(arg)) {
      split.files.push_back(arg);
      continue;
    }
    if (arg == "--") {
      options_ended = true;
      continue;
    }
    if (arg == "-h" || arg == "--help") {
      split.status = show_help(command, options);
      return split;
    }
    const std::size_t equals = arg.find('=');
    const std::string name = arg.substr(0, equals);
    std::size_t row = 0;
    const OptionText* option = option_named(options, name, row);
    if (option == nullptr) return fail("unknown option " + name);
    if (option->value == nullptr) {
      if (equals != std::string::npos) return fail(name + " takes no value");
      split.options.emplace_back(row, std::string());
    } else if (equals != std::string::npos) {
      split.options.emplace_back(row, arg.substr(equals + 1));
    } else if (i + 1 < args.size()) {
      // The following word is the value even if it starts with a dash, so "--factor -2" and
      // "--factor=-2" are the same.
      split.options.emplace_back(row, args[++i]);
    } else {
      return fail(name + " needs a value " + option->value);
    }
  }
  // All names the command expects, in order, with the one shown after the options last. For font
  // these are FILE.CHR and TEXT.
  std::vector<const char*> named = command.files;
  if (command.files_after[0] != '\0') named.push_back(command.files_after);
  // A command with its own usage text has several forms, so files are not counted here and its
  // function must check their number, which may be zero.
  if (command.usage == nullptr) {
    if (!takes_any_number(command) && split.files.size() > named.size()) {
      const std::string& extra = split.files[named.size()];
      return fail(named.size() == 1 ? "a second file where one is expected: " + extra
                                    : "one file too many: " + extra);
    }
    // A last "IN..." counts as one name, so at least one file is needed for it. "font A.CHR" has
    // one file for two names and is told "FILE.CHR TEXT expected".
    if (split.files.size() < named.size()) return fail(file_list(named) + " expected");
  }
  return split;
}

std::string usage_line(const CommandText& command, const std::vector<OptionText>& options) {
  std::string line = "usage: tavo-cli ";
  line += command.name;
  if (command.usage != nullptr) return line + " " + command.usage;
  for (const char* file : command.files) {
    line += ' ';
    line += file;
  }
  for (const OptionText& o : options) {
    if (o.usage != nullptr) {
      if (o.usage[0] != '\0') line += std::string(" ") + o.usage;
      continue;
    }
    line += " [";
    line += o.name;
    if (o.value != nullptr) line += std::string(" ") + o.value;
    line += ']';
  }
  if (command.files_after[0] != '\0') line += std::string(" ") + command.files_after;
  return line;
}

std::string help_text(const CommandText& command, const std::vector<OptionText>& options) {
  std::string text = usage_line(command, options) + "\n";
  if (command.summary[0] != '\0') text += std::string("  ") + command.summary + "\n";
  // The widest head sets the column of the help texts. With "--factor F" (10 characters) and
  // "--text-factor T" (15) the width is 15, so the first is followed by 15 + 2 - 10 = 7 spaces and
  // the second by 2.
  std::size_t width = 0;
  std::vector<std::string> heads;
  for (const OptionText& o : options) {
    heads.push_back(std::string(o.name) + (o.value != nullptr ? std::string(" ") + o.value : ""));
    width = std::max(width, heads.back().size());
  }
  for (std::size_t i = 0; i < options.size(); ++i) {
    text += "  " + heads[i] + std::string(width + 2 - heads[i].size(), ' ') + options[i].help + "\n";
  }
  return text;
}

int usage_error(const CommandText& command, const std::vector<OptionText>& options, const std::string& what) {
  std::fprintf(stderr, "tavo-cli %s: %s\n%s\n", command.name, what.c_str(), usage_line(command, options).c_str());
  return kExitUsage;
}

bool parse_whole(const std::string& text, long low, long high, long& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  // strtol sets errno on overflow but does not clear it on success, so a value left from an
  // earlier call would make a good number fail.
  errno = 0;
  const long v = std::strtol(text.c_str(), &end, 10);
  // Text left over, as in "12x", is refused as well as a number out of range; value is written
  // only after all checks have passed.
  if (*end != '\0' || errno != 0 || v < low || v > high) return false;
  value = v;
  return true;
}

bool parse_real(const std::string& text, double low, double high, double& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  // strtod also reads "inf" and "nan". The finite test is needed for nan in particular, since both
  // comparisons with it are false and would let it through.
  if (*end != '\0' || !std::isfinite(v) || v < low || v > high) return false;
  value = v;
  return true;
}

std::string take_print_scale(const std::string& text, std::optional<double>& scale) {
  double number = 0;
  if (!parse_real(text, kMinPrintScale, kMaxPrintScale, number)) return "bad scale " + text;
  scale = number;
  return {};
}

std::string take_margins(const std::string& text, std::optional<std::vector<double>>& margins) {
  std::vector<double> m;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(',', start);
    // Each part reaches to the next comma, the last one to the end. "10,12,8" has commas at 2 and
    // 5 and gives 10, 12 and 8, which is one too few and fails the count below. An empty part, as
    // after a trailing comma, is refused by parse_real.
    const std::string part = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    double number = 0;
    if (!parse_real(part, 0, 255.99, number)) return "bad margins " + text;
    m.push_back(number);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  if (m.size() != 4) return "four margins are needed: " + text;
  // Assigned only when all four are good, so a refused text leaves the earlier margins as they
  // were.
  margins = m;
  return {};
}

}  // namespace tavo::cli
