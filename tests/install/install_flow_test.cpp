// The installer's flow with a scripted screen and a recording DOS: the
// commands it runs, what it writes, its questions and its exit codes.
#include <gtest/gtest.h>

#include "install_flow.h"
#include "platform/command/command_line.h"
#include "platform/cp437.h"
#include "recording_host.h"
#include "scripted_console.h"

namespace tavo::installer {
namespace {

using namespace tavo::literals;

// Runs the whole installer flow without a real screen or disk. A test first queues the keys in the
// console and sets the host's answers, then go() hands both to run_installer, which consumes the
// keys question by question. Afterwards the test compares the recorded commands, the written
// files, the state and the screen texts with what it expects. The keys must match the questions in
// number and order, because a branch that skips a question also needs one answer less. The last
// tests call the helpers for usage, command and INI lines directly.
struct Installation {
  ScriptedConsole console;
  RecordingHost host;
  InstallState state;
  Ui ui{console, {}, kColourAttributes};
  // No test expects -1, so a flow that never ran cannot pass for one that ended with a real code.
  int exit_code = -1;

  // The default "/M" skips the colour test, so in most tests the first scripted key already
  // answers the question for the target directory. Pass {} to get the colour test, which then
  // needs a J or N in front.
  int go(std::vector<std::string> parameters = {"/M"}, bool colour_adapter = true) {
    exit_code = run_installer(ui, host, parameters, colour_adapter, state);
    return exit_code;
  }
  bool shows(const std::string& text) const { return console.all_text().find(text) != std::string::npos; }
};

// The order is part of the expectation, since the tests compare whole command lists. Each entry
// must end in exactly " >NUL": the test for the option change cuts these five characters off to
// build its own variant.
const std::vector<std::string> kUnpackCommands = {
    "/C LHARC X .\\COMP.LZH *.* >NUL",
    "/C LHARC X .\\DRUCKER\\DRUCKER.LZH   .\\DRUCKER\\  *.* >NUL",
    "/C LHARC X .\\FONTS\\FONTS.LZH       .\\FONTS\\    *.* >NUL",
    "/C LHARC X .\\SPRACHEN\\SPRACHEN.LZH .\\SPRACHEN\\ *.* >NUL",
};

// Takes the first list by value, so kUnpackCommands stays unchanged when it is extended, and calls
// can be nested to keep the commands in running order.
std::vector<std::string> with(std::vector<std::string> first, const std::vector<std::string>& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

TEST(InstallFlow, FullInstallationRunsTheCommandsAndWritesTheIni) {
  Installation run;
  run.console.type("d:\\x");  // lower case becomes D:\X\ everywhere
  run.console.enter();
  run.console.enter();  // "Ja"
  run.console.right();  // "Geschwind."
  run.console.enter();
  run.console.type("n");  // no READ.ME
  EXPECT_EQ(run.go(), 0);

  // The order matters: first the copy, then the four archives, then the old program files are
  // deleted, and the chosen program archive is unpacked last. XCOPY gets the target with its final
  // backslash, while the directory change below gets it without.
  const auto expected = with(with({"/C XCOPY A:\\*.* D:\\X\\ /E /V /S >NUL"}, kUnpackCommands),
                             {"/C DEL TAVO.EXE >NUL", "/C DEL TAVO.OVR >NUL", "/C LHARC X TAVO *.* >NUL"});
  EXPECT_EQ(run.host.commands, expected);
  EXPECT_EQ(run.host.changed_to, std::vector<std::string>{"D:\\X"});
  ASSERT_EQ(run.host.written.count("TAVO.INI"), 1u);
  // Each label is padded to nine characters before the colon, and each line, the last one too,
  // ends in CR LF. The directories carry the typed target in upper case.
  EXPECT_EQ(run.host.written["TAVO.INI"],
            "DRIVERS  :D:\\X\\TREIBER\\\r\nFONTS    :D:\\X\\FONTS\\\r\nPRINTERS :D:\\X\\DRUCKER\\\r\n"
            "OUTPUTS  :D:\\X\\AUSGABEN\\\r\nSMD      :D:\\X\\BEISPIEL\\\r\nSSD      :D:\\X\\SPRACHEN\\\r\n"
            "SSD_OUT  :D:\\X\\PASCAL\\\r\n");
  // "/M" wins here although go() reports a colour adapter.
  EXPECT_TRUE(run.state.mono);
  EXPECT_EQ(row_text(run.console.last, 10).substr(2, 55), "Die Installation von TAVO II ist hiermit abgeschlossen!");
  EXPECT_FALSE(run.shows("neuere Version"));
}

TEST(InstallFlow, SpeicherChoosesTheOverlayVersion) {
  Installation run;
  run.console.enter();  // default C:\TAVO\ .
  run.console.enter();
  run.console.enter();  // " Speicher"
  run.console.type("N");
  EXPECT_EQ(run.go(), 0);
  // The two program versions differ only in the archive of the last command: TAVO_O for "
  // Speicher", TAVO for "Geschwind.".
  EXPECT_EQ(run.host.commands.back(), "/C LHARC X TAVO_O *.* >NUL");
  EXPECT_EQ(run.host.commands.front(), "/C XCOPY A:\\*.* C:\\TAVO\\ /E /V /S >NUL");
}

TEST(InstallFlow, OptimisationHelpAsksAgain) {
  Installation run;
  run.console.enter();
  run.console.enter();
  // The question has three buttons, so one step left from the first lands on the third. After the
  // help one step right is enough for the second, as the selection does not stay on the help
  // button.
  run.console.left();  // cyclic: from " Speicher" to "  HILFE"
  run.console.enter();
  run.console.type("x");  // <<<Taste>>>
  run.console.right();
  run.console.enter();  // "Geschwind." (the question starts on its first button again)
  run.console.type("n");
  EXPECT_EQ(run.go(), 0);
  EXPECT_EQ(run.host.commands.back(), "/C LHARC X TAVO *.* >NUL");
  EXPECT_TRUE(run.console.saw("TAVO kann auf zwei verschiedenen Arten arbeiten:"));
  EXPECT_TRUE(run.console.saw("<<<Taste>>>"));
}

TEST(InstallFlow, AbortAtTheConfirmationCopiesNothing) {
  Installation run;
  run.console.enter();
  run.console.right();  // "NEIN"
  run.console.enter();
  // An abort chosen by the user counts as a regular end with code 0, unlike the failures further
  // down.
  EXPECT_EQ(run.go(), 0);
  EXPECT_TRUE(run.host.commands.empty());
  EXPECT_TRUE(run.host.written.empty());
  EXPECT_EQ(row_text(run.console.last, 23).substr(27, 25), "Abbruch der Installation!");
}

TEST(InstallFlow, FortyCharacterTargetIsShownOnTwoLines) {
  const std::string typed = "C:\\ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!";  // 40 characters
  ASSERT_EQ(typed.size(), 40u);
  Installation run;
  run.console.type(typed);
  run.console.enter();
  run.console.right();
  run.console.enter();
  run.go();
  // The split goes by length alone and not by a backslash: 40 characters give 32 and 8.
  EXPECT_EQ(run.state.target_line_1, typed.substr(0, 32));
  EXPECT_EQ(run.state.target_line_2, typed.substr(32));
  // In the question: the 32 characters and the 8 on lines of their own.
  EXPECT_TRUE(run.console.saw(" " + typed.substr(0, 32) + " "));
  // The trailing blanks show that nothing of the first part is left over behind the eight
  // characters.
  EXPECT_TRUE(run.console.saw(" " + typed.substr(32) + "                         "));
}

TEST(InstallFlow, NewerInstallationOptionChangeCopiesNothingAndKeepsTheIni) {
  Installation run;
  // With both program archives beside TAVO.EXE the flow offers the choices for a newer
  // installation. TAVO.EXE alone leads to the question about an old version, as in
  // OldVersionCanBeKept.
  run.host.files = {"C:\\TAVO\\TAVO.EXE", "C:\\TAVO\\TAVO_O.LZH", "C:\\TAVO\\TAVO.LZH"};
  run.console.enter();  // C:\TAVO\ .
  run.console.right();  // "Opt.ändern"
  run.console.enter();
  run.console.enter();  // " Speicher"
  // After "Opt.ändern" only the version question follows. Neither the confirmation nor the READ.ME
  // question appears, so four keys after the target would be too many.
  EXPECT_EQ(run.go(), 0);
  // The archives keep what the user changed and list it.
  std::vector<std::string> keeping = {"/C DEL TAVO_NEU.$$$ >NUL"};
  for (const std::string& command : kUnpackCommands) {
    // Turns "... *.* >NUL" into "... *.* /K >>TAVO_NEU.$$$". The four commands append to one list,
    // which is why it is deleted before the first of them, so that no older list is mixed in, and
    // once more after the last.
    keeping.push_back(command.substr(0, command.size() - 5) + " /K >>TAVO_NEU.$$$");
  }
  keeping.push_back("/C DEL TAVO_NEU.$$$ >NUL");
  EXPECT_EQ(run.host.commands,
            with(keeping, {"/C DEL TAVO.EXE >NUL", "/C DEL TAVO.OVR >NUL", "/C LHARC X TAVO_O *.* >NUL"}));
  EXPECT_TRUE(run.host.written.empty());
  EXPECT_TRUE(run.state.change_optimisation_only);
  EXPECT_FALSE(run.state.overwrite_newer);
}

TEST(InstallFlow, OverwritingANewerInstallationWarnsAboutTheSettingsFiles) {
  Installation run;
  run.host.files = {"C:\\TAVO\\TAVO.EXE", "C:\\TAVO\\TAVO_O.LZH", "C:\\TAVO\\TAVO.LZH"};
  run.console.enter();
  run.console.enter();  // "Überschr."
  run.console.enter();  // "Ja"
  run.console.enter();
  run.console.type("n");
  EXPECT_EQ(run.go(), 0);
  // The nine characters are "/C XCOPY ": in contrast to the option change, overwriting starts with
  // a full copy.
  EXPECT_EQ(run.host.commands.front().substr(0, 9), "/C XCOPY ");
  EXPECT_TRUE(run.shows("Sie haben eine neuere Version installiert."));
  EXPECT_TRUE(run.shows("Dateien in ALLEN Verzeichnissen!"));
}

TEST(InstallFlow, OldVersionCanBeKept) {
  Installation run;
  run.host.files = {"C:\\TAVO\\TAVO.EXE"};
  run.console.enter();
  run.console.right();  // " ABBRUCH"
  run.console.enter();
  EXPECT_EQ(run.go(), 0);
  EXPECT_TRUE(run.host.commands.empty());
}

TEST(InstallFlow, MissingXcopyAndComspecEndWithTheirCodes) {
  {
    // Each block builds its own Installation, so keys, recorded commands and state of one case
    // cannot leak into the next.
    Installation run;
    run.host.xcopy_on_path = false;
    run.console.right();  // "Hilfe"
    run.console.enter();
    EXPECT_EQ(run.go(), 1);
    EXPECT_TRUE(run.shows("Der DOS-Befehl XCOPY.EXE erlaubt das Kopieren mehrerer Dateien incl."));
  }
  {
    Installation run;
    // XCOPY is still found here, so the flow gets past that check and ends with 2 instead of 1.
    // "ENDE" leaves without the help text.
    run.host.comspec.clear();
    run.console.enter();  // "ENDE"
    EXPECT_EQ(run.go(), 2);
    EXPECT_FALSE(run.shows("Kommando-Prozessor"));
  }
}

TEST(InstallFlow, TooLittleSpaceAsksForANewPathOrAborts) {
  Installation run;
  run.host.free_answers = {1499999, 1500000};
  run.console.enter();
  run.console.enter();  // "Neuer Pfad"
  run.console.type("E:\\T");
  run.console.enter();
  run.console.right();  // "NEIN"
  run.console.enter();
  EXPECT_EQ(run.go(), 0);
  EXPECT_EQ(run.state.target_dir, "E:\\T");

  Installation abort;
  abort.host.free_bytes = 0;
  abort.console.enter();
  abort.console.right();  // " ABBRUCH"
  abort.console.enter();
  EXPECT_EQ(abort.go(), 0);
  EXPECT_TRUE(abort.shows("Abbruch der Installation!"));
}

TEST(InstallFlow, DosErrorsEndWithTheirCodeAndPosition) {
  struct Case {
    std::string failing;  // start of the failing command
    int errorlevel;
    std::string first_line;
    std::string text;
    std::string position;
  };
  // The code is shown right-aligned in two places, hence two blanks before 5 and one before 18.
  // The position tells the copy (1) from the unpacking, and the FONTS archive and the program
  // archive share position 3.
  const std::vector<Case> cases = {
      {"/C XCOPY", 5, "Es trat der DOS-Fehler  5 auf:", "Zugriff verweigert", "Pos.:1"},
      {"/C LHARC X .\\FONTS", 2, "Es trat der DOS-Fehler  2 auf:", "Datei nicht gefunden", "Pos.:3"},
      {"/C LHARC X TAVO ", 18, "Es trat der DOS-Fehler 18 auf:", utf8_to_cp437("Keine weiteren Dateieinträge"), "Pos.:3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failing);
    Installation run;
    // Only a command that starts with the given text fails. The blank at the end of "/C LHARC X
    // TAVO " keeps TAVO_O from matching.
    run.host.errorlevel = [&](const std::string& tail) { return tail.rfind(c.failing, 0) == 0 ? c.errorlevel : 0; };
    run.console.enter();
    run.console.enter();
    // The first two failures stop the flow before the version question, so only the last case
    // needs keys for it. It must choose "Geschwind.", or the failing command would not run at all.
    if (c.failing == "/C LHARC X TAVO ") {
      run.console.right();
      run.console.enter();  // "Geschwind."
    }
    run.console.enter();  // "ENDE" of the error box
    EXPECT_EQ(run.go(), c.errorlevel);
    EXPECT_TRUE(run.console.saw(c.first_line));
    EXPECT_TRUE(run.console.saw(c.text));
    EXPECT_TRUE(run.console.saw(c.position));
    EXPECT_TRUE(run.console.saw("Bitte setzen Sie sich mit MERVA"));
    // This holds even when the last command fails, so the INI may be written only after all
    // commands have succeeded.
    EXPECT_TRUE(run.host.written.empty());
  }
}

TEST(InstallFlow, UnpackingAnArchiveWithoutFilesIsNoError) {
  Installation run;
  // Errorlevel 1 from unpacking this archive is tolerated and the flow goes on to the READ.ME
  // question, while the codes 2, 5 and 18 above end it.
  run.host.errorlevel = [](const std::string& tail) { return tail.find("SPRACHEN.LZH") != std::string::npos ? 1 : 0; };
  run.console.enter();
  run.console.enter();
  run.console.enter();
  run.console.type("n");
  EXPECT_EQ(run.go(), 0);
}

TEST(InstallFlow, SecondDiskIsAskedForUntilItIsThere) {
  // The disk appears at the third look: before the first question, after it
  // (still missing), after the second question.
  class DiskHost : public RecordingHost {
   public:
    int looks = 0;
    bool second_disk_there(std::string_view path) override {
      if (path == "herc.bgi") return false;  // not in the current directory
      // Looks one and two answer no and the third yes, so the question appears exactly twice. The
      // early return above does not count as a look.
      return ++looks >= 3;
    }
  } host;
  ScriptedConsole console;
  console.enter();  // the default target
  console.enter();  // "Ja"
  console.enter();  // "OK": still no disk
  console.enter();  // "OK": now it is there
  console.enter();  // " Speicher"
  console.type("n");
  Ui ui{console, {}, kMonoAttributes};
  InstallState state;
  EXPECT_EQ(run_installer(ui, host, {"/M"}, false, state), 0);
  EXPECT_TRUE(console.saw("Bitte legen Sie die 2. Diskette"));
  ASSERT_GE(host.commands.size(), 3u);
  // There are two copies but three looks: an "OK" without the disk does not start another XCOPY,
  // and unpacking waits until the second copy is done.
  EXPECT_EQ(host.commands[0], host.commands[1]);  // copied again from the second disk
  EXPECT_EQ(host.commands[0].substr(0, 9), "/C XCOPY ");
  EXPECT_EQ(host.commands[2].substr(0, 10), "/C LHARC X");

  RecordingHost never;
  never.second_disk = false;
  ScriptedConsole abort_console;
  abort_console.enter();
  abort_console.enter();
  abort_console.right();  // " ABBRUCH"
  abort_console.enter();
  Ui abort_ui{abort_console, {}, kMonoAttributes};
  InstallState abort_state;
  EXPECT_EQ(run_installer(abort_ui, never, {"/M"}, false, abort_state), 0);
  // The one command is the copy from the first disk, so an abort at this question comes before any
  // unpacking.
  EXPECT_EQ(never.commands.size(), 1u);
  EXPECT_TRUE(never.written.empty());
}

TEST(InstallFlow, IniThatCannotBeWrittenEndsWithFour) {
  Installation run;
  // The exit code is 4 whatever the write error was, so the 5 set here must not come through. The
  // READ.ME question is not reached.
  run.host.write_error = 5;
  run.console.enter();
  run.console.enter();
  run.console.enter();
  run.console.enter();  // "ENDE"
  EXPECT_EQ(run.go(), 4);
}

TEST(InstallFlow, ColourTestDecidesTheAttributes) {
  Installation colour;
  // Without XCOPY the flow ends with 1 right after the colour decision, which keeps these cases
  // short. The Enter is for "ENDE" in that box.
  colour.host.xcopy_on_path = false;
  colour.console.type("J");
  colour.console.enter();
  EXPECT_EQ(colour.go({}, true), 1);
  EXPECT_TRUE(colour.console.saw("Sehen Sie in dieser Box 16 verschiedene Farben? (J/N)"));
  EXPECT_FALSE(colour.state.mono);
  EXPECT_EQ(colour.ui.colours, kColourAttributes);

  Installation mono;
  mono.host.xcopy_on_path = false;
  mono.console.type("xn");  // other keys are ignored
  mono.console.enter();
  EXPECT_EQ(mono.go({}, true), 1);
  EXPECT_TRUE(mono.state.mono);
  EXPECT_EQ(mono.ui.colours, kMonoAttributes);

  for (const char* option : {"/mono", "/m", "/MONO"}) {
    Installation switched;  // in any case the option skips the test
    switched.host.xcopy_on_path = false;
    switched.console.enter();
    EXPECT_EQ(switched.go({option}, true), 1);
    EXPECT_FALSE(switched.console.saw("16 verschiedene Farben"));
    EXPECT_TRUE(switched.state.mono);
  }

  Installation no_colour_adapter;
  no_colour_adapter.host.xcopy_on_path = false;
  no_colour_adapter.console.enter();
  EXPECT_EQ(no_colour_adapter.go({}, false), 1);
  EXPECT_TRUE(no_colour_adapter.state.mono);
}

// The typed target reaches the command processor as one word whatever
// characters of the allowed set it holds, also those a POSIX shell would read.
TEST(InstallFlow, TypedTargetStaysOneWordOfTheCommand) {
  const std::vector<std::string> targets = {
      "C:\\A&B$C`D(E)F'G\\", "C:\\$(RM)\\", "C:\\`ID`\\", "C:\\X;Y\\", "C:\\%PATH%\\", "C:\\A^B!#@{}~\\",
  };
  for (const std::string& target : targets) {
    SCOPED_TRACE(target);
    // Builds the command and reads it back with the parser of the command processor. The source
    // holds a blank on purpose, so both paths must survive as single words.
    const std::string line = xcopy_command("C:\\MY DISK\\", target);
    ASSERT_EQ(line.substr(0, 3), "/C ");
    const CommandLine parsed = parse_command_line(line.substr(3));
    ASSERT_FALSE(parsed.malformed);
    EXPECT_EQ(parsed.words, (std::vector<std::string>{"XCOPY", "C:\\MY DISK\\*.*", target, "/E", "/V", "/S"}));
    EXPECT_EQ(parsed.output, "NUL");
  }
  // A quote inside a path could not be quoted itself, so the result is an empty command instead of
  // a broken one.
  EXPECT_EQ(xcopy_command("C:\\A\"B\\", "C:\\T\\"), "");
}

TEST(InstallFlow, UsageParametersAndIniLines) {
  for (const char* p : {"?", "\\?", "/?", "-?"}) EXPECT_TRUE(is_usage_request(p)) << p;
  // Only the four exact forms count: a doubled question mark, another letter or an empty parameter
  // does not ask for the usage text.
  for (const char* p : {"/M", "??", "/h", ""}) EXPECT_FALSE(is_usage_request(p)) << p;
  const auto lines = ini_lines("C:\\TAVO\\");
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], "DRIVERS  :C:\\TAVO\\TREIBER\\");
  EXPECT_EQ(lines[6], "SSD_OUT  :C:\\TAVO\\PASCAL\\");
}

// The target plus the longest path of the disks (at least a directory and
// an 8.3 name) stays within 80 characters; a longer target is refused
// before anything runs, naming its limit.
TEST(InstallFlow, TargetLengthLimitFollowsTheLongestPathOfTheDisks) {
  const struct {
    std::size_t longest_on_disk;
    std::size_t target_length;  // without the final backslash
    // With 21 on the disk, 58 + 1 for the backslash + 21 makes exactly 80, and 59 is one too many.
    // A longest path of 5 gives the same limit because 21 is the minimum, and 30 lowers it to 49.
    bool refused;
  } cases[] = {{21, 58, false}, {21, 59, true}, {5, 58, false}, {5, 59, true}, {30, 49, false}, {30, 50, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.longest_on_disk) + " " + std::to_string(c.target_length));
    Installation run;
    run.host.longest_on_disk = c.longest_on_disk;
    // The three characters of "C:\" count towards the length, so 58 means 55 times T.
    run.console.type("C:\\" + std::string(c.target_length - 3, 'T'));
    run.console.enter();
    // The same keys serve both outcomes, and both end with 0 and without a command, so the refusal
    // text alone tells them apart.
    run.console.right();  // " ABBRUCH" when refused, "NEIN" at the confirmation otherwise
    run.console.enter();
    EXPECT_EQ(run.go(), 0);
    EXPECT_EQ(run.console.saw("Das Verzeichnis ist zu lang!"), c.refused);
    if (c.refused) {
      const std::size_t limit = 80 - std::max<std::size_t>(21, c.longest_on_disk) - 1;
      EXPECT_TRUE(run.console.saw("Es darf höchstens "_cp437 + std::to_string(limit) + " Zeichen"));
    }
    EXPECT_TRUE(run.host.commands.empty());
  }
}

}  // namespace
}  // namespace tavo::installer
