/*
 * Builds the single DosState of the program and can put it back to a known start. The order
 * matters: the drive roots are set first, because finding the current directory goes through them.
 * set_current serves both the first start and the reset, and changes nothing when the directory
 * cannot be resolved, so the default root of C: then stays current.
 */
#include "platform/dos/dos_state.h"

#include <climits>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "platform/cp437.h"
#include "platform/dos/host_lookup.h"

namespace tavo {

DriveMap drive_map_from_environment() {
  DriveMap map;
  // Index 2 is C:. It is set before the loop so that TAVO_DRIVE_C can replace it; unset or empty
  // variables leave an entry alone.
  map.roots[2].assign(1, '/');
  for (int drive = 0; drive < 26; ++drive) {
    std::string name = "TAVO_DRIVE_";
    name.push_back(static_cast<char>('A' + drive));
    const char* value = std::getenv(name.c_str());
    if (value == nullptr || *value == '\0') continue;
    std::string root = value;
    while (root.size() > 1 && root.back() == '/') root.pop_back();
    // Trailing slashes are gone by now except in "/" itself, since an empty root would count as
    // unmapped.
    map.roots[static_cast<std::size_t>(drive)] = root;
  }
  return map;
}

namespace {

void open_standard_handles(DosState& state) {
  for (OpenFile& handle : state.handles) handle = OpenFile{};
  const auto standard = [](HandleKind kind, int fd, int device, bool can_read, bool can_write) {
    OpenFile file;
    file.kind = kind;
    file.fd = fd;
    file.device = device;
    file.can_read = can_read;
    file.can_write = can_write;
    return file;
  };
  state.handles[0] = standard(HandleKind::kConsole, 0, -1, true, false);
  state.handles[1] = standard(HandleKind::kConsole, 1, -1, false, true);
  state.handles[2] = standard(HandleKind::kConsole, 2, -1, false, true);
  state.handles[3] = standard(HandleKind::kAux, -1, -1, true, true);
  state.handles[4] = standard(HandleKind::kPrinter, -1, 4, false, true);
}

// Makes `dos_dir` the current directory of its drive and that drive current.
bool set_current(DosState& state, const std::string& dos_dir) {
  std::string host_dir;
  std::string full;
  if (resolve_dos_directory(state, dos_dir, host_dir, full) != kOk) return false;
  state.current.drive = full[0];
  // The drive and colon are cut off: "D:\TAVO" makes D current and stores "\TAVO" in dirs[3].
  state.current.dirs[static_cast<std::size_t>(full[0] - 'A')] = full.substr(2);
  return true;
}

DosState make_from_environment() {
  DosState state;
  state.drives = drive_map_from_environment();
  open_standard_handles(state);
  const char* passed = std::getenv("TAVO_DOS_CWD");
  // A passed directory that does not resolve is no error; the host's working directory is tried
  // next.
  if (passed != nullptr && *passed != '\0' && set_current(state, utf8_to_cp437(passed))) return state;
  char buffer[PATH_MAX];
  std::string dos_dir;
  if (getcwd(buffer, sizeof buffer) != nullptr && host_path_to_dos(state, buffer, dos_dir) == kOk) {
    set_current(state, dos_dir);
  }
  return state;
}

DosState& program_state() {
  static DosState state = make_from_environment();
  return state;
}

}  // namespace

DosState& dos_state() { return program_state(); }

void reset_dos_state(const DriveMap& drives, const std::string& current_dir) {
  DosState& state = program_state();
  for (OpenFile& handle : state.handles) {
    // The kind is tested because the console handles carry descriptors 0 to 2, which must stay
    // open for the process. This has to happen before the table is overwritten, or the descriptor
    // numbers would be lost.
    if (handle.kind == HandleKind::kFile && handle.fd >= 0) ::close(handle.fd);
  }
  state = DosState{};
  state.drives = drives;
  open_standard_handles(state);
  set_current(state, current_dir);
}

}  // namespace tavo
