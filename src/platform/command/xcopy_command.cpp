/*
 * Copies the files of a directory, or those matching a mask, into a destination directory.
 * run_xcopy reads the switches, splits the source into directory and mask, and has collect list
 * all jobs; only then are directories made and files copied through copy_tools. The first error
 * ends the run, and the files copied so far stay.
 */
#include <string>
#include <vector>

#include "platform/command/command_line.h"
#include "platform/command/commands.h"
#include "platform/command/copy_tools.h"
#include "platform/cp437.h"
#include "platform/dos/dos_directory.h"
#include "platform/dos/dos_error.h"
#include "platform/dos/dos_file.h"
#include "platform/dos/dos_name.h"
#include "platform/dos/dos_path.h"

namespace tavo {

using namespace literals;

namespace {

struct XcopyOptions {
  bool subdirectories = false;
  bool empty_directories = false;
  bool verify = false;
};

struct CopyJob {
  // Full source path; the target is kept as directory and name because the directory may have to
  // be made first.
  std::string from;
  std::string to_dir;  // with backslash
  std::string name;
};

// Collects the files of `dir` (and below) before anything is written, so a
// destination inside the source is never copied into itself.
void collect(const std::string& dir, const std::string& mask, const std::string& to_dir,
             const std::string& skip_dir, const XcopyOptions& options, std::vector<CopyJob>& jobs,
             std::vector<std::string>& empty_dirs) {
  DosSearch search;
  DosSearchEntry entry;
  bool any = false;
  // Hidden and system files are left out by not asking for their attributes.
  for (ErrorCode e = find_first(dir + mask, kAttrReadOnly | kAttrArchive, search, entry); e == kOk;
       e = find_next(search, entry)) {
    jobs.push_back({dir + entry.name, to_dir, entry.name});
    any = true;
  }
  // Empty here means no file matching the mask, so a directory holding only other files or
  // subdirectories counts too.
  if (!any && options.empty_directories) empty_dirs.push_back(to_dir);
  if (!options.subdirectories) return;
  // Searches with *.* instead of the mask, so *.TXT with /S also enters directories whose own
  // names do not match.
  for (ErrorCode e = find_first(dir + "*.*", kAttrDirectory, search, entry); e == kOk;
       e = find_next(search, entry)) {
    // A DOS search for directories returns ordinary files as well.
    if ((entry.attr & kAttrDirectory) == 0 || entry.name == "." || entry.name == "..") continue;
    const std::string sub = dir + entry.name + "\\";
    if (sub == skip_dir) continue;
    collect(sub, mask, to_dir + entry.name + "\\", skip_dir, options, jobs, empty_dirs);
  }
}

}  // namespace

int run_xcopy(const std::vector<std::string>& args, const CommandOutput& out) {
  XcopyOptions options;
  std::vector<std::string> paths;
  for (const std::string& arg : args) {
    if (!is_switch(arg)) {
      paths.push_back(arg);
      continue;
    }
    const std::string name = dos_upper(arg);
    if (name == "/S") {
      options.subdirectories = true;
    } else if (name == "/E") {
      options.empty_directories = true;
    } else if (name == "/V") {
      options.verify = true;
    } else if (name != "/Y" && name != "/-Y") {
      out.line("Ungültiger Schalter - "_cp437 + name);
      return 4;
    }
  }
  // /E only counts together with /S, as with DOS.
  options.empty_directories = options.empty_directories && options.subdirectories;
  if (paths.empty() || paths.size() > 2) {
    out.line(paths.empty() ? "Erforderlicher Parameter fehlt" : "Zu viele Parameter");
    return 4;
  }
  std::string source = full_path(paths[0]);
  std::uint8_t attr = 0;
  if (source.size() == 3 || (dos_get_attributes(source, attr) == kOk && (attr & kAttrDirectory) != 0)) {
    source = with_backslash(source);
  }
  const SplitPath split = split_path(source);
  const std::string mask = split.name.empty() && split.ext.empty() ? "*.*" : split.name + split.ext;
  std::string source_dir = split.dir;
  if (dos_get_attributes(source_dir, attr) != kOk && source_dir.size() > 3) {
    out.line("Ungültiger Pfad"_cp437);
    return 4;
  }
  // The destination is taken as a directory even when one file is copied: XCOPY A.TXT B.TXT gives
  // B.TXT\A.TXT.
  const std::string destination = with_backslash(full_path(paths.size() > 1 ? paths[1] : "."));
  if (destination.size() > kDosMaxPath) {
    out.line("Ungültiger Pfad"_cp437);
    return 4;
  }
  std::vector<CopyJob> jobs;
  std::vector<std::string> empty_dirs;
  out.line("Lesen der Quelldatei(en)...");
  // The destination is passed twice, as the target, which grows with each level, and as the
  // directory to skip, which stays fixed.
  collect(source_dir, mask, destination, destination, options, jobs, empty_dirs);
  if (jobs.empty() && empty_dirs.empty()) {
    out.line("Datei nicht gefunden - " + mask);
    return 1;
  }
  for (const std::string& dir : empty_dirs) {
    if (make_dir_chain(dir) != kOk) {
      out.line("Verzeichnis kann nicht angelegt werden - " + dir);
      return 5;
    }
  }
  int copied = 0;
  for (const CopyJob& job : jobs) {
    out.line(job.from);
    // Made per file, so a subdirectory without matching files appears only through /E.
    ErrorCode error = make_dir_chain(job.to_dir);
    if (error == kOk) error = copy_dos_file(job.from, job.to_dir + job.name, options.verify);
    if (error != kOk) {
      // A short write and a failed verify share this code, so both return 101.
      const bool full = error == kDosDiskWriteError;
      out.line(error == kDosAccessDenied ? "Zugriff verweigert - " + job.to_dir + job.name
               : full                    ? "Kein Platz mehr auf dem Datenträger - "_cp437 + job.to_dir + job.name
                                         : "Fehler beim Schreiben - " + job.to_dir + job.name);
      out.line(std::to_string(copied) + " Datei(en) kopiert");
      return full ? kDosDiskWriteError : 5;
    }
    ++copied;
  }
  out.line(std::to_string(copied) + " Datei(en) kopiert");
  return 0;
}

}  // namespace tavo
