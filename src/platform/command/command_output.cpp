/*
 * Writes messages to a descriptor, choosing the encoding at each call by whether it is a terminal.
 */
#include "platform/command/command_output.h"

#include <unistd.h>

#include <string>

#include "platform/cp437.h"

namespace tavo {

void CommandOutput::write(std::string_view cp437) const {
  if (fd < 0) return;
  const std::string text = isatty(fd) ? cp437_to_utf8(cp437) : std::string(cp437);
  std::size_t done = 0;
  // A write may take fewer bytes than offered, so the rest is offered again; an error ends the
  // output silently.
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

void CommandOutput::line(std::string_view cp437) const {
  write(cp437);
  write("\r\n");
}

}  // namespace tavo
