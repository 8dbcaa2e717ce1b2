/*
 * Forwards the installer's requests to the platform's DOS layer and adds work of its own where one
 * call is not enough: walking a directory tree, and writing or reading a whole file. The class
 * holds no state, so calls affect each other only through DOS itself, such as its current
 * directory. The two free functions at the end settle the display type: monochrome_adapter tests a
 * word such as equipment_word yields.
 */
#include "dos_host.h"

#include <algorithm>
#include <cstdlib>

#include "install_strings.h"
#include "platform/dos/dos_directory.h"
#include "platform/dos/dos_environment.h"
#include "platform/dos/dos_error.h"
#include "platform/dos/dos_file.h"

namespace tavo::installer {

std::string DosHost::getenv(std::string_view name) { return dos_getenv(name); }

std::string DosHost::search_path(std::string_view name, std::string_view directories) {
  return dos_search_path(name, directories);
}

// The qualified name reaches the free function; unqualified, the member would call itself without
// end. disk_free and change_dir need the same.
std::string DosHost::program_directory() { return tavo::program_directory(); }

std::string DosHost::expand(std::string_view path) { return upper_case(full_path(path)); }

long long DosHost::disk_free(int drive) { return tavo::disk_free(drive); }

bool DosHost::file_exists(std::string_view path) { return dos_file_exists(path); }

std::size_t DosHost::longest_path_below(std::string_view dir) {
  std::size_t longest = 0;
  DosSearch search;
  DosSearchEntry entry;
  const std::string base(dir);
  for (ErrorCode e = find_first(base + "*.*", kAttrReadOnly | kAttrArchive | kAttrDirectory, search, entry); e == kOk;
       e = find_next(search, entry)) {
    if (entry.name == "." || entry.name == "..") continue;
    std::size_t length = entry.name.size();
    // The recursion gets its trailing backslash here because the search pattern is appended to the
    // directory as it stands. TEXTE holding A.TXT counts 5 + 1 + 5 = 11.
    if ((entry.attr & kAttrDirectory) != 0) length += 1 + longest_path_below(base + entry.name + "\\");
    longest = std::max(longest, length);
  }
  return longest;
}

ErrorCode DosHost::change_dir(std::string_view path) { return tavo::change_dir(path); }

ErrorCode DosHost::exec(std::string_view program, std::string_view tail, int& exit_code) {
  return dos_exec(program, tail, exit_code);
}

ErrorCode DosHost::write_file(std::string_view path, const std::string& content) {
  DosHandle handle = -1;
  ErrorCode error = dos_create(path, handle);
  if (error != kOk) return error;
  std::size_t written = 0;
  error = dos_write(handle, content.data(), content.size(), written);
  // A write can report success yet take fewer bytes than asked, which counts as an error too. The
  // file is closed either way, and an earlier error wins over one from closing.
  if (error == kOk && written != content.size()) error = kDosDiskWriteError;
  const ErrorCode closed = dos_close(handle);
  return error != kOk ? error : closed;
}

ErrorCode DosHost::read_file(std::string_view path, std::string& content) {
  DosHandle handle = -1;
  ErrorCode error = dos_open(path, DosOpenMode::kRead, handle);
  if (error != kOk) return error;
  // Cleared only once the file is open, so a failed open leaves the caller's string alone; a later
  // read error leaves the part read so far.
  content.clear();
  char buffer[4096];
  while (true) {
    std::size_t count = 0;
    error = dos_read(handle, buffer, sizeof buffer, count);
    if (error != kOk || count == 0) break;
    content.append(buffer, count);
  }
  (void)dos_close(handle);  // a file only read: closing loses nothing
  return error;
}

std::uint16_t equipment_word() {
  if (const char* value = std::getenv("TAVO_EQUIPMENT"); value != nullptr && *value != '\0') {
    char* end = nullptr;
    // Base 0 takes decimal, 0x hex and leading-0 octal, so "070" is 56. Trailing characters or a
    // value above 0xFFFF lead to the default.
    const unsigned long word = std::strtoul(value, &end, 0);
    if (end != value && *end == '\0' && word <= 0xFFFF) return static_cast<std::uint16_t>(word);
  }
  return 0x0027;
}

// Both bits must be set: the default 0x0027 leaves 0x20 and gives false.
bool monochrome_adapter(std::uint16_t equipment) { return (equipment & 0x30) == 0x30; }

}  // namespace tavo::installer
