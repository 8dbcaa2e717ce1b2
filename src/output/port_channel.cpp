#include "output/port_channel.h"

#include <algorithm>
#include <memory>

#include "output/output_errors.h"
#include "output/port_status.h"
#include "platform/dos/dos_error.h"
#include "platform/dos/dos_file.h"
#include "platform/ports/printer_port.h"

namespace tavo {

namespace {

// Upper bound of one DOS write: 300 bytes go out as 128, 128 and 44 when nothing fails.
constexpr std::size_t kBufferSize = 128;

// A port that opens itself: returns the status of one open attempt.
class PortDevice : public PrintDevice {
 public:
  [[nodiscard]] virtual ErrorCode try_open() = 0;
};

// INT 17h: one call of function 0 per byte, each status judged on its own.
class BiosPort : public PortDevice {
 public:
  BiosPort(PrintChannel& channel, int port, BiosPrinterService bios)
      : channel_(channel), port_(port), bios_(bios) {}

  [[nodiscard]] ErrorCode try_open() override {
    if (bios_.base(port_) == 0) return kPortNotSelected;
    return evaluate_port_status(bios_.init(port_));
  }

  [[nodiscard]] ErrorCode write(std::string_view bytes) override {
    for (std::size_t start = 0; start < bytes.size(); start += kBufferSize) {
      const std::string_view buffer = bytes.substr(start, kBufferSize);
      for (std::size_t i = 0; i < buffer.size(); ++i) {
        if (channel_.job_aborted) return kOk;   // the rest of the buffer is dropped
        for (;;) {
          const ErrorCode status =
              evaluate_port_status(bios_.write(port_, static_cast<std::uint8_t>(buffer[i])));
          if (status == kOk) break;
          const PortAnswer answer = ask_port_error(channel_, status);
          if (answer == PortAnswer::kRetry) continue;
          break;
        }
      }
    }
    return kOk;
  }

 private:
  PrintChannel& channel_;
  int port_;
  BiosPrinterService bios_;
};

// A DOS printer device written as a file; its I/O error code is the status.
class DosPort : public PortDevice {
 public:
  DosPort(PrintChannel& channel, std::string name) : channel_(channel), name_(std::move(name)) {}
  ~DosPort() override { close(); }

  [[nodiscard]] ErrorCode try_open() override {
    close();
    const ErrorCode code = dos_open(name_, DosOpenMode::kWrite, handle_);
    if (code != kOk) {
      handle_ = -1;
      return code;
    }
    // The channel's own handle is made raw as well, so that no byte 26 of a
    // control sequence ends the output.
    std::uint16_t info = 0;
    if (dos_get_device_info(handle_, info) == kOk && (info & kDeviceIsCharacter) != 0) {
      // A device left cooked still takes the bytes; the port's own raw mode is set as well.
      (void)dos_set_device_info(handle_, static_cast<std::uint16_t>((info | kDeviceRaw) & 0xFF));
    }
    return kOk;
  }

  [[nodiscard]] ErrorCode write(std::string_view bytes) override {
    std::size_t pos = 0;
    while (pos < bytes.size() && !channel_.job_aborted) {
      const std::size_t size = std::min(kBufferSize, bytes.size() - pos);
      std::size_t written = 0;
      ErrorCode code = handle_ < 0 ? kDosFileNotOpen
                                   : dos_write(handle_, bytes.data() + pos, size, written);
      if (code == kOk && written < size) code = kDosDiskWriteError;
      pos += written;
      if (code == kOk) continue;
      const PortAnswer answer = ask_port_error(channel_, code);
      if (answer == PortAnswer::kIgnore) ++pos;   // the failing byte is skipped
    }
    return kOk;
  }

  ErrorCode close() override {
    if (handle_ >= 0) (void)dos_close(handle_);  // a device: nothing to put in place
    handle_ = -1;
    return kOk;
  }

 private:
  PrintChannel& channel_;
  std::string name_;
  DosHandle handle_ = -1;
};

// The disk file of a redirected job; errors go back to the caller.
class DosFile : public PrintDevice {
 public:
  explicit DosFile(DosHandle handle) : handle_(handle) {}
  ~DosFile() override { (void)close(); }  // a channel that needs the error ends the redirection first

  [[nodiscard]] ErrorCode write(std::string_view bytes) override {
    if (handle_ < 0) return kDosFileNotOpen;
    std::size_t written = 0;
    const ErrorCode code = dos_write(handle_, bytes.data(), bytes.size(), written);
    if (code != kOk) return code;
    return written < bytes.size() ? kDosDiskWriteError : kOk;
  }

  [[nodiscard]] ErrorCode close() override {
    const ErrorCode code = handle_ >= 0 ? dos_close(handle_) : kOk;
    handle_ = -1;
    return code;
  }

  void discard() override {
    if (handle_ >= 0) (void)dos_discard(handle_);  // the old file stays either way
    handle_ = -1;
  }

 private:
  DosHandle handle_;
};

[[nodiscard]] ErrorCode set_raw(bool on) {
  ErrorCode last = kOk;
  for (DosHandle handle : {4, 3}) {
    std::uint16_t info = 0;
    ErrorCode code = dos_get_device_info(handle, info);
    if (code == kOk) {
      info = on ? static_cast<std::uint16_t>(info | kDeviceRaw) : static_cast<std::uint16_t>(info & ~kDeviceRaw);
      code = dos_set_device_info(handle, static_cast<std::uint16_t>(info & 0xFF));
    }
    if (code != kOk) last = code;
  }
  return last;
}

}  // namespace

std::string port_device_name(std::uint8_t port_number) {
  if (port_number >= 4) return "PRN";
  return "LPT" + std::to_string(port_number + 1);
}

BiosPrinterService platform_bios_printer() {
  return {bios_printer_base, bios_printer_init, bios_printer_write};
}

void setup_port(PrintChannel& channel, bool bios_output, std::uint8_t port_number, PortQuestion question,
                BiosPrinterService bios) {
  channel.job_aborted = false;
  channel.byte_ignored = false;
  channel.question = std::move(question);
  if (channel.port) (void)channel.port->close();  // a port has nothing to put in place
  // The BIOS service knows only the ports 1 to 4.
  if (bios_output) {
    channel.port = std::make_unique<BiosPort>(channel, std::min<int>(port_number, 3), bios);
  } else {
    channel.port = std::make_unique<DosPort>(channel, port_device_name(port_number));
  }
  channel.port_closed = true;
}

void open_print_output(PrintChannel& channel) {
  auto* port = dynamic_cast<PortDevice*>(channel.port.get());
  if (port == nullptr) return;
  for (;;) {
    const ErrorCode status = port->try_open();
    if (status == kOk) break;
    if (ask_port_error(channel, status) != PortAnswer::kRetry) break;
  }
  if (channel.job_aborted) return;
  (void)raw_mode_on();  // without a terminal there is nothing to switch
  channel.port_closed = false;
}

ErrorCode begin_redirected_output(PrintChannel& channel, const std::string& path, DosBackup backup,
                                  ErrorCode* dos_error) {
  if (channel.redirected) return kErrRedirectionAlreadyOpen;
  DosHandle handle = -1;
  if (const ErrorCode created = dos_create(path, handle, backup); created != kOk) {
    if (dos_error != nullptr) *dos_error = created;
    return kErrRedirectionNotCreated;
  }
  if (channel.port) (void)channel.port->close();  // a port has nothing to put in place
  channel.port_closed = true;
  return open_redirection(channel, std::make_unique<DosFile>(handle));
}

ErrorCode end_redirected_output(PrintChannel& channel, bool complete) {
  const ErrorCode code = close_redirection(channel, complete);
  channel.port_closed = true;
  return code;
}

ErrorCode raw_mode_on() { return set_raw(true); }
ErrorCode raw_mode_off() { return set_raw(false); }

}  // namespace tavo
