#pragma once
// TAVO.INI: the directory settings and the additional graphics driver.
#include <string>
#include <string_view>
#include <vector>

#include "config/directories.h"
#include "platform/dos/dos_path.h"
#include "platform/error_code.h"

namespace tavo {

inline constexpr const char* kIniFileName = "TAVO.INI";
inline constexpr std::size_t kMaxExtBgiNameLength = 12;

struct IniReadResult {
  bool found = false;         // a TAVO.INI was opened
  std::string path;           // the one that was read
  bool bad_ext_mode = false;  // EXTMODE held no integer: the start ends with 996
  // The file could not be read to its end (a read error, or 107 for an
  // input longer than kTextFileByteLimit): the lines before it count.
  ErrorCode read_error = kOk;
};

// One line of the file applied to the settings: the key is the text in front
// of the first colon (any case, blanks around it ignored), the value the rest
// without its surrounding blanks. False when the line holds EXTMODE with a
// value that is no 16-bit integer.
bool apply_ini_line(std::string_view line, const CurrentDirectories& current, Directories& dirs,
                    DriverSettings& driver);

// Reads TAVO.INI from the first place that holds it (settings_places.h: in
// the build tree start_dir, then program_dir). Without one, every directory
// becomes program_dir. Directories the file does not name stay "\".
// Reading stops at a bad EXTMODE value. An installed tree differs: a
// directory neither file nor key sets is program_dir for the data and
// start_dir for the documents (structograms, outputs, generated sources),
// and a document directory that is program_dir becomes start_dir.
IniReadResult read_ini_file(Directories& dirs, DriverSettings& driver, const CurrentDirectories& current);

// The same from one given file (tavo-cli --ini), with the same fallback.
IniReadResult read_ini_file_at(const std::string& path, Directories& dirs, DriverSettings& driver,
                               const CurrentDirectories& current);

// The lines write_ini_file writes, without line ends. In an installed tree
// the directories that are as without their key are left out.
std::vector<std::string> ini_file_lines(const Directories& dirs, const DriverSettings& driver);

// Creates dir + TAVO.INI anew; 0 or the DOS error (the caller reports it).
[[nodiscard]] ErrorCode write_ini_file_in(const std::string& dir, const Directories& dirs, const DriverSettings& driver);
// The same in start_dir.
[[nodiscard]] ErrorCode write_ini_file(const Directories& dirs, const DriverSettings& driver);

// Turbo Pascal's Val for a 16-bit integer: leading blanks, a sign, decimal
// digits or "$" and hex digits, nothing after them.
bool parse_int16(std::string_view text, std::int16_t& value);

}  // namespace tavo
