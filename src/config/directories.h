#pragma once
// Where the editor's files are: DOS paths of at most 80 characters, each
// ending with a backslash once the INI file has been read.
#include <cstdint>
#include <map>
#include <string>

namespace tavo {

inline constexpr std::size_t kMaxDirectoryLength = 80;

// Where TAVO.INI and the settings files are found and saved. The build tree
// keeps them in the start directory (TAVO.INI also in the program
// directory); an installed tree (data in P/share/tavo) looks in the start
// directory, the user's folder, the system folder and the data folder, in
// this order (config/settings_places.h).
struct SettingsPlaces {
  bool installed = false;
  std::string user_host_dir;  // $XDG_CONFIG_HOME/tavo/ on the host, "" when there is none
  std::string system_dir;     // /etc/tavo/ as a DOS path, "" when it cannot be reached
  // Each file's name and the DOS directory it was last read from or saved to.
  std::map<std::string, std::string> used_dir;
};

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
  SettingsPlaces places;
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

// Where a document's file selector starts again when its directory cannot
// be read: the program directory, or in an installed tree (whose data
// folder is only read) the start directory.
inline const std::string& document_home(const Directories& d) {
  return d.places.installed ? d.start_dir : d.program_dir;
}

// The directories of an installed tree without TAVO.INI: the data folder
// (program_dir) for drivers, fonts, printer and language definitions, the
// start directory for structograms, print output and generated sources.
inline void set_installed_directories(Directories& d) {
  d.drivers_dir = d.fonts_dir = d.printers_dir = d.ssd_dir = d.program_dir;
  d.outputs_dir = d.smd_dir = d.smd_current_dir = d.ssd_out_dir = d.start_dir;
}

}  // namespace tavo
