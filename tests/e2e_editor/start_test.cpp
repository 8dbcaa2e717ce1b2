// The start of tavo: the main screen in each mode, the settings files and
// every way the start ends the program.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "editor_run.h"
#include "platform/graphics/driver_file.h"

namespace tavo::e2e {
namespace {

TEST(EditorStart, TheMainScreenInEachMode) {
  struct Case {
    const char* option;
    const char* golden;
    int width, height;
  };
  for (const Case& c : {Case{"/VGA", "main_screen_vga", 640, 480}, Case{"/EGA", "main_screen_ega", 640, 350},
                        Case{"/HERCMONO", "main_screen_herc", 720, 348}}) {
    EditorRun run;
    ASSERT_EQ(run.run("wait 1\nshot s.png\n", {"/MD", c.option}).status, 0) << run.result.output;
    const Framebuffer shot = run.shot("s.png");
    EXPECT_EQ(shot.width, c.width);
    EXPECT_EQ(shot.height, c.height);
    expect_golden(run.file("s.png"), c.golden);
  }
}

TEST(EditorStart, TheVersionScreenComesBeforeTheMainScreen) {
  EditorRun run;
  // The first read of the mouse is the cursor check of the start, with the
  // version screen not drawn yet; the main screen follows.
  ASSERT_EQ(run.run("wait 1\nshot s.png\n", {}).status, 0) << run.result.output;
  EXPECT_EQ(run.shot("s.png").get(0, 479), 7);  // the surface of the main screen
}

TEST(EditorStart, TheSystemSettingsFileOfTheBiosVariantIsRead) {
  // surface_bg is the first byte: 2 in the colour file, 5 in the monochrome one.
  for (const auto& [equipment, colour] : {std::pair{"0x27", 2}, std::pair{"0x30", 5}}) {
    EditorRun run;
    run.write("TAVO_CS.CFG", std::string(1, '\x02'));
    run.write("TAVO_MS.CFG", std::string(1, '\x05'));
    ASSERT_EQ(run.run("wait 1\nshot s.png\n", {"/MD"}, {std::string("TAVO_EQUIPMENT=") + equipment}).status, 0);
    EXPECT_EQ(run.shot("s.png").get(0, 479), colour) << equipment;
  }
  EditorRun mono;
  mono.write("TAVO_CS.CFG", std::string(1, '\x02'));
  ASSERT_EQ(mono.run("wait 1\nshot s.png\n", {"/MD", "/MONO"}).status, 0);
  EXPECT_EQ(mono.shot("s.png").get(0, 479), 2);  // /MONO comes after the system settings
}

TEST(EditorStart, DamagedSettingsFilesStillStart) {
  EditorRun run;
  run.write("TAVO_CS.CFG", std::string(300, '\xff'));
  run.write("TAVO_CP.CFG", std::string("\x01\x02\x03\x09", 4));
  ASSERT_EQ(run.run("wait 1\nshot s.png\nkey Alt+X\n").status, 0) << run.result.output;
}

TEST(EditorStart, ExitCodesOfTheStart) {
  struct Case {
    const char* name;
    std::string ini_extra;
    std::vector<std::string> env;
    const char* script;
    int status;
    const char* output;
  };
  const Case cases[] = {
      {"bad EXTMODE", "EXTMODE  :zwei\r\n", {}, "wait 1\n", 996 % 256,
       "Fehlerhaftes Zahlenformat für die Modus-Nummer in der INI-Datei!"},
      {"unknown adapter", "", {"TAVO_ADAPTER=none"}, "wait 1\n", 995 % 256, "exit code 995"},
      {"no mouse driver", "", {"TAVO_MOUSE=absent"}, "key Enter\nwait 1\n", 994 % 256, "exit code 994"},
      {"no mouse cursor", "", {"TAVO_MOUSE=nocursor"}, "key Enter\nwait 1\n", 992 % 256, "exit code 992"},
      {"no umlaut table, ABBRUCH", "", {"TAVO_GRAFTABL=0"}, "click left 367 275\nwait 1\n", 0, ""},
  };
  for (const Case& c : cases) {
    EditorRun run;
    run.write_ini(c.ini_extra);
    const Finished& f = run.run(c.script, {"/MD"}, c.env);
    EXPECT_EQ(f.status, c.status) << c.name << ": " << f.output;
    EXPECT_NE(f.output.find(c.output), std::string::npos) << c.name << ": " << f.output;
  }
  // OK on the umlaut question goes on to the main screen.
  EditorRun umlauts;
  ASSERT_EQ(umlauts.run("key Enter\nwait 1\nshot s.png\n", {"/MD"}, {"TAVO_GRAFTABL=0"}).status, 0);
  EXPECT_EQ(umlauts.shot("s.png").get(0, 479), 7);
}

TEST(EditorStart, DriverFilesDecideTheGraphicsStart) {
  // No driver file: the two lines, the missing file named, and a failed start.
  for (const auto& [extra, named] : {std::pair{"", "Fehlende Treiberdatei: EGAVGA.BGI"},
                                     std::pair{"EXTBGI   :VESA\r\nEXTMODE  :0\r\n", "Fehlende Treiberdatei: VESA.BGI"}}) {
    EditorRun missing;
    std::filesystem::create_directories(missing.file("nodrivers"));
    missing.write_ini(extra, missing.file("nodrivers"));
    const Finished& m = missing.run("wait 1\n");
    EXPECT_EQ(m.status, 1) << m.output;
    EXPECT_NE(m.output.find("BGI-Treiber EGAVGA.BGI oder HERC.BGI nicht unter dem Pfad"), std::string::npos) << m.output;
    EXPECT_NE(m.output.find("\\NODRIVERS\\ gefunden! Programm beendet!"), std::string::npos)
        << m.output;
    EXPECT_NE(m.output.find(named), std::string::npos) << m.output;
  }

  // A damaged driver file: the graphics error -4 ends with 804.
  EditorRun damaged;
  damaged.write("EGAVGA.BGI", "not a driver");
  damaged.write_ini("", damaged.dir);
  EXPECT_EQ(damaged.run("wait 1\n").status, 804 % 256);
  EXPECT_NE(damaged.result.output.find("exit code 804"), std::string::npos);

  // An additional driver whose screen is too small: 991.
  EditorRun small;
  DriverFile file;
  file.modes.push_back(DriverMode{9, 0, 640, 200, 16});
  file.modes.push_back(DriverMode{9, 1, 800, 600, 16});
  const std::vector<std::uint8_t> bytes = encode_driver_file(file);
  small.write("SMALL.BGI", std::string(bytes.begin(), bytes.end()));
  small.write_ini("EXTBGI   :SMALL\r\nEXTMODE  :0\r\n", small.dir);
  EXPECT_EQ(small.run("wait 1\n").status, 991 % 256) << small.result.output;
  // Its other mode starts.
  small.write_ini("EXTBGI   :SMALL\r\nEXTMODE  :1\r\n", small.dir);
  ASSERT_EQ(small.run("wait 1\nshot s.png\n").status, 0) << small.result.output;
  EXPECT_EQ(small.shot("s.png").width, 800);
}

TEST(EditorStart, WithoutAnIniTheProgramDirectoryServes) {
  EditorRun run;
  std::filesystem::remove(run.file("TAVO.INI"));
  ASSERT_EQ(run.run("wait 1\nshot s.png\nkey Alt+E\n", {"/MD", "BEISPIEL"}).status, 0) << run.result.output;
  EXPECT_EQ(run.shot("s.png").get(0, 479), 7);
}

}  // namespace
}  // namespace tavo::e2e
