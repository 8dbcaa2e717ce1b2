// TAVO.HLP as a FIFO beside the program: fed without end it stops at the
// text file limit, without a writer it is an empty file; either way the help
// says it found no topics and the editor goes on.
#include <gtest/gtest.h>

#include "idle_editor.h"

namespace tavo::e2e {
namespace {

namespace fs = std::filesystem;

TEST(EndlessHelp, AHelpFileWithoutEndOrWriterEndsInABox) {
  for (const bool fed : {true, false}) {
    SCOPED_TRACE(fed ? "fed without end" : "without a writer");
    EditorRun run;
    // The program's own folder, with the help file as a FIFO.
    fs::create_directories(run.file("prog"));
    std::error_code ec;
    fs::create_hard_link(tavo_binary(), run.file("prog/tavo"), ec);
    if (ec) fs::copy_file(tavo_binary(), run.file("prog/tavo"));
    ASSERT_EQ(::mkfifo(run.file("prog/TAVO.HLP").c_str(), 0600), 0);
    pid_t feeder = -1;
    if (fed) {
      // Open before the editor starts, and kept fed until the test ends.
      const int fd = ::open(run.file("prog/TAVO.HLP").c_str(), O_RDWR);
      ASSERT_GE(fd, 0);
      feeder = ::fork();
      if (feeder == 0) {
        const std::string line = "zeile\r\n";
        while (::write(fd, line.data(), line.size()) > 0) {
        }
        ::_exit(0);
      }
      ::close(fd);
    }
    run.write("run.script", "wait 1\nkey F1\nwait 1\nshot help.png\nkey Enter\nwait 1\nkey Alt+E\n");
    Launch l;
    l.args = {run.file("prog/tavo"), "/MD"};
    l.env = {"TAVO_SCRIPT=run.script"};
    l.dir = run.dir;
    const Finished f = run_program(l, 60);
    if (feeder > 0) {
      ::kill(feeder, SIGKILL);
      ::waitpid(feeder, nullptr, 0);
    }
    EXPECT_EQ(f.status, 0) << f.output;
    EXPECT_EQ(f.output.find("bad_alloc"), std::string::npos) << f.output;
    EXPECT_TRUE(run.exists("help.png"));
  }
}

}  // namespace
}  // namespace tavo::e2e
