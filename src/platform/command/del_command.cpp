/*
 * Deletes one file by name, or each file a wildcard search finds. A plain name goes straight to
 * dos_erase; a mask is expanded by the directory search, with a question first when it covers the
 * whole directory. Failures are gathered and reported once at the end.
 */
#include <unistd.h>

#include <string>

#include "platform/command/command_line.h"
#include "platform/command/commands.h"
#include "platform/cp437.h"
#include "platform/dos/dos_directory.h"
#include "platform/dos/dos_error.h"
#include "platform/dos/dos_file.h"
#include "platform/dos/dos_name.h"
#include "platform/dos/dos_path.h"

namespace tavo {

using namespace literals;

namespace {

// "*.*" deletes a whole directory: only after a "J" on the input.
bool confirmed(const CommandOutput& out) {
  out.write("Alle Dateien im Verzeichnis werden gelöscht!\r\nSind Sie sicher (J/N)?"_cp437);
  char answer = 0;
  // End of input or a read error counts as no.
  const bool got = ::read(0, &answer, 1) == 1;
  out.line("");
  return got && (answer == 'J' || answer == 'j');
}

}  // namespace

int run_del(const std::vector<std::string>& args, const CommandOutput& out) {
  std::string target;
  for (const std::string& arg : args) {
    if (!is_switch(arg) && target.empty()) target = arg;
  }
  if (target.empty()) {
    out.line("Erforderlicher Parameter fehlt");
    return 1;
  }
  const std::string full = full_path(target);
  if (!has_wildcards(full)) {
    const ErrorCode error = dos_erase(full);
    if (error == kOk) return 0;
    out.line(error == kDosAccessDenied ? "Zugriff verweigert" : "Datei nicht gefunden");
    return 1;
  }
  const SplitPath split = split_path(full);
  if (split.name + split.ext == "*.*" && !confirmed(out)) return 1;
  DosSearch search;
  DosSearchEntry entry;
  int deleted = 0;
  bool failed = false;
  // Read-only files are searched for too, so one that cannot be erased is reported as denied
  // rather than not found.
  for (ErrorCode error = find_first(full, kAttrReadOnly | kAttrArchive, search, entry); error == kOk;
       error = find_next(search, entry)) {
    if (dos_erase(split.dir + entry.name) == kOk) {
      ++deleted;
    } else {
      failed = true;
    }
  }
  if (failed) out.line("Zugriff verweigert");
  if (deleted == 0 && !failed) out.line("Datei nicht gefunden");
  // One failure decides: three files deleted and one refused still gives 1.
  return deleted > 0 && !failed ? 0 : 1;
}

}  // namespace tavo
