/*
 * Routes print bytes to the redirection while one is open and otherwise to the port. send() does
 * the routing, and send_line() goes through it; open_redirection() and close_redirection() switch
 * the channel's `redirected` flag and device. Redirection errors reach the caller, whereas a port
 * write counts as success here.
 */
#include "output/print_channel.h"
#include "output/output_errors.h"

#include <string>

namespace tavo {

ErrorCode send(PrintChannel& channel, std::string_view bytes, bool data) {
  // An aborted job yields success, so loops must check `job_aborted` themselves.
  if (channel.job_aborted || bytes.empty()) return kOk;
  if (channel.redirected && channel.redirection) return channel.redirection->write(bytes);
  if (!channel.port) return kErrNoPrinterReady;
  if (data && bytes.find('\x1A') != std::string_view::npos) {
    // A DOS printer device would take 26 for the end of the file.
    std::string copy(bytes);
    for (char& c : copy) {
      if (c == '\x1A') c = '\x1B';
    }
    channel.port->write(copy);
    return kOk;
  }
  channel.port->write(bytes);
  return kOk;
}

ErrorCode send_line(PrintChannel& channel, std::string_view bytes) {
  std::string line(bytes);
  line += "\r\n";
  return send(channel, line, false);
}

ErrorCode open_redirection(PrintChannel& channel, std::unique_ptr<PrintDevice> device) {
  if (channel.redirected) return kErrRedirectionAlreadyOpen;
  if (!device) return kErrRedirectionNotCreated;
  channel.redirection = std::move(device);
  channel.redirected = true;
  return kOk;
}

ErrorCode close_redirection(PrintChannel& channel, bool complete) {
  if (!channel.redirected) return kOk;
  ErrorCode code = kOk;
  if (channel.redirection) {
    if (complete) {
      code = channel.redirection->close();
    } else {
      channel.redirection->discard();
    }
  }
  // The channel is released even when closing failed, so a new redirection can follow.
  channel.redirection.reset();
  channel.redirected = false;
  return code;
}

}  // namespace tavo
