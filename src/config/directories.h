#pragma once
// Where the editor's files are: DOS paths of at most 80 characters, each
// ending with a backslash once the INI file has been read.
#include <cstdint>
#include <string>

namespace tavo {

inline constexpr std::size_t kMaxDirectoryLength = 80;

struct Directories {
  std::string start_dir;        // current directory at start: TAVO.INI, settings files
  std::string program_dir;      // the program's own directory; fallback for all others
  std::string drivers_dir;      // DRIVERS: *.BGI
  std::string fonts_dir;        // FONTS: *.CHR
  std::string printers_dir;     // PRINTERS: *.PRT
  std::string outputs_dir;      // OUTPUTS: print redirection and image files
  std::string smd_dir;          // SMD: structogram files
  std::string smd_current_dir;  // where the structogram file selector starts
  std::string ssd_dir;          // SSD: language definitions
  std::string ssd_out_dir;      // SSD_OUT: generated sources
};

// The additional graphics driver of the INI file.
struct DriverSettings {
  std::string ext_bgi_name;  // EXTBGI, at most 12 characters, without extension
  std::int16_t ext_mode = 0;  // EXTMODE
};

// Every directory that the INI file would set, set to `dir` (what the editor
// does when it finds no TAVO.INI).
inline void set_all_directories(Directories& d, const std::string& dir) {
  d.drivers_dir = d.fonts_dir = d.printers_dir = d.outputs_dir = dir;
  d.smd_dir = d.smd_current_dir = d.ssd_dir = d.ssd_out_dir = dir;
}

}  // namespace tavo
