// The rescue file: written only when something is unsaved (the text being
// typed included), as a new file of the user's alone, never over another
// rescue file or through a link, in a folder no other user can write into,
// and told with the host path; the next start offers to load it.
#include <gtest/gtest.h>

#include "idle_editor.h"

namespace tavo::e2e {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSmall =
    "PROGRAM Klein\r\nPROCEDURE Haupt\r\nATTRIBUTE\r\nATTR_END\r\nBEGIN\r\nANWEISUNG\r\nATTRIBUTE\r\nTEXT\r\n"
    "a := 1\r\nTEXTEND\r\nATTR_END\r\nEND\r\n\r\n";

// What tavo-cli reads from a file of the run's folder, as JSON.
std::string dump(const EditorRun& run, const std::string& name) {
  Launch l;
  l.dir = run.dir;
  l.args = {std::string(TAVO_BIN_DIR) + "/tavo-cli", "dump", name};
  return run_program(l).output;
}

// Types into the statement, then waits at SYNC until the signal comes.
const std::string kTypeAndWait = kTypeIntoFirstStatement + kReadSyncBlock + "wait 1\nkey Esc\nkey Esc\n";

TEST(Rescue, ASignalRescuesTheTypedTextIntoANewFileOfTheUsersAlone) {
  struct Case {
    const char* name;
    int signal;
    const char* knob;      // TAVO_FAIL_WRITE
    bool program_in_prog;  // the program's file lies in prog/, else in the start folder
    const char* prepare;   // "rescue": another editor's rescue file; "link": a planted link; "shared": mode 0777
    const char* written;   // the rescue file, relative to the run's folder; "" for none
  };
  const Case cases[] = {
      {"a free start folder", SIGTERM, "", false, "", "TAVOTEMP.$$$"},
      {"another editor's rescue file", SIGHUP, "", false, "rescue", "TAVOTEMP.$01"},
      {"a link planted under the rescue name", SIGTERM, "", false, "link", "TAVOTEMP.$01"},
      {"a read-only start folder", SIGTERM, "EROFS:0", true, "", "prog/TAVOTEMP.$$$"},
      {"a start folder others can write", SIGTERM, "", true, "shared", "prog/TAVOTEMP.$$$"},
      {"the program's folder is the start folder", SIGTERM, "EACCES:0", false, "", "state/tavo/TAVOTEMP.$$$"},
      {"no folder takes it", SIGTERM, "ENOSPC", true, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditorRun run;
    const std::string prepare = c.prepare;
    fs::create_directories(run.file("prog"));
    fs::create_directories(run.file("other"));
    const std::string program = c.program_in_prog ? "prog/KLEIN.SMD" : "KLEIN.SMD";
    run.write(program, kSmall);
    run.write("other/victim.txt", "victim\n");
    if (prepare == "rescue") run.write("TAVOTEMP.$$$", "old rescue\r\n");
    if (prepare == "link") fs::create_symlink(run.file("other/victim.txt"), run.file("TAVOTEMP.$$$"));
    if (prepare == "shared") fs::permissions(run.dir, fs::perms::all);
    // A rescue file there at the start is offered first: "Nein".
    const std::string decline = prepare == "rescue" || prepare == "link" ? "key Enter\n" : "";
    const pid_t pid = start_scripted_editor(
        run, decline + kTypeAndWait, {"/MD", run.file(program)},
        {std::string("TAVO_FAIL_WRITE=") + c.knob, "XDG_STATE_HOME=" + run.file("state"), "TMPDIR=" + run.file("other")});
    ASSERT_EQ(kill(pid, c.signal), 0);
    EXPECT_EQ(wait_program(pid, 20), 128 + c.signal);
    fs::permissions(run.dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec);
    const std::string output = run.read("out.txt");

    // The whole folder: the program, what was there, and the one new file.
    std::vector<std::string> expected = {"KLEIN.SMD", "SYNC", "TAVO.INI", "other/victim.txt", "out.txt", "run.script"};
    if (c.program_in_prog) expected[0] = "prog/KLEIN.SMD";
    if (!prepare.empty() && prepare != "shared") expected.push_back("TAVOTEMP.$$$");
    if (*c.written != '\0') expected.push_back(c.written);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(files_below(run), expected);
    EXPECT_EQ(run.read(program), kSmall);
    EXPECT_EQ(run.read("other/victim.txt"), "victim\n");
    if (prepare == "rescue") {
      EXPECT_EQ(run.read("TAVOTEMP.$$$"), "old rescue\r\n");
    }
    if (prepare == "link") {
      EXPECT_TRUE(fs::is_symlink(run.file("TAVOTEMP.$$$")));
    }

    if (*c.written == '\0') {
      EXPECT_NE(output.find("tavo: Die Daten konnten in keiner Datei gespeichert werden! (Fehler 101)"),
                std::string::npos)
          << output;
      continue;
    }
    // The file is the user's alone, the folder made for it too, and it holds
    // the program with the text as typed so far.
    const fs::path rescue = run.file(c.written);
    EXPECT_EQ(fs::status(rescue).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    if (std::string(c.written).starts_with("state/")) {
      EXPECT_EQ(fs::status(run.file("state/tavo")).permissions() & fs::perms::all, fs::perms::owner_all);
    }
    const std::string rescued = dump(run, c.written);
    EXPECT_NE(rescued.find("\"program\":\"Klein\""), std::string::npos) << rescued;
    EXPECT_NE(rescued.find("\"neua := 1\""), std::string::npos) << rescued;
    EXPECT_NE(output.find("tavo: Alle Daten wurden in der Datei " + rescue.string() + " gespeichert!"),
              std::string::npos)
        << output;
  }
}

// An editor with nothing unsaved writes no rescue file, and says so; two
// such editors in one folder leave it as it was.
TEST(Rescue, NothingUnsavedWritesNothing) {
  EditorRun run;
  run.write("KLEIN.SMD", kSmall);
  const pid_t first = start_idle_editor(run, "KLEIN", {"XDG_STATE_HOME=" + run.file("state")});
  kill(first, SIGTERM);
  EXPECT_EQ(wait_program(first, 20), 128 + SIGTERM);
  EXPECT_NE(run.read("out.txt").find("tavo: Keine ungesicherten Daten: keine Rettungsdatei geschrieben."),
            std::string::npos)
      << run.read("out.txt");
  const std::vector<std::string> expected = {"KLEIN.SMD", "TAVO.INI", "out.txt"};
  EXPECT_EQ(files_below(run), expected);
}

// A crash rescues first and then tells what happened: the box (which waits
// for its OK here) and stderr name the file, or the failure.
TEST(Rescue, ACrashTellsWhatTheRescueDid) {
  for (const bool writable : {true, false}) {
    SCOPED_TRACE(writable ? "written" : "refused");
    EditorRun run;
    run.write("KLEIN.SMD", kSmall);
    const pid_t pid = start_scripted_editor(
        run, kTypeAndWait, {"/MD", "KLEIN"},
        {std::string("TAVO_FAIL_WRITE=") + (writable ? "" : "EROFS"), "XDG_STATE_HOME=" + run.file("state")});
    kill(pid, SIGSEGV);
    std::string output;
    for (int i = 0; i < 100 && output.find("tavo: ") == std::string::npos; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      output = run.read("out.txt");
    }
    kill(pid, SIGKILL);
    wait_program(pid, 10);
    if (writable) {
      EXPECT_NE(output.find("tavo: Alle Daten wurden in der Datei " + run.file("TAVOTEMP.$$$") + " gespeichert!"),
                std::string::npos)
          << output;
      EXPECT_NE(dump(run, "TAVOTEMP.$$$").find("\"neua := 1\""), std::string::npos);
    } else {
      EXPECT_NE(output.find("tavo: Die Daten konnten in keiner Datei gespeichert werden! (Fehler 150)"),
                std::string::npos)
          << output;
      EXPECT_FALSE(run.exists("TAVOTEMP.$$$"));
    }
  }
}

// The next start in a folder with a rescue file tells so and offers to load
// it; loaded, it is a program with a new name, so saving leaves the rescue
// file as it is.
TEST(Rescue, TheNextStartOffersTheRescueFile) {
  std::string rescued = kSmall;
  rescued.replace(rescued.find("a := 1"), 6, "gerettet");
  const std::string save_all = "click left " + std::to_string(command_icon_x(6)) + " " + std::to_string(kRowY) +
                               "\nclick left " + box_button(0, 3, 160, 304) + "\nkey Enter\nwait 2\n";
  for (const bool load : {true, false}) {
    SCOPED_TRACE(load ? "loaded" : "declined");
    EditorRun run;
    run.write("KLEIN.SMD", kSmall);
    run.write("TAVOTEMP.$$$", rescued);
    run.write("TAVOTEMP.$01", rescued);
    // Declined, the save asks before it replaces KLEIN.SMD.
    const std::string answer = load ? "click left " + box_button(0, 2) + "\n" : "key Enter\n";
    const std::string overwrite = load ? "" : "key Enter\nwait 2\n";
    ASSERT_EQ(run.run("wait 1\nshot offer.png\n" + answer + save_all + overwrite + "key Alt+E\n", {"/MD", "KLEIN"}).status, 0)
        << run.result.output;
    expect_golden(run.file("offer.png"), "rescue_offer");
    EXPECT_EQ(run.read("TAVOTEMP.$$$"), rescued);
    EXPECT_EQ(run.read("TAVOTEMP.$01"), rescued);
    if (load) {
      EXPECT_NE(run.read("GERETTET.SMD").find("gerettet"), std::string::npos);
      EXPECT_EQ(run.read("KLEIN.SMD"), kSmall);
    } else {
      // Declined: the program of the command line is saved back over itself.
      EXPECT_FALSE(run.exists("GERETTET.SMD"));
      EXPECT_EQ(run.read("KLEIN.BAK"), kSmall);
    }
  }
}

}  // namespace
}  // namespace tavo::e2e
