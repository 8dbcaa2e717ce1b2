#pragma once
// The printer ports LPT1-LPT4 and PRN, mapped to host targets:
//   TAVO_LPT1=/dev/usb/lp0      a device or file (a file is appended to)
//   TAVO_LPT1='|lp -o raw'      a host spooler: the command line after "|",
//                               run by /bin/sh -c as the user wrote it for
//                               the machine (pipes, redirections, quotes);
//                               it reads what the port prints on its input.
// TAVO_PRN maps PRN; without it PRN is LPT1, as on DOS. An unmapped port is
// not installed: base address 0 and "not selected" in the status.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <sys/types.h>

#include "platform/error_code.h"

namespace tavo {

// Device numbers: 0-3 are LPT1-LPT4, 4 is PRN.
inline constexpr int kPrinterDeviceCount = 5;
inline constexpr int kPrnDevice = 4;

// INT 17h status bits (AH).
inline constexpr std::uint8_t kPrinterTimeOut = 0x01;
inline constexpr std::uint8_t kPrinterIoError = 0x08;
inline constexpr std::uint8_t kPrinterSelected = 0x10;
inline constexpr std::uint8_t kPrinterOutOfPaper = 0x20;
inline constexpr std::uint8_t kPrinterAcknowledge = 0x40;
inline constexpr std::uint8_t kPrinterNotBusy = 0x80;

struct PrinterTarget {
  enum class Kind { kNone, kFile, kPipe };
  Kind kind = Kind::kNone;
  std::string path;     // kFile
  std::string command;  // kPipe: the shell command line
};

// "" -> none, "|command line" -> pipe, anything else -> file.
PrinterTarget parse_printer_target(std::string_view value);

struct PrinterPort {
  PrinterTarget target;
  int fd = -1;
  pid_t spooler = -1;
  bool raw = false;          // DOS device raw mode (IOCTL 4401h bit 5)
  std::uint8_t fault = 0;    // status bits of the last failure, until the next init
};

struct PrinterPorts {
  std::array<PrinterPort, kPrinterDeviceCount> ports;
  bool prn_is_lpt1 = true;
};

// The program's ports, from the environment at the first use.
PrinterPorts& printer_ports();
// Closes every port (the spoolers get end of input and are waited for) and
// maps them anew: targets for LPT1-LPT4 and PRN ("" for PRN = LPT1).
void reset_printer_ports(const std::array<std::string, kPrinterDeviceCount>& targets);
// Closes every open port, waiting for the spoolers.
void close_printer_ports();

// The device a number really drives (PRN is LPT1 unless mapped itself); -1 when out of range.
int printer_device(int device);
bool printer_mapped(int device);

// The word at 0040:0008 + 2 * port: 378h, 278h, 3BCh, 2BCh for LPT1-LPT4 when
// mapped, else 0.
std::uint16_t bios_printer_base(int port);

// INT 17h functions 1 (initialise), 2 (status) and 0 (print a byte), port 0-3.
std::uint8_t bios_printer_init(int port);
std::uint8_t bios_printer_status(int port);
std::uint8_t bios_printer_write(int port, std::uint8_t byte);

// A DOS write to a printer device: the bytes go out as they are (the byte-26
// rule is the DOS handle's business). 0, or 152 not mapped/not selected,
// 159 out of paper, 160 write fault; `written` counts what went out.
[[nodiscard]] ErrorCode printer_device_write(int device, const char* data, std::size_t size, std::size_t& written);

}  // namespace tavo
