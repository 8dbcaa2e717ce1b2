#include "config/ini_file.h"

#include "model/strings.h"
#include "platform/dos/dos_text_file.h"

namespace tavo {

namespace {

// A directory value as a full DOS path in capitals with a trailing backslash.
// A path that would not fit the 80 characters leaves the setting alone.
void set_directory(std::string& dir, std::string_view value, const CurrentDirectories& current) {
  std::string full = expand_path(value, current);
  if (full.empty() || full.back() != '\\') full += '\\';
  if (full.size() <= kMaxDirectoryLength) dir = full;
}

}  // namespace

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
    if (number > 32768) return false;
  }
  if (negative) number = -number;
  if (number > 32767 || number < -32768) return false;
  value = static_cast<std::int16_t>(number);
  return true;
}

bool apply_ini_line(std::string_view line, const CurrentDirectories& current, Directories& dirs,
                    DriverSettings& driver) {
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

IniReadResult read_open_ini(DosTextReader& in, const std::string& path, Directories& dirs, DriverSettings& driver,
                            const CurrentDirectories& current) {
  IniReadResult result;
  result.found = true;
  result.path = path;
  for (std::string* dir : {&dirs.drivers_dir, &dirs.fonts_dir, &dirs.printers_dir, &dirs.outputs_dir,
                           &dirs.smd_dir, &dirs.smd_current_dir, &dirs.ssd_dir, &dirs.ssd_out_dir}) {
    *dir = "\\";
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
  return result;
}

}  // namespace

IniReadResult read_ini_file(Directories& dirs, DriverSettings& driver, const CurrentDirectories& current) {
  DosTextReader in;
  for (const std::string& path : {dirs.start_dir + kIniFileName, dirs.program_dir + kIniFileName}) {
    if (in.open(path) == kOk) return read_open_ini(in, path, dirs, driver, current);
  }
  set_all_directories(dirs, dirs.program_dir);
  return IniReadResult{};
}

IniReadResult read_ini_file_at(const std::string& path, Directories& dirs, DriverSettings& driver,
                               const CurrentDirectories& current) {
  // The file the user named: a FIFO is waited for and read to its end.
  DosTextReader in;
  if (in.open(path, DosWait::kForWriter) == kOk) return read_open_ini(in, path, dirs, driver, current);
  set_all_directories(dirs, dirs.program_dir);
  return IniReadResult{};
}

std::vector<std::string> ini_file_lines(const Directories& dirs, const DriverSettings& driver) {
  std::vector<std::string> lines = {
      "DRIVERS  :" + dirs.drivers_dir, "FONTS    :" + dirs.fonts_dir, "PRINTERS :" + dirs.printers_dir,
      "OUTPUTS  :" + dirs.outputs_dir, "SMD      :" + dirs.smd_dir,   "SSD      :" + dirs.ssd_dir,
      "SSD_OUT  :" + dirs.ssd_out_dir,
  };
  if (!driver.ext_bgi_name.empty()) {
    lines.push_back("EXTBGI   :" + driver.ext_bgi_name);
    lines.push_back("EXTMODE  :" + std::to_string(driver.ext_mode));
  }
  return lines;
}

ErrorCode write_ini_file(const Directories& dirs, const DriverSettings& driver) {
  DosTextWriter out;
  if (const ErrorCode e = out.create(dirs.start_dir + kIniFileName); e != kOk) return e;
  for (const std::string& line : ini_file_lines(dirs, driver)) out.write_line(line);
  return out.close();
}

}  // namespace tavo
