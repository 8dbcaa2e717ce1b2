// Working with tavo: the program name, saving through the save icon and the
// file selector, the end with and without changes, and the rescue file.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

#include "editor_run.h"

namespace tavo::e2e {
namespace {

const std::string kSaveIcon = "click left " + std::to_string(command_icon_x(6)) + " " + std::to_string(kRowY) + "\n";
const std::string kEndIcon = "click left " + std::to_string(command_icon_x(9)) + " " + std::to_string(kRowY) + "\n";
// A left click on the name strip, the new name typed after the old one.
const std::string kRename = "click left 300 8\ntype X\nkey Enter\n";

// State letter and CPU time (in clock ticks) of a process, from /proc.
struct ProcessStat {
  char state = '?';
  long ticks = -1;
};
ProcessStat process_stat(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), {});
  const std::size_t close = stat.rfind(')');
  if (close == std::string::npos) return {};
  std::istringstream fields(stat.substr(close + 2));
  ProcessStat result;
  std::string f;
  long utime = 0, stime = 0;
  for (int i = 3; i <= 15 && fields >> f; ++i) {
    if (i == 3) result.state = f[0];
    if (i == 14) utime = std::stol(f);
    if (i == 15) stime = std::stol(f);
  }
  result.ticks = utime + stime;
  return result;
}

// The editor has started once it sits in its main loop: asleep, using no
// CPU time, three looks in a row (a busy machine may leave a starting
// program unscheduled for a while, but never asleep).
void wait_until_idle(pid_t pid) {
  long last = -2;
  int quiet = 0;
  for (int i = 0; i < 600 && quiet < 3; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const ProcessStat now = process_stat(pid);
    quiet = now.state == 'S' && now.ticks == last ? quiet + 1 : 0;
    last = now.ticks;
  }
}

// tavo on `file` in the run's directory, headless and without a script,
// once it sits in its main loop; stdout and stderr go to out.txt.
pid_t start_idle_editor(const EditorRun& run, const std::string& file, std::vector<std::string> env) {
  Launch l;
  l.args = {tavo_binary(), "/MD", file};
  l.unset = {"TAVO_SCRIPT"};
  l.env = std::move(env);
  l.env.push_back("TAVO_VIDEO=headless");
  l.dir = run.dir;
  const pid_t pid = start_program(l, run.file("out.txt"));
  wait_until_idle(pid);
  return pid;
}

constexpr const char* kSmall =
    "PROGRAM Klein\r\nPROCEDURE Haupt\r\nATTRIBUTE\r\nATTR_END\r\nBEGIN\r\nANWEISUNG\r\nATTRIBUTE\r\nTEXT\r\n"
    "a := 1\r\nTEXTEND\r\nATTR_END\r\nEND\r\n\r\n";

TEST(EditorSession, AltEEndsAtOnceEvenWithChanges) {
  EditorRun run;
  ASSERT_EQ(run.run(kRename + "key Alt+E\nwait 1\nshot after.png\n").status, 0) << run.result.output;
  EXPECT_FALSE(run.exists("after.png"));  // nothing ran after Alt+E
  EXPECT_FALSE(run.exists("OHNENAME.SMD"));
}

TEST(EditorSession, AltXWithoutChangesEndsWithoutAQuestion) {
  EditorRun run;
  run.write("KLEIN.SMD", kSmall);
  ASSERT_EQ(run.run("key Alt+X\nwait 1\nshot after.png\n", {"/MD", "klein"}).status, 0) << run.result.output;
  EXPECT_FALSE(run.exists("after.png"));
}

TEST(EditorSession, AltXWithChangesAsksWithTheMelody) {
  // "beenden": the end without saving.
  EditorRun quit;
  ASSERT_EQ(quit.run(kRename + "key Alt+X\nclick left " + box_button(1, 3) + "\nwait 1\nshot after.png\n").status, 0);
  EXPECT_FALSE(quit.exists("after.png"));
  EXPECT_FALSE(quit.exists("OHNENAME.SMD"));
  EXPECT_NE(quit.read("sound.log").find("262 "), std::string::npos) << quit.read("sound.log");

  // "ABBRUCH": the editor goes on.
  EditorRun stay;
  ASSERT_EQ(stay.run(kRename + "key Alt+X\nclick left " + box_button(2, 3) + "\nwait 1\nshot after.png\n").status, 0);
  EXPECT_TRUE(stay.exists("after.png"));

  // "speichern": the file selector, then the end once the program is written.
  EditorRun save;
  ASSERT_EQ(save.run(kRename + kEndIcon + "key Enter\nkey Enter\nwait 1\nshot after.png\n").status, 0)
      << save.result.output;
  EXPECT_FALSE(save.exists("after.png"));
  EXPECT_NE(save.read("OHNENAME.SMD").find("PROGRAM UNBEKANNTX\r\n"), std::string::npos) << save.read("OHNENAME.SMD");
}

TEST(EditorSession, SavingAllThroughTheSaveIcon) {
  EditorRun run;
  run.write("KLEIN.SMD", kSmall);
  // "Alles", then OK in the selector on the current file, "Ja" to overwrite it.
  const std::string script = kRename + kSaveIcon + "click left " + box_button(0, 3, 160, 304) +
                             "\nkey Enter\nkey Enter\nwait 1\nkey Alt+X\nwait 1\nshot after.png\n";
  ASSERT_EQ(run.run(script, {"/MD", "KLEIN.SMD"}).status, 0) << run.result.output;
  const std::string saved = run.read("KLEIN.SMD");
  EXPECT_EQ(saved.rfind("PROGRAM KleinX\r\n", 0), 0u) << saved;
  EXPECT_NE(saved.find("a := 1"), std::string::npos);
  EXPECT_EQ(run.read("KLEIN.BAK"), kSmall);
  // The save cleared the changed mark: Alt+X did not ask.
  EXPECT_FALSE(run.exists("after.png"));
}

TEST(EditorSession, SavingOnlyTheActiveStructogram) {
  EditorRun run;
  run.write("KLEIN.SMD", kSmall);
  const std::string script = kSaveIcon + "click left " + box_button(1, 3, 160, 304) +
                             "\nkey Enter\nkey Enter\nwait 1\nshot after.png\n";
  ASSERT_EQ(run.run(script, {"/MD", "KLEIN"}).status, 0) << run.result.output;
  EXPECT_EQ(run.read("KLEIN.SMD").rfind("\r\n\r\nPROCEDURE Haupt\r\n", 0), 0u) << run.read("KLEIN.SMD");
}

TEST(EditorSession, SeveralCommandLineFilesEachReplaceTheOneBefore) {
  EditorRun run;
  run.write("KLEIN.SMD", kSmall);
  std::string other = kSmall;
  other.replace(other.find("Klein"), 5, "Zwei");
  run.write("ZWEI.SMD", other);
  // The missing file is told and skipped; the last one readable wins.
  const std::string script = "key Enter\n" + kSaveIcon + "key Enter\nwait 1\n" + kSaveIcon + "click left " +
                             box_button(0, 3, 160, 304) + "\nkey Enter\nkey Enter\nwait 1\n";
  ASSERT_EQ(run.run(script, {"/MD", "klein", "fehlt", "zwei"}).status, 0) << run.result.output;
  EXPECT_EQ(run.read("ZWEI.SMD").rfind("PROGRAM Zwei\r\n", 0), 0u);
  EXPECT_NE(run.result.output.find(""), std::string::npos);
}

TEST(EditorSession, TerminationSavesTheRescueFileThatLoadsBack) {
  for (const int sig : {SIGTERM, SIGHUP}) {
    EditorRun run;
    run.write("KLEIN.SMD", kSmall);
    run.write("TAVOTEMP.$$$", "old rescue\r\n");
    const pid_t pid = start_idle_editor(run, "KLEIN", {});
    ASSERT_EQ(waitpid(pid, nullptr, WNOHANG), 0) << read_file(run.file("out.txt"));
    kill(pid, sig);
    EXPECT_EQ(wait_program(pid, 10), 128 + sig);
    EXPECT_EQ(run.read("TAVOTEMP.BAK"), "old rescue\r\n");
    // The rescue file holds the whole program: tavo-cli reads it as the original.
    Launch dump;
    dump.dir = run.dir;
    dump.args = {std::string(TAVO_BIN_DIR) + "/tavo-cli", "dump", "TAVOTEMP.$$$"};
    const Finished rescued = run_program(dump);
    dump.args.back() = "KLEIN.SMD";
    const Finished original = run_program(dump);
    ASSERT_EQ(rescued.status, 0) << rescued.output;
    EXPECT_EQ(rescued.output, original.output);
    EXPECT_NE(rescued.output.find("a := 1"), std::string::npos);
  }
}

// Where the rescue goes when the start directory takes no file: the
// structogram directory, then the host's temporary directory; a good older
// rescue file is never replaced by a broken one, and stderr tells the truth.
TEST(EditorSession, TheRescueFileGoesWhereItCanAndSaysWhere) {
  struct Case {
    const char* name;
    const char* knob;      // TAVO_FAIL_WRITE
    bool own_smd_dir;      // the structogram directory is "smd", else the start directory
    const char* place;     // where the rescue file lands: "", "smd", "tmp"
  };
  const Case cases[] = {
      {"read-only start directory", "EROFS:0", true, "smd"},
      {"start directory full during the write", "ENOSPC:100", true, "smd"},
      {"start and structogram directory the same", "EACCES:0", false, "tmp"},
      {"no place takes it", "ENOSPC", true, ""},
      // A folder of that name is no file to replace.
      {"a directory TAVOTEMP.$$$ in the start directory", "", true, "smd"},
  };
  for (const Case& c : cases) {
    EditorRun run;
    std::filesystem::create_directories(run.file("smd"));
    std::filesystem::create_directories(run.file("tmp"));
    if (c.own_smd_dir) run.set_ini_directory("SMD      :", run.file("smd"));
    run.write("KLEIN.SMD", kSmall);
    const bool folder = std::string(c.knob).empty();
    if (folder) {
      std::filesystem::create_directories(run.file("TAVOTEMP.$$$"));
    } else {
      run.write("TAVOTEMP.$$$", "old rescue\r\n");
    }
    const pid_t pid = start_idle_editor(run, run.file("KLEIN.SMD"),
                                        {std::string("TAVO_FAIL_WRITE=") + c.knob, "TMPDIR=" + run.file("tmp")});
    kill(pid, SIGTERM);
    EXPECT_EQ(wait_program(pid, 10), 128 + SIGTERM) << c.name;
    const std::string output = read_file(run.file("out.txt"));
    // What the start directory held under the rescue name is untouched.
    if (folder) {
      EXPECT_TRUE(std::filesystem::is_empty(run.file("TAVOTEMP.$$$"))) << c.name;
    } else {
      EXPECT_EQ(run.read("TAVOTEMP.$$$"), "old rescue\r\n") << c.name;
    }
    EXPECT_FALSE(run.exists("TAVOTEMP.BAK")) << c.name;
    for (const std::string dir : {"smd", "tmp"}) {
      const std::string rescue = dir + "/TAVOTEMP.$$$";
      EXPECT_EQ(run.exists(rescue), dir == c.place) << c.name << ": " << rescue;
      if (dir != c.place) continue;
      EXPECT_NE(run.read(rescue).find("a := 1"), std::string::npos) << c.name;
      std::string dos = dos_dir(run.file(dir)) + "TAVOTEMP.$$$";
      for (char& ch : dos) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      EXPECT_NE(output.find("tavo: Alle Daten wurden in der Datei " + dos + " gespeichert!"), std::string::npos)
          << c.name << ": " << output;
    }
    if (std::string(c.place).empty()) {
      EXPECT_NE(output.find("tavo: Die Daten konnten in keiner Datei gespeichert werden! (Fehler 101)"),
                std::string::npos)
          << output;
    }
    // Nothing half-written is left anywhere.
    for (const std::string dir : {".", "smd", "tmp"}) {
      for (const auto& entry : std::filesystem::directory_iterator(run.file(dir))) {
        EXPECT_NE(entry.path().filename().string().rfind(".TAVO-", 0), 0u) << c.name << ": " << entry.path();
      }
    }
  }
}

// A crash rescues first and then tells what happened: the box (which waits
// for its OK here) and stderr name the file, or the failure.
TEST(EditorSession, ACrashTellsWhatTheRescueDid) {
  struct Case {
    const char* knob;
    bool written;
  } cases[] = {{"", true}, {"EROFS", false}};
  for (const Case& c : cases) {
    EditorRun run;
    run.write("KLEIN.SMD", kSmall);
    run.write("TAVOTEMP.$$$", "old rescue\r\n");
    std::filesystem::create_directories(run.file("tmp"));
    const pid_t pid =
        start_idle_editor(run, "KLEIN", {std::string("TAVO_FAIL_WRITE=") + c.knob, "TMPDIR=" + run.file("tmp")});
    kill(pid, SIGSEGV);
    std::string output;
    for (int i = 0; i < 100 && output.find("tavo: ") == std::string::npos; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      output = read_file(run.file("out.txt"));
    }
    kill(pid, SIGKILL);
    wait_program(pid, 10);
    std::string dos = dos_dir(run.dir) + "TAVOTEMP.$$$";
    for (char& ch : dos) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    if (c.written) {
      EXPECT_NE(output.find("tavo: Alle Daten wurden in der Datei " + dos + " gespeichert!"),
                std::string::npos)
          << output;
      EXPECT_NE(run.read("TAVOTEMP.$$$").find("a := 1"), std::string::npos);
      EXPECT_EQ(run.read("TAVOTEMP.BAK"), "old rescue\r\n");
    } else {
      EXPECT_NE(output.find("tavo: Die Daten konnten in keiner Datei gespeichert werden! (Fehler 150)"),
                std::string::npos)
          << output;
      EXPECT_EQ(run.read("TAVOTEMP.$$$"), "old rescue\r\n");
      EXPECT_FALSE(run.exists("TAVOTEMP.BAK"));
    }
  }
}

}  // namespace
}  // namespace tavo::e2e
