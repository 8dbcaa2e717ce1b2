#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The graphics driver files (*.BGI) in this layer's own descriptor format.
//
// Layout, all numbers little-endian 16-bit:
//   bytes 0..7   magic "TAVOBGI" followed by 0x1A
//   bytes 8..9   format version (1)
//   bytes 10..11 number of mode entries n (1..64)
//   then n entries of 10 bytes: driver, mode, width, height, colours
// `driver` is the BGI driver number the entry serves (3 EGA, 7 Hercules, 9 VGA;
// one file can serve several, as EGAVGA.BGI does). In a user driver installed
// by name the driver field is ignored: all its modes belong to the number
// install_user_driver returned. Colours are 2, 4 or 16; width 1..4096,
// height 1..4096. Bytes after the last entry are ignored.

namespace tavo {

struct DriverMode {
  int driver = 0;
  int mode = 0;
  int width = 0;
  int height = 0;
  int colours = 0;
};

struct DriverFile {
  std::vector<DriverMode> modes;
};

inline constexpr char kDriverMagic[8] = {'T', 'A', 'V', 'O', 'B', 'G', 'I', '\x1A'};
inline constexpr int kDriverVersion = 1;
inline constexpr int kDriverMaxModes = 64;

// Decodes a driver file image. Returns grOk, grInvalidDriver (bad magic, no
// modes, truncated, a mode table running past the end, impossible sizes) or
// grInvalidVersion.
int parse_driver_file(const std::vector<std::uint8_t>& bytes, DriverFile& out);

// Encodes a driver file image (used by the build-time generator and tests).
std::vector<std::uint8_t> encode_driver_file(const DriverFile& file);

// Finds `file_name` inside the host directory `dir` (empty = current
// directory), comparing names without regard to case. Returns the host path
// or an empty string.
std::string find_file_no_case(const std::string& dir, const std::string& file_name);

// Reads and decodes the driver file `file_name` from host directory `dir`:
// grOk, grFileNotFound, grIOerror, or a parse result.
int load_driver_file(const std::string& dir, const std::string& file_name, DriverFile& out);

// The mode of `driver` numbered `mode`, or null. With any_driver the driver
// field is ignored (user drivers).
const DriverMode* find_driver_mode(const DriverFile& file, int driver, int mode, bool any_driver);

}  // namespace tavo
