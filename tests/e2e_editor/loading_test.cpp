// Loading through the load icon and the file selector in the real tavo: the
// directory TAVO.INI names, and the double click that chooses a file.
#include <gtest/gtest.h>

#include <filesystem>

#include "editor_run.h"

namespace tavo::e2e {
namespace {

constexpr const char* kSmall =
    "PROGRAM Klein\r\nPROCEDURE Haupt\r\nATTRIBUTE\r\nATTR_END\r\nBEGIN\r\nANWEISUNG\r\nATTRIBUTE\r\nTEXT\r\n"
    "a := 1\r\nTEXTEND\r\nATTR_END\r\nEND\r\n\r\n";

std::string at(int x, int y) { return std::to_string(x) + " " + std::to_string(y) + "\n"; }
const std::string kLoadIcon = "click left " + at(command_icon_x(5), kRowY);
const std::string kSaveIcon = "click left " + at(command_icon_x(6), kRowY);
// "   Neu" and "   Dazu" of the load question.
const std::string kNew = "click left " + box_button(0, 3) + "\n";
const std::string kAdd = "click left " + box_button(1, 3) + "\n";
// Row r of the centred file selector's list.
std::string selector_row(int r) { return at(176 + 80, 140 + 45 + 10 * r); }

TEST(Loading, TheSelectorOpensInTheStructogramDirectoryOfTheIni) {
  EditorRun run;
  std::filesystem::create_directories(run.file("PROJ"));
  std::filesystem::create_directories(run.file("SMD_PROJ/SRC"));
  run.write("PROJ/KLEIN.SMD", kSmall);
  // The file as the editor writes it: SSD_OUT, whose path holds "SMD", comes after SMD.
  run.write_ini("SMD      :" + dos_dir(run.file("PROJ")) + "\r\nSSD_OUT  :" + dos_dir(run.file("SMD_PROJ/SRC")) +
                "\r\n");
  // Neu-Laden of the second row (the first is ".."), then saving the active
  // structogram over it ("Aktives", OK, "Ja").
  const std::string script = "wait 1\n" + kLoadIcon + kNew + "click left " + selector_row(2) + "wait 1\n" + kSaveIcon +
                             "click left " + box_button(1, 3, 160, 304) + "\nkey Enter\nkey Enter\nwait 1\n";
  ASSERT_EQ(run.run(script).status, 0) << run.result.output;
  EXPECT_EQ(run.read("PROJ/KLEIN.BAK"), kSmall);
  EXPECT_EQ(run.read("PROJ/KLEIN.SMD").rfind("\r\n\r\nPROCEDURE Haupt\r\n", 0), 0u) << run.read("PROJ/KLEIN.SMD");
}

TEST(Loading, ADoubleClickOnAFileLoadsItAndEndsThere) {
  // A single click and a double click on the file leave the same screen:
  // the file added, no hint about the second click.
  for (const std::string& way : {kNew, kAdd}) {
    EditorRun run;
    run.write("KLEIN.SMD", kSmall);
    const std::string load = "wait 1\nshot before.png\n" + kLoadIcon + way;
    ASSERT_EQ(run.run(load + "click left " + selector_row(2) + "wait 5\nshot click.png\n").status, 0)
        << run.result.output;
    ASSERT_EQ(run.run(load + "dblclick left " + selector_row(2) + "wait 5\nshot double.png\n").status, 0)
        << run.result.output;
    const Framebuffer before = run.shot("before.png");
    const Framebuffer click = run.shot("click.png");
    const Framebuffer twice = run.shot("double.png");
    EXPECT_NE(click.pixels, before.pixels);
    EXPECT_EQ(twice.pixels, click.pixels) << (way == kNew ? "Neu" : "Dazu");
  }
}

TEST(Loading, AnNsdDiagramOnTheCommandLineIsImportedAndSavedBesideItAsSmd) {
  EditorRun run;
  const std::string diagram =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root text=\"&#34;Haupt&#34;\" type=\"program\"><children>"
      "<instruction text=\"&#34;a := 1&#34;\"/></children></root>\n";
  run.write("KLEIN.NSD", diagram);
  // "Alles", then OK in the selector on the offered file, which is new.
  const std::string save = "click left " + std::to_string(command_icon_x(6)) + " " + std::to_string(kRowY) + "\n";
  const std::string script = "wait 1\n" + save + "click left " + box_button(0, 3, 160, 304) + "\nkey Enter\nwait 1\n";
  ASSERT_EQ(run.run(script, {"/MD", "KLEIN.NSD"}).status, 0) << run.result.output;
  const std::string saved = run.read("KLEIN.SMD");
  EXPECT_EQ(saved.rfind("PROGRAM Haupt\r\n", 0), 0u) << saved;
  EXPECT_NE(saved.find("PROCEDURE Haupt\r\n"), std::string::npos);
  EXPECT_NE(saved.find("a := 1"), std::string::npos);
  EXPECT_EQ(run.read("KLEIN.NSD"), diagram);
  EXPECT_FALSE(run.exists("KLEIN.BAK"));

  // The same through the load selector, its extension set to NSD.
  EditorRun typed;
  typed.write("KLEIN.NSD", diagram);
  const std::string load = "wait 1\n" + kLoadIcon + kNew + "click left " + at(176 + 214 + 14, 140 + 97 + 6) +
                           "type NSD\nkey Enter\nwait 1\nclick left " + selector_row(2) + "wait 1\n";
  ASSERT_EQ(typed.run(load + script.substr(7)).status, 0) << typed.result.output;
  EXPECT_EQ(typed.read("KLEIN.SMD"), saved);
  EXPECT_EQ(typed.read("KLEIN.NSD"), diagram);
}

TEST(Loading, AnNsdSubroutineInLatin1KeepsItsResultTypeInTheSavedProgram) {
  EditorRun run;
  const std::string diagram =
      "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<root text=\"&#34;isLeapYear(year): boolean&#34;\" "
      "type=\"sub\"><children><instruction text=\"&#34;Gr\xFC\xDF" "e&#34;\"/></children></root>\n";
  run.write("LEAP.NSD", diagram);
  const std::string save = "click left " + std::to_string(command_icon_x(6)) + " " + std::to_string(kRowY) + "\n";
  const std::string script = "wait 1\n" + save + "click left " + box_button(0, 3, 160, 304) + "\nkey Enter\nwait 1\n";
  ASSERT_EQ(run.run(script, {"/MD", "LEAP.NSD"}).status, 0) << run.result.output;
  const std::string saved = run.read("LEAP.SMD");
  EXPECT_NE(saved.find("PROCEDURE isLeapYear\r\nATTRIBUTE\r\nTEXT\r\nisLeapYear(year): boolean\r\nTEXTEND\r\n"),
            std::string::npos)
      << saved;
  EXPECT_NE(saved.find("PARAMETER\r\nyear\r\nTEXTEND"), std::string::npos) << saved;
  EXPECT_NE(saved.find("Gr\x81\xE1" "e\r\n"), std::string::npos) << saved;
}

}  // namespace
}  // namespace tavo::e2e
