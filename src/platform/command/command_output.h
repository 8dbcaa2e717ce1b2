#pragma once
// Where the command processor's messages go: a host descriptor (the terminal
// gets UTF-8, a file or pipe the CP437 bytes DOS would write).
#include <string_view>

namespace tavo {

struct CommandOutput {
  int fd = 1;
  void write(std::string_view cp437) const;
  void line(std::string_view cp437) const;
};

}  // namespace tavo
