#pragma once
// The DOS machine the program runs on: drives, current directories and the
// handle table. One instance for the program (`dos_state()`); tests start a
// fresh one with `reset_dos_state`.
#include <array>
#include <string>

#include "platform/dos/dos_path.h"
#include "platform/error_code.h"

namespace tavo {

// The host directory each drive letter stands for; empty when unmapped.
// C: is the host root; TAVO_DRIVE_<L>=/host/dir maps (or remaps) a letter.
struct DriveMap {
  std::array<std::string, 26> roots;
  bool mapped(int drive) const { return drive >= 0 && drive < 26 && !roots[static_cast<std::size_t>(drive)].empty(); }
};
DriveMap drive_map_from_environment();

enum class HandleKind { kClosed, kFile, kNul, kConsole, kPrinter, kAux, kStream };

struct OpenFile {
  HandleKind kind = HandleKind::kClosed;
  int fd = -1;             // host descriptor of a file
  int device = -1;         // printer device (see ports/printer_port.h)
  bool can_read = false;
  bool can_write = false;
  bool written = false;    // device information bit 6 of a file: not written yet
  int drive = 2;
  // A file written as a replacement (host_output.h) is renamed over
  // `replace_path` when closed, unless a write failed (`write_error`).
  std::string replace_path;
  std::string temp_path;
  bool keep_backup = false;
  // A file made by dos_create_new, removed again unless closed complete.
  std::string created_path;
  ErrorCode write_error = 0;
};

inline constexpr int kDosHandleCount = 20;

struct DosState {
  DriveMap drives;
  CurrentDirectories current;
  std::array<OpenFile, kDosHandleCount> handles;
  // Raw mode of the character devices, kept per device as the device driver
  // keeps it: AUX, NUL and CON by name, the printers by device number.
  bool aux_raw = false;
  bool nul_raw = false;
  bool console_raw = false;
};

// The program's DOS; built from the environment at the first use: the drive
// map, and as current drive and directory TAVO_DOS_CWD (a DOS path a parent
// passes on) or else the host's working directory through the drive map.
DosState& dos_state();

// Starts afresh with the given drives, current directory at `current_dir`
// (a full DOS path such as "C:\" ) and only the five standard handles open.
void reset_dos_state(const DriveMap& drives, const std::string& current_dir = "C:\\");

}  // namespace tavo
