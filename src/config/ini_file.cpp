#include "config/ini_file.h"

#include "config/settings_places.h"
#include "model/strings.h"
#include "platform/dos/dos_text_file.h"

namespace tavo {

namespace {

// A directory value as a full DOS path in capitals with a trailing backslash.
// A path that would not fit the 80 characters leaves the setting alone.
void set_directory(std::string& dir, std::string_view value, const CurrentDirectories& current) {
  std::string full = expand_path(value, current);
  if (full.empty() || full.back() != '\\') full += '\\';
  // The added backslash counts towards the 80: a path of 80 characters without one becomes 81 and
  // is dropped.
  if (full.size() <= kMaxDirectoryLength) dir = full;
}

}  // namespace

// Takes leading blanks, one sign and then decimal digits or, after $, hex digits: "$1F" gives 31
// and "-$10" gives -16. Blanks behind the number are refused, and value is untouched on failure.
bool parse_int16(std::string_view text, std::int16_t& value) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  }
  if (i >= text.size()) return false;
  long number = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    int digit;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (base == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    else if (base == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    else return false;
    number = number * base + digit;
    // 32768 must pass here because -32768 is valid; the test after the sign refuses it when
    // positive. Leaving at once also keeps number from overflowing.
    if (number > 32768) return false;
  }
  if (negative) number = -number;
  if (number > 32767 || number < -32768) return false;
  value = static_cast<std::int16_t>(number);
  return true;
}

bool apply_ini_line(std::string_view line, const CurrentDirectories& current, Directories& dirs,
                    DriverSettings& driver) {
  // The first colon splits, so in "SMD : C:\TAVO" the drive's colon stays in the value. Lines
  // without a colon and unknown keys return true; only a bad EXTMODE gives false.
  const std::size_t colon = line.find(':');
  if (colon == std::string_view::npos) return true;
  const std::string key = upper_case(trim(line.substr(0, colon)));
  const std::string_view value = trim(line.substr(colon + 1));
  if (key == "DRIVERS") set_directory(dirs.drivers_dir, value, current);
  if (key == "FONTS") set_directory(dirs.fonts_dir, value, current);
  if (key == "PRINTERS") set_directory(dirs.printers_dir, value, current);
  if (key == "OUTPUTS") set_directory(dirs.outputs_dir, value, current);
  if (key == "SSD_OUT") set_directory(dirs.ssd_out_dir, value, current);
  if (key == "SSD") set_directory(dirs.ssd_dir, value, current);
  if (key == "SMD") {
    set_directory(dirs.smd_dir, value, current);
    dirs.smd_current_dir = dirs.smd_dir;
  }
  if (key == "EXTBGI") driver.ext_bgi_name = std::string(cut(value, kMaxExtBgiNameLength));
  if (key == "EXTMODE") return parse_int16(value, driver.ext_mode);
  return true;
}

namespace {

// In an installed tree the data folder is never a document directory: such
// a value means the start directory.
void keep_documents_out_of_data(Directories& dirs) {
  for (std::string* dir : {&dirs.outputs_dir, &dirs.smd_dir, &dirs.smd_current_dir, &dirs.ssd_out_dir}) {
    if (*dir == dirs.program_dir) *dir = dirs.start_dir;
  }
}

// Without a TAVO.INI: every directory the program directory; in an
// installed tree the documents' the start directory.
void set_directories_without_ini(Directories& dirs) {
  if (dirs.places.installed) set_installed_directories(dirs);
  else set_all_directories(dirs, dirs.program_dir);
}

IniReadResult read_open_ini(DosTextReader& in, const std::string& path, Directories& dirs, DriverSettings& driver,
                            const CurrentDirectories& current) {
  IniReadResult result;
  result.found = true;
  result.path = path;
  // A key the file does not name: the root, or in an installed tree what
  // the directory is without a TAVO.INI (the editor writes no such key).
  if (dirs.places.installed) {
    set_installed_directories(dirs);
  } else {
    for (std::string* dir : {&dirs.drivers_dir, &dirs.fonts_dir, &dirs.printers_dir, &dirs.outputs_dir,
                             &dirs.smd_dir, &dirs.smd_current_dir, &dirs.ssd_dir, &dirs.ssd_out_dir}) {
      *dir = "\\";
    }
  }
  std::string line;
  while (!in.at_end()) {
    if (in.read_line(line, 255) != kOk) break;
    if (!apply_ini_line(line, current, dirs, driver)) {
      result.bad_ext_mode = true;
      break;
    }
  }
  result.read_error = in.error();
  if (dirs.places.installed) keep_documents_out_of_data(dirs);
  return result;
}

}  // namespace

IniReadResult read_ini_file(Directories& dirs, DriverSettings& driver, const CurrentDirectories& current) {
  DosTextReader in;
  const std::string dir = settings_read_dir(dirs, kIniFileName);
  if (!dir.empty() && in.open(dir + kIniFileName) == kOk) {
    return read_open_ini(in, dir + kIniFileName, dirs, driver, current);
  }
  set_directories_without_ini(dirs);
  return IniReadResult{};
}

IniReadResult read_ini_file_at(const std::string& path, Directories& dirs, DriverSettings& driver,
                               const CurrentDirectories& current) {
  // The file the user named: a FIFO is waited for and read to its end.
  DosTextReader in;
  if (in.open(path, DosWait::kForWriter) == kOk) return read_open_ini(in, path, dirs, driver, current);
  set_directories_without_ini(dirs);
  return IniReadResult{};
}

std::vector<std::string> ini_file_lines(const Directories& dirs, const DriverSettings& driver) {
  // In an installed tree a directory that is what it would be without the
  // key (the data folder, or the start directory for documents) is left
  // out: the file then never pins the package's folder or one project.
  const bool installed = dirs.places.installed;
  const auto data = [&](const std::string& dir) { return installed && dir == dirs.program_dir; };
  const auto document = [&](const std::string& dir) {
    return installed && (dir == dirs.program_dir || dir == dirs.start_dir);
  };
  std::vector<std::string> lines;
  const auto add = [&](bool omitted, const char* label, const std::string& dir) {
    if (!omitted) lines.push_back(label + dir);
  };
  add(data(dirs.drivers_dir), "DRIVERS  :", dirs.drivers_dir);
  add(data(dirs.fonts_dir), "FONTS    :", dirs.fonts_dir);
  add(data(dirs.printers_dir), "PRINTERS :", dirs.printers_dir);
  add(document(dirs.outputs_dir), "OUTPUTS  :", dirs.outputs_dir);
  add(document(dirs.smd_dir), "SMD      :", dirs.smd_dir);
  add(data(dirs.ssd_dir), "SSD      :", dirs.ssd_dir);
  add(document(dirs.ssd_out_dir), "SSD_OUT  :", dirs.ssd_out_dir);
  if (!driver.ext_bgi_name.empty()) {
    lines.push_back("EXTBGI   :" + driver.ext_bgi_name);
    lines.push_back("EXTMODE  :" + std::to_string(driver.ext_mode));
  }
  return lines;
}

ErrorCode write_ini_file_in(const std::string& dir, const Directories& dirs, const DriverSettings& driver) {
  DosTextWriter out;
  if (const ErrorCode e = out.create(dir + kIniFileName); e != kOk) return e;
  for (const std::string& line : ini_file_lines(dirs, driver)) out.write_line(line);
  return out.close();
}

ErrorCode write_ini_file(const Directories& dirs, const DriverSettings& driver) {
  return write_ini_file_in(dirs.start_dir, dirs, driver);
}

}  // namespace tavo
