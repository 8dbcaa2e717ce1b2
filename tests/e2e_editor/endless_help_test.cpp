// Files the editor finds on its own, as FIFOs: TAVO.HLP beside the program
// and TAVO.INI in the start folder. Fed without end they stop at the text
// file limit, without a writer they are empty files; the editor says so and
// goes on, and never waits for them.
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

TEST(EndlessHelp, AnIniWithoutEndIsToldOnceTheScreenIsUp) {
  EditorRun run;
  const std::string ini = run.read("TAVO.INI");
  fs::remove(run.file("TAVO.INI"));
  ASSERT_EQ(::mkfifo(run.file("TAVO.INI").c_str(), 0600), 0);
  const int fd = ::open(run.file("TAVO.INI").c_str(), O_RDWR);
  ASSERT_GE(fd, 0);
  // The folders the editor needs, over and over.
  const pid_t feeder = ::fork();
  if (feeder == 0) {
    while (::write(fd, ini.data(), ini.size()) > 0) {
    }
    ::_exit(0);
  }
  ::close(fd);
  const Finished& f = run.run("wait 1\nshot told.png\nkey Enter\nwait 1\nshot after.png\nkey Alt+E\n");
  ::kill(feeder, SIGKILL);
  ::waitpid(feeder, nullptr, 0);
  EXPECT_EQ(f.status, 0) << f.output;
  // The box stood over the start screen and went with Enter.
  const Framebuffer told = run.shot("told.png");
  const Framebuffer after = run.shot("after.png");
  EXPECT_NE(told.pixels, after.pixels);
}

}  // namespace
}  // namespace tavo::e2e
