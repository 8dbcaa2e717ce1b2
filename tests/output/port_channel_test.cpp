/*
 * Checks how a print channel judges port status bytes, asks the user about errors and delivers
 * bytes to a BIOS printer, a mapped file, a spooler command or a redirection file. The first two
 * tests call the status evaluation and the question directly. Tests that print go through
 * setup_port, open_print_output and send, in that order, with scripted answers deciding what
 * follows an error. FakeBios keeps its state in static members, so the fixture resets it before
 * each test. Mapped targets are read back only after close_printer_ports.
 */
#include <gtest/gtest.h>

#include "output/port_channel.h"
#include "output/port_status.h"
#include "output_test_support.h"
#include "platform/ports/printer_port.h"

namespace tavo {
namespace {

TEST(PortStatus, EvaluationOrderLetsNotSelectedWin) {
  // Bit 0x10 is the BIOS "selected" bit: each row without it gives 151, even 0x29, which also
  // carries paper out (0x20) and time-out (0x01). With the bit set, 0x31 gives 159 because paper
  // out beats the time-out, and 0x11 gives 160.
  const std::pair<int, ErrorCode> cases[] = {
      {0x90, 0},     {0x10, 0},     {0x30, 0},   // out of paper while selected is no error
      {0x11, 160},   {0x31, 159},   {0x91, 160},
      {0x29, 151},   {0x00, 151},   {0x01, 151},   {0x20, 151},
  };
  for (const auto& [status, expected] : cases) {
    EXPECT_EQ(evaluate_port_status(static_cast<std::uint8_t>(status)), expected) << std::hex << status;
  }
}

TEST(PortStatus, TheQuestionAndItsAnswers) {
  PrintChannel channel;
  std::vector<testing::Box> asked;
  // The question captures this by reference, so assigning it below changes the next reply: 1
  // aborts, 2 retries, 3 ignores.
  int answer = 2;
  channel.question = [&](int kind, std::string_view text, int def, std::string_view buttons) {
    asked.push_back({kind, std::string(text), def, std::string(buttons)});
    return answer;
  };
  EXPECT_EQ(ask_port_error(channel, 151), PortAnswer::kRetry);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].kind, 2);
  EXPECT_EQ(asked[0].default_button, 2);
  EXPECT_EQ(asked[0].buttons, " Abbruch|Wiederhole|Ignorieren");
  EXPECT_EQ(asked[0].text,
            "    Fehler bei der Ausgabe :|Drucker nicht eingeschaltet;|nicht angeschlossen oder nicht|"
            "selektiert; d.h. ON-LINE?|Ignoriere=Nur f\x81r diesen Fehler|Abbruch  =F\x81r gesamten Ausdruck");
  EXPECT_FALSE(channel.job_aborted);

  answer = 3;
  EXPECT_EQ(ask_port_error(channel, 159), PortAnswer::kIgnore);
  EXPECT_TRUE(channel.byte_ignored);
  EXPECT_NE(asked.back().text.find("Kein Papier - bitte einlegen!|"), std::string::npos);

  answer = 1;
  EXPECT_EQ(ask_port_error(channel, 160), PortAnswer::kAbort);
  EXPECT_TRUE(channel.job_aborted);
  // The literal is split after \x81 because a hex escape takes in every hex digit that follows,
  // and "be" would become part of it.
  EXPECT_NE(asked.back().text.find("Wartezeit \x81" "berschritten und|keine Reaktion!|"), std::string::npos);
  // 152 has no text of its own and gets the fallback message.
  ask_port_error(channel, 152);
  EXPECT_NE(asked.back().text.find("!!!Unbekannter Druckerfehler!!!|"), std::string::npos);

  PrintChannel silent;   // without a question an error aborts the job
  EXPECT_EQ(ask_port_error(silent, 151), PortAnswer::kAbort);
  EXPECT_TRUE(silent.job_aborted);
}

// A BIOS printer that fails on chosen bytes, once each.
struct FakeBios {
  static inline std::string printed;
  static inline std::uint16_t base_address = 0x378;
  // -1 equals no 8-bit value, so nothing fails until a test picks a byte.
  static inline int fail_on = -1;
  static inline std::uint8_t fail_status = 0x11;

  static std::uint16_t base(int) { return base_address; }
  static std::uint8_t init(int) { return 0x90; }
  static std::uint8_t write(int, std::uint8_t byte) {
    // A failing byte is not recorded and fail_on stays set, so a retry of the same byte fails
    // again.
    if (byte == fail_on) return fail_status;
    printed += static_cast<char>(byte);
    return 0x90;
  }
  static BiosPrinterService service() { return {base, init, write}; }
  static void reset() {
    printed.clear();
    base_address = 0x378;
    fail_on = -1;
  }
};

class PortChannel : public ::testing::Test {
 protected:
  void SetUp() override {
    FakeBios::reset();
    dir_ = testing::scratch_dir(::testing::UnitTest::GetInstance()->current_test_info()->name());
  }
  void TearDown() override {
    // Ports are closed before their target files are deleted with the directory.
    close_printer_ports();
    std::filesystem::remove_all(dir_);
  }
  PortQuestion answering(std::deque<int> answers) {
    // The lambda owns a copy of the answers and is mutable so that each call can use one up. Once
    // they run out it replies 1, so an unexpected question aborts the job instead of retrying
    // forever.
    return [this, answers](int kind, std::string_view text, int def, std::string_view buttons) mutable {
      asked.push_back({kind, std::string(text), def, std::string(buttons)});
      if (answers.empty()) return 1;
      const int a = answers.front();
      answers.pop_front();
      return a;
    };
  }

  std::filesystem::path dir_;
  PrintChannel channel;
  std::vector<testing::Box> asked;
};

TEST_F(PortChannel, IgnoreDropsExactlyTheFailingByte) {
  setup_port(channel, true, 0, answering({2, 3}), FakeBios::service());
  open_print_output(channel);
  EXPECT_FALSE(channel.port_closed);
  FakeBios::fail_on = 'b';
  // A dropped byte does not make send fail: 'a' prints, 'b' is refused twice, 'c' still prints,
  // and the result is kOk.
  EXPECT_EQ(send(channel, "abc"), kOk);
  EXPECT_EQ(FakeBios::printed, "ac");   // "Wiederhole" failed again, then "Ignorieren"
  EXPECT_EQ(asked.size(), 2u);
  EXPECT_TRUE(channel.byte_ignored);
}

TEST_F(PortChannel, AbortDropsTheRestAndStopsLaterWrites) {
  setup_port(channel, true, 0, answering({1}), FakeBios::service());
  open_print_output(channel);
  FakeBios::fail_on = 'b';
  (void)send(channel, "abcdef");  // the abort is checked below
  (void)send(channel, "more");  // the abort is checked below
  EXPECT_EQ(FakeBios::printed, "a");
  EXPECT_TRUE(channel.job_aborted);
  // A new set-up starts the next job afresh.
  setup_port(channel, true, 0, answering({}), FakeBios::service());
  EXPECT_FALSE(channel.job_aborted);
}

TEST_F(PortChannel, APortWithoutBaseAddressIsNotSelected) {
  // Base address 0 marks a port that is not there; the question comes from opening the channel,
  // before any byte is sent.
  FakeBios::base_address = 0;
  setup_port(channel, true, 1, answering({2, 1}), FakeBios::service());
  open_print_output(channel);
  ASSERT_EQ(asked.size(), 2u);   // asked, retried, asked again, aborted
  EXPECT_NE(asked[0].text.find("Drucker nicht eingeschaltet;"), std::string::npos);
  EXPECT_TRUE(channel.job_aborted);
  EXPECT_TRUE(channel.port_closed);
}

TEST_F(PortChannel, UnmappedPlatformPortAsksAtOpen) {
  reset_printer_ports({"", "", "", "", ""});
  setup_port(channel, true, 0, answering({1}));
  open_print_output(channel);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_NE(asked[0].text.find("Drucker nicht eingeschaltet;"), std::string::npos);
}

TEST_F(PortChannel, BiosAndDosChannelsReachTheMappedTarget) {
  const auto lpt2 = dir_ / "lpt2.out";
  const auto lpt1 = dir_ / "lpt1.out";
  reset_printer_ports({lpt1.string(), lpt2.string(), "", "", ""});
  setup_port(channel, true, 1, answering({}));
  open_print_output(channel);
  // On the BIOS channel, with the last argument true, 0x1A arrives as 0x1B, as the expected bytes
  // below show. The DOS channel further down passes 0x1A through unchanged.
  EXPECT_EQ(send(channel, std::string("\x1B" "E\x1A", 3), true), kOk);
  EXPECT_EQ(send_line(channel, "x"), kOk);
  close_printer_ports();
  EXPECT_EQ(testing::read_bytes(lpt2), "\x1B" "E\x1B" "x\r\n");

  // The DOS device PRN is LPT1 unless mapped itself.
  setup_port(channel, false, 4, answering({}));
  open_print_output(channel);
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(send(channel, std::string("a\x1A" "b", 3)), kOk);
  channel.port.reset();
  close_printer_ports();
  EXPECT_EQ(testing::read_bytes(lpt1), std::string("a\x1A" "b", 3));
  EXPECT_EQ(port_device_name(0), "LPT1");
  EXPECT_EQ(port_device_name(3), "LPT4");
  EXPECT_EQ(port_device_name(4), "PRN");
}

TEST_F(PortChannel, ASpoolerReceivesTheJob) {
  const auto spooled = dir_ / "spooled.out";
  // The leading bar maps the port to a command that reads the job from its standard input. Reading
  // the file after close_printer_ports needs the command to have finished by then.
  reset_printer_ports({"|dd status=none of=" + spooled.string(), "", "", "", ""});
  setup_port(channel, true, 0, answering({}));
  open_print_output(channel);
  EXPECT_EQ(send(channel, "%!PS\r\nshowpage\r\n"), kOk);
  close_printer_ports();
  EXPECT_EQ(testing::read_bytes(spooled), "%!PS\r\nshowpage\r\n");
  EXPECT_TRUE(asked.empty());
}

TEST_F(PortChannel, RedirectionToAFile) {
  const auto lpt1 = dir_ / "lpt1.out";
  reset_printer_ports({lpt1.string(), "", "", "", ""});
  setup_port(channel, true, 0, answering({}));
  open_print_output(channel);
  const std::string path = (dir_ / "OUT.PRN").string();
  ASSERT_EQ(begin_redirected_output(channel, path), kOk);
  EXPECT_TRUE(channel.redirected);
  // A second redirection is refused with 6704 and leaves the first one working, since the next
  // byte still reaches the file.
  EXPECT_EQ(begin_redirected_output(channel, path), 6704);
  // Unlike on the BIOS port, 0x1A stays 0x1A in a redirected file, even with the last argument
  // true.
  EXPECT_EQ(send(channel, std::string("\x1A", 1), true), kOk);
  EXPECT_EQ(end_redirected_output(channel), kOk);
  EXPECT_FALSE(channel.redirected);
  EXPECT_TRUE(channel.port_closed);
  EXPECT_EQ(testing::read_bytes(path), std::string("\x1A", 1));
  EXPECT_EQ(begin_redirected_output(channel, (dir_ / "NO" / "DIR" / "X.PRN").string()), 6703);
  EXPECT_FALSE(channel.redirected);
}

TEST_F(PortChannel, RawModeOfThePrinterHandles) {
  reset_printer_ports({(dir_ / "lpt1.out").string(), "", "", "", ""});
  // Raw mode is switched on the shared port table, so no channel needs to be set up.
  EXPECT_EQ(raw_mode_on(), kOk);
  EXPECT_TRUE(printer_ports().ports[0].raw);
  EXPECT_EQ(raw_mode_off(), kOk);
  EXPECT_FALSE(printer_ports().ports[0].raw);
}

}  // namespace
}  // namespace tavo
