/*
 * Drives the emulated printer ports from both sides: the BIOS calls, which send one byte at a
 * time, and DOS handles opened on LPTn or PRN. A test maps ports with reset_printer_ports to a
 * host file, a shell command after a bar, or nothing, then sends its bytes. Where the output is
 * checked, close_printer_ports comes before the read, so that the file or command is finished.
 * BIOS ports count from 0 and DOS names from 1: port 0 is LPT1.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include "platform/dos/dos_error.h"
#include "platform/dos/dos_file.h"
#include "platform/ports/printer_port.h"
#include "temp_tree.h"

namespace tavo {
namespace {

using testing::TempTree;

class PrinterPortTest : public ::testing::Test {
 protected:
  // The mapping outlives a test, so an empty one is set here and no target or spooler reaches the
  // next test.
  void TearDown() override { reset_printer_ports({}); }
  TempTree tree;
};

TEST_F(PrinterPortTest, BiosPortWritesToAFile) {
  const std::string out = tree.host("lpt1.out").string();
  reset_printer_ports({out, "", "", "", ""});
  EXPECT_EQ(bios_printer_base(0), 0x378);
  EXPECT_EQ(bios_printer_base(1), 0);
  EXPECT_EQ(bios_printer_init(0), kPrinterSelected | kPrinterNotBusy);
  for (char c : std::string("AB\x1A" "C")) EXPECT_EQ(bios_printer_write(0, static_cast<std::uint8_t>(c)), 0x90);
  close_printer_ports();
  EXPECT_EQ(tree.read("lpt1.out"), "AB\x1A" "C");  // the BIOS passes every byte
}

TEST_F(PrinterPortTest, UnmappedPortIsNotSelected) {
  reset_printer_ports({});
  EXPECT_EQ(bios_printer_status(1) & kPrinterSelected, 0);
  EXPECT_EQ(bios_printer_init(3) & kPrinterSelected, 0);
  DosHandle handle = -1;
  // Opening an unmapped port succeeds; the missing printer shows up at the first write, and the
  // handle still closes normally.
  ASSERT_EQ(dos_open("LPT2", DosOpenMode::kWrite, handle), kOk);
  std::size_t count = 0;
  EXPECT_EQ(dos_write(handle, "x", 1, count), kDosDriveNotReady);
  EXPECT_EQ(dos_close(handle), kOk);
}

TEST_F(PrinterPortTest, SpoolerPipeGetsTheBytes) {
  const std::string out = tree.host("spooled.out").string();
  reset_printer_ports({"", "|cp /dev/stdin " + out, "", "", ""});
  DosHandle handle = -1;
  ASSERT_EQ(dos_open("LPT2", DosOpenMode::kWrite, handle), kOk);
  std::uint16_t info = 0;
  ASSERT_EQ(dos_get_device_info(handle, info), kOk);
  // Raw mode is needed for the 0x1A in the middle of the data, which ends a cooked write; the mask
  // keeps the low byte of the device word.
  ASSERT_EQ(dos_set_device_info(handle, (info | kDeviceRaw) & 0xFF), kOk);
  std::size_t count = 0;
  EXPECT_EQ(dos_write(handle, "ESC\x1A" "data", 8, count), kOk);
  EXPECT_EQ(count, 8u);
  EXPECT_EQ(dos_close(handle), kOk);
  close_printer_ports();
  EXPECT_EQ(tree.read("spooled.out"), "ESC\x1A" "data");
}

TEST_F(PrinterPortTest, CookedWriteStopsAtByte26AndRawModeStays) {
  const std::string out = tree.host("prn.out").string();
  reset_printer_ports({out, "", "", "", ""});
  DosHandle prn = 4;  // the standard printer handle is PRN = LPT1
  std::uint16_t info = 0;
  ASSERT_EQ(dos_get_device_info(prn, info), kOk);
  EXPECT_NE(info & kDeviceIsCharacter, 0);
  EXPECT_EQ(info & kDeviceRaw, 0);
  std::size_t count = 0;
  EXPECT_EQ(dos_write(prn, "AB\x1A" "C", 4, count), kOk);
  // A and B are counted, byte 26 and what follows are dropped, and the call still returns kOk.
  EXPECT_EQ(count, 2u);
  ASSERT_EQ(dos_set_device_info(prn, (info | kDeviceRaw) & 0xFF), kOk);
  // The raw mode belongs to the device: a later open of LPT1 is raw too.
  DosHandle lpt1 = -1;
  ASSERT_EQ(dos_open("C:\\ANY\\LPT1.PRN", DosOpenMode::kWrite, lpt1), kOk);
  EXPECT_EQ(dos_write(lpt1, "D\x1A" "E", 3, count), kOk);
  EXPECT_EQ(count, 3u);
  EXPECT_EQ(dos_close(lpt1), kOk);
  close_printer_ports();
  EXPECT_EQ(tree.read("prn.out"), "ABD\x1A" "E");
  // A file handle has no device bit and refuses IOCTL 4401h.
  tree.file("f.txt", "");
  DosHandle file = -1;
  ASSERT_EQ(dos_open("D:\\F.TXT", DosOpenMode::kRead, file), kOk);
  ASSERT_EQ(dos_get_device_info(file, info), kOk);
  EXPECT_EQ(info & kDeviceIsCharacter, 0);
  EXPECT_EQ(dos_set_device_info(file, kDeviceRaw), kDosInvalidFunction);
  EXPECT_EQ(dos_close(file), kOk);
}

// The spooler is a command line for the shell, as the user would type it:
// redirections and quotes work.
TEST_F(PrinterPortTest, SpoolerIsAShellCommandLine) {
  tree.file("sp aced.out", "");
  const std::string out = tree.host("sp aced.out").string();
  reset_printer_ports({"|  tr a-z A-Z | cat > '" + out + "'", "", "", "", ""});
  EXPECT_EQ(bios_printer_init(0), kPrinterSelected | kPrinterNotBusy);
  for (char c : std::string("esc\x1A")) EXPECT_EQ(bios_printer_write(0, static_cast<std::uint8_t>(c)), 0x90);
  close_printer_ports();
  EXPECT_EQ(tree.read("sp aced.out"), "ESC\x1A");
  // The blank before the bar goes, the two blanks inside the command stay, and a bar followed by
  // blanks maps to nothing.
  const PrinterTarget target = parse_printer_target(" |lp -o  raw");
  EXPECT_EQ(target.kind, PrinterTarget::Kind::kPipe);
  EXPECT_EQ(target.command, "lp -o  raw");
  EXPECT_EQ(parse_printer_target("|  ").kind, PrinterTarget::Kind::kNone);
}

// A command the shell cannot run ends it at once: the next byte fails with
// a time-out instead of crashing the program.
TEST_F(PrinterPortTest, MissingSpoolerFailsWithoutCrash) {
  reset_printer_ports({"|/nonexistent/spooler -x", "", "", "", ""});
  bios_printer_init(0);
  const pid_t shell = printer_ports().ports[0].spooler;
  ASSERT_GT(shell, 0);
  int status = 0;
  // Once the shell has exited, nothing reads the pipe any more. Without this wait the byte could
  // still land in the pipe buffer and succeed. A shell reports 127 for a command it cannot find.
  ASSERT_EQ(waitpid(shell, &status, 0), shell);
  EXPECT_EQ(WEXITSTATUS(status), 127);
  EXPECT_NE(bios_printer_write(0, 'x') & kPrinterTimeOut, 0);
}

}  // namespace
}  // namespace tavo
