/*
 * Turns host files, devices and shell commands into the printer ports that a DOS program sees. The
 * target strings are parsed into one table on first use; the BIOS-style calls and the DOS device
 * write both look a port up there, open it if needed and read its status before a byte goes out. A
 * failed write leaves its status bits in the port, and later calls report them until an init or a
 * remapping clears them. Closing a piped port also ends the spooler's input and waits for it.
 */
#include "platform/ports/printer_port.h"

#include <fcntl.h>
#include <linux/lp.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/dos/dos_error.h"

namespace tavo {

// Only spaces are skipped in front, and a bar followed by nothing but blanks counts as no target.
// So " | lp -o raw" gives a pipe with the command "lp -o raw", and "out.prn" gives a file.
PrinterTarget parse_printer_target(std::string_view value) {
  PrinterTarget target;
  while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
  if (value.empty()) return target;
  if (value.front() != '|') {
    target.kind = PrinterTarget::Kind::kFile;
    target.path = std::string(value);
    return target;
  }
  value.remove_prefix(1);
  while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
  if (value.empty()) return target;
  target.kind = PrinterTarget::Kind::kPipe;
  target.command = std::string(value);
  return target;
}

namespace {

const char* const kVariables[kPrinterDeviceCount] = {"TAVO_LPT1", "TAVO_LPT2", "TAVO_LPT3", "TAVO_LPT4", "TAVO_PRN"};

// Replaces each port without closing its old descriptor, so open ports must be closed first. PRN
// falls back to LPT1 whenever its string parses to no target, even if it holds blanks.
void map_ports(PrinterPorts& ports, const std::array<std::string, kPrinterDeviceCount>& targets) {
  for (int i = 0; i < kPrinterDeviceCount; ++i) {
    ports.ports[static_cast<std::size_t>(i)] = PrinterPort{};
    ports.ports[static_cast<std::size_t>(i)].target = parse_printer_target(targets[static_cast<std::size_t>(i)]);
  }
  ports.prn_is_lpt1 = ports.ports[kPrnDevice].target.kind == PrinterTarget::Kind::kNone;
}

PrinterPorts& program_ports() {
  static PrinterPorts ports = [] {
    PrinterPorts made;
    std::array<std::string, kPrinterDeviceCount> targets;
    for (int i = 0; i < kPrinterDeviceCount; ++i) {
      const char* value = std::getenv(kVariables[i]);
      targets[static_cast<std::size_t>(i)] = value != nullptr ? value : "";
    }
    // The table is passed in because a call to printer_ports() from here would re-enter the
    // initialisation of the static.
    map_ports(made, targets);
    // A spooler that stops early must not end the program with SIGPIPE.
    signal(SIGPIPE, SIG_IGN);
    return made;
  }();
  return ports;
}

// The write end is closed before the wait: a spooler that reads to the end of its input would
// otherwise never exit, and the wait would hang.
void close_port(PrinterPort& port) {
  if (port.fd >= 0) ::close(port.fd);
  port.fd = -1;
  if (port.spooler > 0) {
    int status = 0;
    while (waitpid(port.spooler, &status, 0) < 0 && errno == EINTR) {
    }
  }
  port.spooler = -1;
}

// Starts the spooler's command line through the shell with its input from
// a pipe; false when not even the shell can run.
bool start_spooler(PrinterPort& port) {
  int pipe_fds[2];
  // Close-on-exec keeps a later spooler from inheriting this port's write end; a stray copy would
  // withhold the end of input from the reader.
  if (pipe2(pipe_fds, O_CLOEXEC) != 0) return false;
  // The child reports a failed exec through this pipe.
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) {
    ::close(pipe_fds[0]);
    ::close(pipe_fds[1]);
    return false;
  }
  char shell[] = "/bin/sh";
  char option[] = "-c";
  char* argv[] = {shell, option, port.target.command.data(), nullptr};
  const pid_t pid = fork();
  if (pid == 0) {
    // The copy made by dup2 does not carry close-on-exec, so descriptor 0 survives the exec while
    // the original pipe ends close.
    dup2(pipe_fds[0], 0);
    // An ignored signal stays ignored across exec, so the default is restored for the shell and
    // what it runs.
    signal(SIGPIPE, SIG_DFL);
    execv(shell, argv);
    const int error = errno;
    (void)!write(report[1], &error, sizeof error);
    // _exit skips the exit handlers and stdio buffers copied from the parent, which would
    // otherwise run and be flushed twice.
    _exit(127);
  }
  ::close(pipe_fds[0]);
  ::close(report[1]);
  if (pid < 0) {
    ::close(pipe_fds[1]);
    ::close(report[0]);
    return false;
  }
  int error = 0;
  // A successful exec closes the report pipe and gives 0 bytes here; a failed one gives its errno.
  // A command that the shell cannot find still counts as started, since the shell itself ran.
  const ssize_t got = read(report[0], &error, sizeof error);
  ::close(report[0]);
  if (got > 0) {
    ::close(pipe_fds[1]);
    // Reaps the failed child so that no zombie stays behind.
    waitpid(pid, nullptr, 0);
    return false;
  }
  port.fd = pipe_fds[1];
  port.spooler = pid;
  return true;
}

// Opens the port's target at its first use; false when that fails.
bool ensure_open(PrinterPort& port) {
  if (port.fd >= 0) return true;
  switch (port.target.kind) {
    case PrinterTarget::Kind::kNone: return false;
    case PrinterTarget::Kind::kFile:
      port.fd = ::open(port.target.path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOCTTY, 0666);
      return port.fd >= 0;
    case PrinterTarget::Kind::kPipe: return start_spooler(port);
  }
  return false;
}

// Status of an open port; a parallel or USB printer device reports its own lines.
std::uint8_t port_status(PrinterPort& port) {
  if (port.fault != 0) return port.fault;
  struct stat info {};
  if (port.target.kind == PrinterTarget::Kind::kFile && fstat(port.fd, &info) == 0 && S_ISCHR(info.st_mode)) {
    int lines = 0;
    // Of a reading of 0xDF the mask keeps 0xD8, and the flip gives 0x90: selected and not busy,
    // the same value that files and pipes report.
    if (ioctl(port.fd, LPGETSTATUS, &lines) == 0) {
      // Register lines to BIOS bits: error and acknowledge are active low, busy inverted.
      return static_cast<std::uint8_t>((lines & 0xF8) ^ 0x48);
    }
  }
  return kPrinterSelected | kPrinterNotBusy;
}

// A broken pipe or a vanished device gives 0x09, without the selected bit; other errors give 0x19.
// The callers use that bit to tell the two apart.
std::uint8_t failure_status(int error) {
  if (error == EPIPE || error == ENXIO || error == ENODEV) return kPrinterTimeOut | kPrinterIoError;
  return kPrinterTimeOut | kPrinterIoError | kPrinterSelected;
}

PrinterPort* port_of(int device) {
  const int real = printer_device(device);
  if (real < 0) return nullptr;
  return &printer_ports().ports[static_cast<std::size_t>(real)];
}

// A short write continues where it stopped, and `written` is right on failure too, so the caller
// knows how much went out.
bool write_all(PrinterPort& port, const char* data, std::size_t size, std::size_t& written) {
  written = 0;
  while (written < size) {
    const ssize_t n = ::write(port.fd, data + written, size - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      port.fault = failure_status(errno);
      return false;
    }
    written += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

PrinterPorts& printer_ports() { return program_ports(); }

void close_printer_ports() {
  for (PrinterPort& port : program_ports().ports) close_port(port);
}

void reset_printer_ports(const std::array<std::string, kPrinterDeviceCount>& targets) {
  close_printer_ports();
  map_ports(program_ports(), targets);
}

int printer_device(int device) {
  if (device < 0 || device >= kPrinterDeviceCount) return -1;
  if (device == kPrnDevice && printer_ports().prn_is_lpt1) return 0;
  return device;
}

bool printer_mapped(int device) {
  const PrinterPort* port = port_of(device);
  return port != nullptr && port->target.kind != PrinterTarget::Kind::kNone;
}

std::uint16_t bios_printer_base(int port) {
  static constexpr std::uint16_t kBases[4] = {0x378, 0x278, 0x3BC, 0x2BC};
  // PRN is a valid device number but no BIOS port, so 4 is refused.
  if (port < 0 || port > 3 || !printer_mapped(port)) return 0;
  return kBases[port];
}

std::uint8_t bios_printer_init(int port) {
  if (port < 0 || port > 3 || !printer_mapped(port)) return 0;
  PrinterPort& target = printer_ports().ports[static_cast<std::size_t>(port)];
  // Cleared before the status is read, as port_status would otherwise return the old fault again.
  target.fault = 0;
  if (!ensure_open(target)) return kPrinterTimeOut | kPrinterIoError;
  return port_status(target);
}

std::uint8_t bios_printer_status(int port) {
  if (port < 0 || port > 3 || !printer_mapped(port)) return 0;
  PrinterPort& target = printer_ports().ports[static_cast<std::size_t>(port)];
  if (!ensure_open(target)) return kPrinterTimeOut | kPrinterIoError;
  return port_status(target);
}

std::uint8_t bios_printer_write(int port, std::uint8_t byte) {
  if (port < 0 || port > 3 || !printer_mapped(port)) return kPrinterTimeOut;
  PrinterPort& target = printer_ports().ports[static_cast<std::size_t>(port)];
  if (!ensure_open(target)) return kPrinterTimeOut | kPrinterIoError;
  const std::uint8_t before = port_status(target);
  // After a failed write this returns the stored fault and makes no new attempt.
  if ((before & kPrinterTimeOut) != 0 || (before & kPrinterSelected) == 0) return before;
  const char c = static_cast<char>(byte);
  std::size_t written = 0;
  if (!write_all(target, &c, 1, written)) return target.fault;
  return port_status(target);
}

ErrorCode printer_device_write(int device, const char* data, std::size_t size, std::size_t& written) {
  written = 0;
  PrinterPort* port = port_of(device);
  if (port == nullptr || port->target.kind == PrinterTarget::Kind::kNone) return kDosDriveNotReady;
  if (!ensure_open(*port)) return kDosDriveNotReady;
  const std::uint8_t status = port_status(*port);
  // Paper comes first, so a printer that is both empty and deselected reports the missing paper. A
  // stored 0x09 then ends as not ready and a stored 0x19 as a write fault.
  if ((status & kPrinterOutOfPaper) != 0) return kDosPrinterOutOfPaper;
  if ((status & kPrinterSelected) == 0) return kDosDriveNotReady;
  if ((status & kPrinterTimeOut) != 0) return kDosWriteFault;
  if (!write_all(*port, data, size, written)) return kDosWriteFault;
  return kOk;
}

}  // namespace tavo
