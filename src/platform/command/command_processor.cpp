/*
 * Turns host arguments or a DOS command line into one call of a built-in command and hands back
 * its errorlevel. The entry joins its arguments into a CP437 line, which is parsed, has its
 * redirection opened and is then dispatched by name. The commands write to the descriptor they are
 * given, so redirection needs nothing from them.
 */
#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/command/command_line.h"
#include "platform/command/commands.h"
#include "platform/cp437.h"
#include "platform/dos/dos_error.h"
#include "platform/dos/dos_file.h"
#include "platform/dos/dos_name.h"

namespace tavo {

using namespace literals;

namespace {

// The program name without directory and extension, upper case.
std::string command_name(std::string_view word) {
  // "C:\DOS\xcopy.exe" gives "XCOPY": the text after the last separator or colon, cut at its first
  // dot.
  std::size_t start = word.find_last_of("\\/:");
  start = start == std::string_view::npos ? 0 : start + 1;
  std::string name = dos_upper(word.substr(start));
  const std::size_t dot = name.find('.');
  if (dot != std::string::npos) name.erase(dot);
  return name;
}

int run_words(const std::vector<std::string>& words, const CommandOutput& out) {
  // A line of only ">FILE" ends here with 0, its target already created or emptied.
  if (words.empty()) return 0;
  const std::string name = command_name(words[0]);
  const std::vector<std::string> args(words.begin() + 1, words.end());
  if (name == "DEL" || name == "ERASE") return run_del(args, out);
  if (name == "XCOPY") return run_xcopy(args, out);
  if (name == "LHARC") return run_lharc(args, out);
  if (name == "REM") return 0;
  out.line("Befehl oder Dateiname nicht gefunden");
  return 1;
}

// The host descriptor for a redirection target: NUL is /dev/null, devices
// and files go through the DOS layer's names; -1 when it cannot be opened.
int open_redirection(const CommandLine& parsed) {
  if (dos_device_of(parsed.output) == dos_device_of("NUL")) return ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  std::string host;
  const ErrorCode error = dos_host_path(parsed.output, host);
  if (error != kOk && error != kDosFileNotFound) return -1;
  if (error == kDosFileNotFound) {
    // The final open has no O_CREAT, so a missing target is first made through the DOS layer; the
    // second lookup then yields its host path.
    DosHandle handle = -1;
    if (dos_create(parsed.output, handle) != kOk) return -1;
    (void)dos_close(handle);  // an empty file only made to exist
    if (dos_host_path(parsed.output, host) != kOk) return -1;
  }
  return ::open(host.c_str(), O_WRONLY | O_CLOEXEC | (parsed.append ? O_APPEND : O_TRUNC));
}

}  // namespace

int run_command_line(const std::string& line, const CommandOutput& out) {
  const CommandLine parsed = parse_command_line(line);
  if (parsed.malformed) {
    out.line("Syntaxfehler");
    return 1;
  }
  if (parsed.output.empty()) return run_words(parsed.words, out);
  const int fd = open_redirection(parsed);
  if (fd < 0) {
    out.line("Datei kann nicht erstellt werden");
    return 1;
  }
  // The target is opened before the command runs, so ">" empties it even if the command then
  // fails, and an unknown name is reported into it.
  const int result = run_words(parsed.words, CommandOutput{fd});
  ::close(fd);
  return result;
}

int command_processor_main(int argc, char** argv) {
  std::string tail;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) tail += ' ';
    tail += utf8_to_cp437(argv[i]);
  }
  const CommandOutput out{1};
  const std::string self = command_name(argc > 0 ? utf8_to_cp437(argv[0]) : std::string());
  // Putting the name back in front sends both ways of calling through the same parser and
  // redirection.
  if (self == "XCOPY" || self == "LHARC") return run_command_line(self + " " + tail, out);
  std::size_t start = tail.find_first_not_of(' ');
  if (start == std::string::npos) {
    out.line("TAVO-Kommandoprozessor: COMMAND /C Befehlszeile");
    return 0;
  }
  std::string_view rest = std::string_view(tail).substr(start);
  if (rest.size() >= 2 && rest[0] == '/' && (rest[1] == 'C' || rest[1] == 'c' || rest[1] == 'K' || rest[1] == 'k')) {
    // Only the two switch characters go, so "/CDEL A.TXT" works like "/C DEL A.TXT"; /K is handled
    // as /C.
    rest.remove_prefix(2);
    return run_command_line(std::string(rest), out);
  }
  out.line("Ungültiger Schalter - "_cp437 + std::string(rest.substr(0, rest.find(' '))));
  return 1;
}

}  // namespace tavo
