// Inputs that never end and inputs that come late: a FIFO fed by a process
// of the test. An endless input stops at its reader's limit with an error
// and nothing written; a FIFO the user names is read as cat reads it; a
// FIFO the program looks up on its own never holds up the start.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "cli_fixture.h"

namespace tavo::cli_test {
namespace {

// A process that sends `head` into the FIFO and then `repeat` over and over
// (or, when `repeat` is empty, closes it). Without a delay the FIFO is open
// at once, before the program starts, and stays fed until the test ends;
// with one, the writer comes that much later and opens it as writers do,
// waiting for the reader.
class FifoWriter {
 public:
  FifoWriter(const std::filesystem::path& fifo, std::string head, std::string repeat, int delay_ms = 0) {
    const int ready = delay_ms > 0 ? -1 : ::open(fifo.c_str(), O_RDWR);
    pid_ = ::fork();
    if (pid_ != 0) {
      if (ready >= 0) ::close(ready);
      return;
    }
    ::signal(SIGPIPE, SIG_IGN);
    if (delay_ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms));
    const int fd = ready >= 0 ? ready : ::open(fifo.c_str(), O_WRONLY);
    if (fd < 0) ::_exit(1);
    bool ok = write_all(fd, head);
    while (ok && !repeat.empty()) ok = write_all(fd, repeat);
    ::close(fd);
    ::_exit(0);
  }
  ~FifoWriter() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  FifoWriter(const FifoWriter&) = delete;
  FifoWriter& operator=(const FifoWriter&) = delete;

 private:
  static bool write_all(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
      if (n <= 0) return false;
      done += static_cast<std::size_t>(n);
    }
    return true;
  }
  pid_t pid_ = -1;
};

class FifoInputTest : public CliTest {
 protected:
  std::filesystem::path fifo(const std::string& name) const {
    const std::filesystem::path path = dir_ / name;
    EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0) << path;
    return path;
  }
  // The names in the run's folder besides the fixed ones.
  std::vector<std::string> folder() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir_)) {
      const std::string n = e.path().filename().string();
      if (n != "stdout" && n != "stderr") names.push_back(n);
    }
    std::sort(names.begin(), names.end());
    return names;
  }
};

// The DOS path of a host directory (C: is the host root), with a backslash.
std::string dos_dir(std::string host) {
  for (char& c : host) {
    if (c == '/') c = '\\';
  }
  return "C:" + host + (host.ends_with("\\") ? "" : "\\");
}

std::string lines(const std::string& line, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += line + "\r\n";
  return text;
}

// Every kind of file the commands read, as a FIFO that never ends: the
// command fails with its error, writes no output and never runs out of memory.
TEST_F(FifoInputTest, AnEndlessInputStopsWithAnErrorAndWritesNothing) {
  struct Case {
    const char* name;
    const char* fifo;
    std::string head;
    std::string repeat;
    std::string args;
    const char* error;  // on stderr
  };
  const std::string program = slurp(example());
  const Case cases[] = {
      {"texts without end", "endless.smd", "PROGRAM A\r\nPROCEDURE X\r\nATTRIBUTE\r\nTEXT\r\n", lines("zeile", 64),
       "dump endless.smd", "error 1261"},
      {"empty lines without end", "blank.SMD", "PROGRAM A\r\n", lines("", 4096), "dump blank.SMD",
       "error 107: Eingabe zu lang oder ohne Ende"},
      {"one line without end", "zero.smd", "", std::string(65536, '\0'), "dump zero.smd",
       "error 107: Eingabe zu lang oder ohne Ende"},
      {"an NSD attribute without end", "endless.nsd", "<?xml version=\"1.0\"?><root text=\"", lines("zeile", 64),
       "convert endless.nsd out.smd", "error 107: Eingabe zu lang oder ohne Ende"},
      {"an INI without end", "endless.ini", "", lines("SMD      :C:\\", 64),
       "--ini endless.ini convert " + example() + " out.smd", "error 107: Eingabe zu lang oder ohne Ende"},
      {"a language definition without end", "endless.SSD", "", lines("; kommentar", 64),
       "source " + example() + " endless.SSD out.c", "error 1280"},
      {"a source file without end", "endless.py", "x = 1\n", lines("x = x + 1", 64), "dump endless.py",
       "error 107: Eingabe zu lang oder ohne"},
      {"a printer definition without end", "endless.PRT", "", lines("; kommentar", 64),
       "print " + example() + " endless.PRT out.prn", "error 107: Eingabe zu lang oder ohne Ende"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const std::string& name : folder()) std::filesystem::remove(dir_ / name);
    fifo(c.fifo);
    FifoWriter writer(dir_ / c.fifo, c.head, c.repeat);
    const CliRun r = run("--heap 4000000 " + c.args);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find(c.error), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("bad_alloc"), std::string::npos) << r.err;
    // Only the FIFO is there: no output, no backup, nothing half-written.
    EXPECT_EQ(folder(), std::vector<std::string>{c.fifo});
  }
}

// A FIFO named as input is read as cat reads it: the command waits for the
// writer and takes everything up to its close, also when it comes late.
TEST_F(FifoInputTest, ANamedFifoIsWaitedForAndReadToItsEnd) {
  const std::string program = slurp(example());
  const CliRun direct = run("dump " + example());
  ASSERT_EQ(direct.status, 0) << direct.err;
  struct Case {
    const char* fifo;
    std::string args;
  };
  const Case cases[] = {
      {"late.smd", "dump late.smd"},
      {"late.ini", "--ini late.ini dump " + example()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fifo);
    fifo(c.fifo);
    const bool ini = std::string(c.fifo).ends_with(".ini");
    // The INI names the folders the command needs.
    FifoWriter writer(dir_ / c.fifo, ini ? "FONTS    :" + dos_dir(TAVO_BIN_DIR) + "\r\n" : program, "", 500);
    const CliRun r = run(c.args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, direct.out);
    std::filesystem::remove(dir_ / c.fifo);
  }
  // A source file: read from the FIFO it gives what the same file gives.
  const std::string source = "x = 1\nwhile x < 3:\n    x = x + 1\n";
  put("late.py", source);
  const CliRun regular = run("dump late.py");
  ASSERT_EQ(regular.status, 0) << regular.err;
  std::filesystem::remove(dir_ / "late.py");
  fifo("late.py");
  {
    FifoWriter late(dir_ / "late.py", source, "", 500);
    const CliRun r = run("dump late.py");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, regular.out);
  }
  // Converted from a late FIFO: the whole program arrives in the output.
  fifo("late.SMD");
  FifoWriter writer(dir_ / "late.SMD", program, "", 300);
  const CliRun r = run("convert late.SMD out.smd");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(run("dump out.smd").out, direct.out);
}

// TAVO.INI and the settings files the program finds on its own: a FIFO
// without a writer is an empty file, not a wait (the empty INI leaves the
// font folder unset: the font is missing, the program is read all the same).
TEST_F(FifoInputTest, AFifoFoundByNameNeverHoldsUpTheStart) {
  fifo("TAVO.INI");
  fifo("TAVO_CS.CFG");
  fifo("TAVO_CP.CFG");
  const CliRun r = run("dump " + example());
  EXPECT_NE(r.err.find("error 2002"), std::string::npos) << r.err;
  EXPECT_NE(r.out.find("\"program\":\"Notenrechner\""), std::string::npos) << r.out;
}

// ERROR.MSG beside the program as a FIFO, fed without end or without a
// writer at all: the error box says the file cannot be read.
TEST_F(FifoInputTest, AnErrorMessageFileThatIsAFifoIsUnreadable) {
  const std::filesystem::path prog = dir_ / "prog";
  std::filesystem::create_directories(prog);
  std::error_code ec;
  std::filesystem::create_hard_link(bin_file("tavo-cli"), prog / "tavo-cli", ec);
  if (ec) std::filesystem::copy_file(bin_file("tavo-cli"), prog / "tavo-cli");
  fifo("prog/ERROR.MSG");
  for (const bool fed : {false, true}) {
    SCOPED_TRACE(fed ? "fed without end" : "without a writer");
    std::unique_ptr<FifoWriter> writer;
    if (fed) writer = std::make_unique<FifoWriter>(prog / "ERROR.MSG", "", lines("1: text", 64));
    const CliRun r = run_program((prog / "tavo-cli").string(), "error 1261");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Datei ERROR.MSG nicht lesbar!"), std::string::npos) << r.out;
  }
}

}  // namespace
}  // namespace tavo::cli_test
