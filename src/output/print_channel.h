#pragma once
// The print output: one channel that goes to the printer port or, while a
// job redirects it, to a disk file.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/error_code.h"

namespace tavo {

// The question shown when the port fails: message-box kind, text, default
// button, button labels; returns the chosen button (1 = first).
using PortQuestion =
    std::function<int(int kind, std::string_view text, int default_button, std::string_view buttons)>;

// One destination of the print output.
class PrintDevice {
 public:
  virtual ~PrintDevice() = default;
  // Writes the bytes; returns 0 or the DOS error code of a file. Ports deal
  // with their own errors (the question) and return 0.
  [[nodiscard]] virtual ErrorCode write(std::string_view bytes) = 0;
  // 0, or the DOS error of putting a file in place.
  [[nodiscard]] virtual ErrorCode close() { return kOk; }
  // Closes an output that is incomplete: a file does not take the place of
  // the old one.
  virtual void discard() { (void)close(); }  // nothing written counts, so neither does its error
};

struct PrintChannel {
  bool job_aborted = false;    // "Abbruch" chosen: every print loop stops
  bool byte_ignored = false;   // the last failing byte was skipped
  bool port_closed = true;     // the next job sets the port up and opens it
  bool redirected = false;     // the output goes to a disk file
  PortQuestion question;
  std::unique_ptr<PrintDevice> port;
  std::unique_ptr<PrintDevice> redirection;
};

// Writes bytes to the print output. Raster data (`data`) going to the port
// has every byte 26 turned into 27. Returns the file's I/O result while
// redirected, else 0; 6706 when no output is open. Nothing is written while
// the job is aborted.
[[nodiscard]] ErrorCode send(PrintChannel& channel, std::string_view bytes, bool data = false);
// The bytes followed by CR LF.
[[nodiscard]] ErrorCode send_line(PrintChannel& channel, std::string_view bytes);

// Makes `device` the redirection file: 6704 when one is already open, 6703
// when there is none (it could not be created).
[[nodiscard]] ErrorCode open_redirection(PrintChannel& channel, std::unique_ptr<PrintDevice> device);
// `complete` false: the job failed, the file is discarded. 0, or the error
// of putting the complete file in place.
[[nodiscard]] ErrorCode close_redirection(PrintChannel& channel, bool complete = true);

}  // namespace tavo
