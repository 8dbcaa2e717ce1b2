/*
 * Fills closed descriptors 0 to 2 in rising order, as open returns the lowest free number; dup2
 * covers any other result.
 */
#include "platform/dos/host_standard_streams.h"

#include <fcntl.h>
#include <unistd.h>

namespace tavo {

void keep_closed_standard_streams_closed() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1) continue;
    const int opened = open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (opened >= 0 && opened != fd) {
      dup2(opened, fd);
      close(opened);
    }
  }
}

}  // namespace tavo
