#pragma once
// The print output on the printer port: through the BIOS printer service or
// a DOS printer device, and the disk file of a redirected job.
#include <cstdint>
#include <string>

#include "output/print_channel.h"
#include "platform/dos/dos_file.h"
#include "platform/error_code.h"

namespace tavo {

// The BIOS printer service as the channel uses it: the base address word of
// a port and INT 17h functions 1 (initialise) and 0 (print a byte), each
// answering the status byte. By default the platform's ports.
struct BiosPrinterService {
  std::uint16_t (*base)(int port);
  std::uint8_t (*init)(int port);
  std::uint8_t (*write)(int port, std::uint8_t byte);
};
BiosPrinterService platform_bios_printer();

// Clears `job_aborted` and `byte_ignored`, stores the question and makes the
// channel's port the BIOS service of port 0-3 (`bios_output`) or the DOS
// device LPT1-LPT4 / PRN (4). The port is opened by open_print_output.
void setup_port(PrintChannel& channel, bool bios_output, std::uint8_t port_number, PortQuestion question,
                BiosPrinterService bios = platform_bios_printer());

// Opens the port set up last. BIOS: a port without base address is status
// 151, else INT 17h initialise; DOS: the device open. A failure asks; after
// "Wiederhole" the open is tried again, after "Abbruch" the job is aborted.
// Then the printer handles are put into raw mode and the port counts as open.
void open_print_output(PrintChannel& channel);

// The DOS device name of a port number: "LPT1".."LPT4", "PRN".
std::string port_device_name(std::uint8_t port_number);

// The print output to a new disk file, for a redirected job: the port is
// closed, the file created (6703 when it cannot be, DOS's reason then in
// `dos_error` when given; 6704 while a redirection is open; with kKeep an
// old file becomes the backup once the new one is in place).
// end_redirected_output closes the file (or, when the job did not complete,
// drops it and keeps the old one) and marks the port closed, so the next
// job sets it up and opens it again; 0, or the error of putting the file in
// place.
[[nodiscard]] ErrorCode begin_redirected_output(PrintChannel& channel, const std::string& path,
                                                DosBackup backup = DosBackup::kNone, ErrorCode* dos_error = nullptr);
[[nodiscard]] ErrorCode end_redirected_output(PrintChannel& channel, bool complete = true);

// Raw mode of the DOS handles 4 (standard printer) and 3 (standard auxiliary
// device): bit 5 of the device information set or cleared. Returns the last
// IOCTL error (0 when both succeeded); a failure is otherwise ignored.
[[nodiscard]] ErrorCode raw_mode_on();
[[nodiscard]] ErrorCode raw_mode_off();

}  // namespace tavo
