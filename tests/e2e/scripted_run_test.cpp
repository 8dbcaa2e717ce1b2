/*
 * Runs the real tavo binary as a child process and judges it from outside: by exit status, by
 * captured output and by the PNG shots it leaves behind. The scripted tests write a small script
 * into a fresh directory, let the program play it to the end, then read the results from that same
 * directory. The last two tests run without a script: one where no display can be used, one where
 * the program is ended by a signal while it runs.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "support/golden_image.h"
#include "platform/graphics/png_image.h"
#include "run_program.h"

namespace tavo::e2e {
namespace {

// Runs tavo over a script in a fresh directory; the shots land there.
struct ScriptedRun {
  std::string dir = fresh_dir("tavo_e2e_script");
  Finished result;

  // The whole run happens in the constructor, so `result` and the shots are ready once the object
  // exists. The temporary stream closes at the end of its statement, which puts the script on disk
  // before the program starts. TAVO_SCRIPT is a relative name and relies on `dir` being the
  // working directory.
  ScriptedRun(const std::string& script, std::vector<std::string> options = {},
              std::vector<std::string> env = {}) {
    std::ofstream(dir + "/run.script") << script;
    Launch l;
    l.args = {tavo_binary()};
    for (auto& o : options) l.args.push_back(o);
    l.env = std::move(env);
    l.env.push_back("TAVO_SCRIPT=run.script");
    l.dir = dir;
    result = run_program(l);
  }
  std::string file(const std::string& name) const { return dir + "/" + name; }
};

// The main screen with the empty structogram after a click outside every
// field (which does nothing), the pointer over the work area.
TEST(ScriptedTavo, TheFirstScreenShotIsTheSameEveryRunAndAsExpected) {
  const std::string script = "click left 20 400\nmove 300 200\nshot first.png\nkey Alt+X\n";
  ScriptedRun a(script), b(script);
  ASSERT_EQ(a.result.status, 0) << a.result.output;
  ASSERT_EQ(b.result.status, 0) << b.result.output;
  const std::string bytes = read_file(a.file("first.png"));
  ASSERT_FALSE(bytes.empty());
  EXPECT_EQ(bytes, read_file(b.file("first.png")));

  Framebuffer shot;
  ASSERT_EQ(read_png(a.file("first.png"), shot), kOk);
  ASSERT_EQ(shot.width, 640);
  ASSERT_EQ(shot.height, 480);
  EXPECT_TRUE(test::matches_golden(shot, TAVO_TEST_DATA_DIR, "first_screen_vga"));
  // The mouse cursor is in the shot: its black edge and white inside on the
  // white work area.
  EXPECT_EQ(shot.get(300, 205), 0);
  EXPECT_EQ(shot.get(301, 203), 15);
}

TEST(ScriptedTavo, DisplayOptionsChooseTheMode) {
  struct Case {
    const char* option;
    int width, height;
  };
  // The tested option follows a fixed /VGA, so the EGA row expects 640 by 350 although 640 by 480
  // was asked for first: the later option wins.
  for (const Case& c : {Case{"/vga", 640, 480}, Case{"/EGA", 640, 350}, Case{"/HercMono", 720, 348},
                        Case{"/SUPERVGA", 800, 600}, Case{"/EGA", 640, 350}}) {
    ScriptedRun run("shot s.png\n", {"/VGA", c.option, "/MONO", "/MD"});
    ASSERT_EQ(run.result.status, 0) << c.option << run.result.output;
    Framebuffer shot;
    ASSERT_EQ(read_png(run.file("s.png"), shot), kOk) << c.option;
    EXPECT_EQ(shot.width, c.width) << c.option;
    EXPECT_EQ(shot.height, c.height) << c.option;
  }
}

TEST(ScriptedTavo, ExitStatuses) {
  struct Case {
    const char* script;
    std::vector<std::string> env;
    int status;
    const char* output;
  };
  // An exit status keeps only the low eight bits, so 994 arrives as 226 and 992 as 224; the full
  // code is looked for in the output. An empty `output` is found in every text, so those rows
  // check the status alone.
  const Case cases[] = {
      {"wait 5\n", {}, 0, ""},                       // the script runs out while the program waits
      {"key Alt+E\nwait 1\n", {}, 0, ""},
      {"move 1 1\nfly 2\n", {}, 2, "line 2: unknown command \"fly\""},
      // The start's error boxes wait for an answer.
      {"key Enter\nwait 1\n", {"TAVO_MOUSE=absent"}, 994 % 256, "exit code 994"},
      {"key Enter\nwait 1\n", {"TAVO_MOUSE=nocursor"}, 992 % 256, "exit code 992"},
  };
  for (const Case& c : cases) {
    ScriptedRun run(c.script, {}, c.env);
    EXPECT_EQ(run.result.status, c.status) << c.script;
    EXPECT_NE(run.result.output.find(c.output), std::string::npos) << run.result.output;
  }
}

TEST(Tavo, WithoutADisplayItSaysSoAndEndsWithStatus1) {
  Launch l;
  l.args = {tavo_binary()};
  l.unset = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "TAVO_SCRIPT"};
  l.env = {"TAVO_VIDEO=sdl"};
  const Finished f = run_program(l);
  EXPECT_EQ(f.status, 1);
  EXPECT_NE(f.output.find("no display"), std::string::npos) << f.output;
  l.env = {"TAVO_VIDEO=sdl", "SDL_VIDEODRIVER=offscreen"};
  EXPECT_EQ(run_program(l).status, 1);
  l.env = {"TAVO_VIDEO=vga"};
  EXPECT_EQ(run_program(l).status, 1);
}

TEST(Tavo, ATerminationSignalEndsWith128PlusTheSignal) {
  for (const int sig : {SIGTERM, SIGINT, SIGHUP}) {
    Launch l;
    l.args = {tavo_binary()};
    l.unset = {"TAVO_SCRIPT"};
    l.env = {"TAVO_VIDEO=headless"};
    l.dir = fresh_dir("tavo_e2e_signal");
    const std::string out = l.dir + "/out.txt";
    const pid_t pid = start_program(l, out);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // With WNOHANG, 0 means the child is still running. A program that ended early fails here with
    // its log, before a signal goes to a process already reaped.
    ASSERT_EQ(waitpid(pid, nullptr, WNOHANG), 0) << "tavo ended by itself: " << read_file(out);
    kill(pid, sig);
    // SIGTERM, for example, must give 128 + 15 = 143; -1 would mean it outlived the ten seconds.
    EXPECT_EQ(wait_program(pid, 10), 128 + sig);
  }
}

}  // namespace
}  // namespace tavo::e2e
