/*
 * Sorts command-line parameters into display options and structogram file names, and completes
 * such a name to a path.
 */
#include "config/start_options.h"

#include "model/strings.h"
#include "platform/dos/dos_path.h"
#include "platform/graphics/graphics.h"

namespace tavo {

StartOptions parse_start_options(const std::vector<std::string>& parameters, int driver, int mode) {
  StartOptions o;
  o.driver = driver;
  o.mode = mode;
  for (const std::string& parameter : parameters) {
    if (parameter.empty()) continue;
    if (parameter.front() != '/' || is_host_path_parameter(parameter)) {
      // Stored before the upper-casing below, so a file name keeps its case.
      o.files.push_back(parameter);
      continue;
    }
    const std::string p = upper_case(parameter);
    // The comma joins both assignments into one statement, which the else-if chain needs; driver
    // and mode must change together.
    if (p == "/SUPERVGA") o.driver = kVga, o.mode = kVgaSuper;
    else if (p == "/VGA") o.driver = kVga, o.mode = kVgaHi;
    else if (p == "/EGA") o.driver = kEga, o.mode = kEgaHi;
    else if (p == "/HERCMONO") o.driver = kHercMono, o.mode = kHercMonoHi;
    else if (p == "/MONO") o.mono = true;
    else if (p == "/MD") o.no_version_screen = true;
  }
  return o;
}

std::string structogram_file_path(std::string_view parameter, std::string_view smd_dir) {
  std::string path(parameter);
  if (path.find('.') == std::string::npos) path += ".SMD";
  bool has_directory = false;
  for (const char c : path) has_directory = has_directory || is_path_separator(c);
  if (!has_directory) path = std::string(smd_dir) + path;
  return path;
}

}  // namespace tavo
