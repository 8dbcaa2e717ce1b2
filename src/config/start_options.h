#pragma once
// The display options of the command line and the structogram files named there.
#include <string>
#include <string_view>
#include <vector>

namespace tavo {

struct StartOptions {
  int driver = 0;  // from the hardware detection, then the adapter options
  int mode = 0;
  bool mono = false;               // /MONO
  bool no_version_screen = false;  // /MD
  std::vector<std::string> files;  // parameters that name structogram files, in order
};

// Every parameter upper-cased and compared whole with the options, in order;
// a later adapter option overrides an earlier one. Other parameters beginning
// with "/" are ignored unless they are host paths ("/" and a further "/").
// `driver` and `mode` are what the hardware detection found.
StartOptions parse_start_options(const std::vector<std::string>& parameters, int driver, int mode);

// The file a command-line name stands for: ".SMD" appended when it holds no
// ".", `smd_dir` put in front when it holds no directory ("\" or "/").
std::string structogram_file_path(std::string_view parameter, std::string_view smd_dir);

}  // namespace tavo
