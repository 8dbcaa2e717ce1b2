// The dialogs the main screen opens, each run in the real tavo from a
// script: the system and printer settings with their files, the help index
// and its topics, the text editor's help, source skeletons and the text
// attributes of a symbol.
#include <gtest/gtest.h>

#include <string>

#include "config/printer_settings.h"
#include "config/settings.h"
#include "config/settings_files.h"
#include "editor_run.h"
#include "support/golden_image.h"
#include "support/write_targets.h"

namespace tavo::e2e {
namespace {

constexpr const char* kSmall =
    "PROGRAM Klein\r\nPROCEDURE Haupt\r\nATTRIBUTE\r\nATTR_END\r\nBEGIN\r\nANWEISUNG\r\nATTRIBUTE\r\nTEXT\r\n"
    "a := 1\r\nTEXTEND\r\nATTR_END\r\nEND\r\n\r\n";
// Where KLEIN.SMD shows its statement "a := 1".
constexpr const char* kStatement = "100 51";

std::string point(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }
// A place of a dialog, relative to the work area's top left corner.
std::string in_work_area(int x, int y) { return point(55 + x, 16 + y); }
std::string icon(int k) { return point(command_icon_x(k), kRowY); }
// Field 13 (settings), 15 (save and source), 16 (print), 17 (help).
const std::string kSettingsIcon = icon(4);
const std::string kSaveIcon = icon(6);
const std::string kPrintIcon = icon(7);
const std::string kHelpIcon = icon(8);
// "OK" of the settings dialogs.
const std::string kDialogOk = in_work_area(579 / 2 - 80, 408 - 16);
// Row r of the file selector's list (1 = the first), and its file name box.
std::string selector_row(int r) { return point(176 + 80, 140 + 45 + 10 * r); }
const std::string kSelectorName = point(176 + 184, 140 + 118);

// The dialogs and the help draw in the work area; only it is compared, so
// that the free-memory status below does not matter.
void expect_work_area_golden(const EditorRun& run, const std::string& shot, const std::string& name) {
  const Framebuffer fb = run.shot(shot);
  EXPECT_TRUE(test::matches_golden(test::area_of(fb, 55, 16, 579, 408), TAVO_TEST_DATA_DIR, name)) << shot;
}

// Whether the mouse-button picture stands in the work area's bottom right
// corner (the programs here leave that corner empty).
bool mouse_picture_shown(const Framebuffer& fb) {
  int drawn = 0;
  for (int y = 16 + 408 - 100; y < 16 + 408; ++y)
    for (int x = 55 + 579 - 200; x < 55 + 579; ++x) drawn += fb.get(x, y) != 15;
  return drawn > 0;
}

TEST(WiredDialogs, SystemSettingsFromTheSettingsIconWriteTheirFileAndTakeEffect) {
  EditorRun run;
  // Open, switch "Extra-Hilfe" off, save the configuration ("Ja"), OK.
  const std::string script = "wait 1\nshot before.png\nclick left " + kSettingsIcon + "\nwait 1\nshot dialog.png\n" +
                             "click left " + in_work_area(314, 97) + "\nclick left " + kSaveIcon +
                             "\nkey Enter\nclick left " + kDialogOk + "\nwait 1\nshot after.png\nkey Alt+X\n";
  ASSERT_EQ(run.run(script).status, 0) << run.result.output;
  expect_work_area_golden(run, "dialog.png", "system_dialog");
  EXPECT_TRUE(mouse_picture_shown(run.shot("before.png")));
  EXPECT_FALSE(mouse_picture_shown(run.shot("after.png")));

  Settings saved;
  ASSERT_TRUE(read_system_settings_file(dos_dir(run.dir), true, saved)) << run.dir;
  EXPECT_FALSE(saved.show_hints);
  EXPECT_TRUE(saved.confirm_delete);
  // The next start reads the file: no picture from the first screen on.
  ASSERT_EQ(run.run("wait 1\nshot next.png\n").status, 0) << run.result.output;
  EXPECT_FALSE(mouse_picture_shown(run.shot("next.png")));
}

TEST(WiredDialogs, SystemSettingsCancelledWriteNothing) {
  EditorRun run;
  const std::string script = "click left " + kSettingsIcon + "\nclick left " + in_work_area(314, 97) +
                             "\nkey Esc\nwait 1\nshot after.png\nkey Alt+X\n";
  ASSERT_EQ(run.run(script).status, 0) << run.result.output;
  EXPECT_TRUE(mouse_picture_shown(run.shot("after.png")));
  EXPECT_FALSE(run.exists("TAVO_CS.CFG"));
}

// A run whose printer definitions are the one laser printer in PRT/.
struct PrinterRun : EditorRun {
  PrinterRun() {
    std::filesystem::create_directories(file("PRT"));
    std::filesystem::copy_file(std::string(TAVO_BIN_DIR) + "/LASER.PRT", file("PRT/LASER.PRT"));
    write_ini("");
    std::string ini = read("TAVO.INI");
    const std::string key = "PRINTERS :";
    const std::size_t at = ini.find(key) + key.size();
    ini.replace(at, ini.find("\r\n", at) - at, dos_dir(file("PRT")));
    write("TAVO.INI", ini);
  }
};

TEST(WiredDialogs, PrinterSettingsFromADoubleClickOnThePrintIcon) {
  PrinterRun run;
  // Load LASER.PRT (row 2 after ".."), confirm the margin hint, switch the
  // display to inches, save the configuration, OK.
  const std::string script = "wait 1\ndblclick left " + kPrintIcon + "\nclick left " + in_work_area(74, 33) +
                             "\nclick left " + selector_row(2) + "\nkey Enter\nwait 1\nshot laser.png\n" +
                             "click left " + in_work_area(294, 237) + "\nclick left " + kSaveIcon +
                             "\nkey Enter\nclick left " + kDialogOk + "\nwait 1\nshot after.png\nkey Alt+X\n";
  ASSERT_EQ(run.run(script).status, 0) << run.result.output;
  expect_work_area_golden(run, "laser.png", "printer_dialog_laser");

  PrinterSettings saved;
  ASSERT_TRUE(read_printer_settings_file(dos_dir(run.dir), true, saved)) << run.dir;
  EXPECT_EQ(saved.printer_file_name, "LASER.PRT");
  EXPECT_TRUE(saved.inch_display);
  // Back on the main screen the dimensions field measures with the printer.
  const Framebuffer after = run.shot("after.png");
  EXPECT_TRUE(test::matches_golden(test::area_of(after, 352, 427, 248, 10), TAVO_TEST_DATA_DIR,
                                   "dimensions_in_inches"));
}

TEST(WiredDialogs, PrinterDefinitionsOpenInTheTextEditor) {
  PrinterRun run;
  const std::string original = run.read("PRT/LASER.PRT");
  // "Zum Edieren laden", LASER.PRT, an X typed at the start, ^K D, "Ja" to
  // save, the selector's OK on the same name and "Ja" to overwrite.
  const std::string script = "dblclick left " + kPrintIcon + "\nclick left " + in_work_area(206, 36) +
                             "\nclick left " + selector_row(2) + "\nwait 1\nshot editor.png\ntype X\n" +
                             "key Ctrl+K\nkey d\nkey Enter\nkey Enter\nkey Enter\nkey Esc\nwait 1\nkey Alt+X\n";
  ASSERT_EQ(run.run(script).status, 0) << run.result.output;
  expect_work_area_golden(run, "editor.png", "printer_definition_editor");
  EXPECT_EQ(run.read("PRT/LASER.PRT"), "X" + original);
  EXPECT_EQ(run.read("PRT/LASER.BAK"), original);
}

TEST(WiredDialogs, TheSaveQuestionAfterCtrlKDShowsNoPrefixInTheStatusLine) {
  // The editor stays on the screen under the question "speichern?": the
  // status line's first cells are as before the command (no "^K").
  PrinterRun run;
  const std::string script = "dblclick left " + kPrintIcon + "\nclick left " + in_work_area(206, 36) +
                             "\nclick left " + selector_row(2) + "\nwait 1\nshot editor.png\nkey Ctrl+K\nwait 1\n" +
                             "shot prefix.png\nkey d\nwait 1\nshot question.png\nkey Enter\nkey Esc\nkey Esc\n" +
                             "wait 1\nkey Alt+X\n";
  ASSERT_EQ(run.run(script).status, 0) << run.result.output;
  const auto status_start = [&](const char* shot) { return test::area_of(run.shot(shot), 56, 17, 24, 10).pixels; };
  EXPECT_NE(status_start("prefix.png"), status_start("editor.png"));  // "^K" while the second key is awaited
  EXPECT_EQ(status_start("question.png"), status_start("editor.png"));
}

TEST(WiredDialogs, APrinterDefinitionKeepsTheBytesOfTheLinesOnlyPassed) {
  // Sequences that end in blanks, a tab and a blank, and lines that are
  // only passed by the cursor: saved, only the edited first line changed.
  PrinterRun run;
  const std::string rest = "TYP: 5\r\nRESET: ^[E  \r\nNEUE SEITE: ^L \r\nZEILE:\t \r\n";
  run.write("PRT/BLANKS.PRT", "NAME: Blanks\r\n" + rest);
  const std::string script = "dblclick left " + kPrintIcon + "\nclick left " + in_work_area(206, 36) +
                             "\nclick left " + selector_row(2) + "\nwait 1\n" +
                             "key Down\nkey Down\nkey Down\nkey Down\nkey Up\nkey Ctrl+Q\nkey r\ntype X\n" +
                             "key Down\nkey Down\nkey Ctrl+K\nkey d\nkey Enter\nkey Enter\nkey Enter\nkey Esc\nwait 1\nkey Alt+X\n";
  ASSERT_EQ(run.run(script).status, 0) << run.result.output;
  EXPECT_EQ(run.read("PRT/BLANKS.BAK"), "NAME: Blanks\r\n" + rest);
  EXPECT_EQ(run.read("PRT/BLANKS.PRT"), "XNAME: Blanks\r\n" + rest);
}

TEST(WiredDialogs, HelpIndexFromF1AndTheHelpIconAndATopic) {
  EditorRun run;
  // F1, leave with the right button; the help icon; the topic
  // "Textattribute" from the list.
  const std::string script = "move 300 200\nwait 1\nshot main.png\nkey F1\nwait 1\nshot f1.png\n"
                             "click right 300 200\nwait 1\nshot left.png\nclick left " +
                             kHelpIcon + "\nmove 300 200\nwait 1\nshot icon.png\nclick left 100 174\n" +
                             "move 300 200\nwait 1\nshot topic.png\nclick right 300 200\nwait 1\nkey Alt+E\n" +
                             "wait 1\nshot end.png\n";
  ASSERT_EQ(run.run(script).status, 0) << run.result.output;
  EXPECT_FALSE(run.exists("end.png"));  // back in the main loop, Alt+E ended it
  expect_work_area_golden(run, "f1.png", "help_index");
  expect_work_area_golden(run, "topic.png", "help_topic_text_attributes");
  EXPECT_EQ(run.shot("icon.png").pixels, run.shot("f1.png").pixels);
  // Leaving the index brings the work area back.
  EXPECT_EQ(run.shot("left.png").pixels, run.shot("main.png").pixels);
}

TEST(WiredDialogs, TheTextEditorsF1ShowsItsHelpTopic) {
  EditorRun run;
  run.write("KLEIN.SMD", kSmall);
  const std::string script = std::string("wait 1\nclick left ") + kStatement +
                             "\nwait 1\nkey F1\nwait 1\nshot help.png\nclick right 300 300\nkey Ctrl+K\nkey d\n"
                             "wait 1\nkey Alt+E\nwait 1\nshot end.png\n";
  ASSERT_EQ(run.run(script, {"/MD", "KLEIN"}).status, 0) << run.result.output;
  EXPECT_FALSE(run.exists("end.png"));
  expect_work_area_golden(run, "help.png", "help_topic_editors");
}

TEST(WiredDialogs, MouseMotionInsideADialogLeavesTheEditorsCursorAlone) {
  // The mouse moves in the help (closed with a right click) or to the "Nein"
  // of the Esc question; the text typed afterwards lands where the cursor was.
  struct Case {
    const char* name;
    std::string dialog;
    const char* saved_line;
  };
  const Case cases[] = {
      {"help", "key F1\nwait 1\nmove 400 300\nmove 560 420\nclick right 560 420\n", "Za := 1\r\n"},
      {"Esc question", "type Y\nkey Esc\nwait 1\nmove 250 250\nclick left " + box_button(1, 2) + "\n",
       "YZa := 1\r\n"},
  };
  for (const Case& c : cases) {
    EditorRun run;
    run.write("KLEIN.SMD", kSmall);
    const std::string script = std::string("wait 1\nclick left ") + kStatement + "\nwait 1\n" + c.dialog +
                               "type Z\nkey Ctrl+K\nkey d\nwait 1\nclick left " + kSaveIcon + "\nclick left " +
                               box_button(0, 3, 160, 304) + "\nkey Enter\nkey Enter\nwait 1\n";
    ASSERT_EQ(run.run(script, {"/MD", "KLEIN"}).status, 0) << c.name << run.result.output;
    EXPECT_NE(run.read("KLEIN.SMD").find(c.saved_line), std::string::npos) << c.name << "\n" << run.read("KLEIN.SMD");
  }
}

// A run with only the Pascal definition in SSD/.
struct SourceRun : EditorRun {
  SourceRun() {
    write("KLEIN.SMD", kSmall);
    std::filesystem::create_directories(file("SSD"));
    for (const char* name : {"PASCAL.SSD", "PASCAL.INC"})
      std::filesystem::copy_file(std::string(TAVO_BIN_DIR) + "/" + name, file(std::string("SSD/") + name));
    std::string ini = read("TAVO.INI");
    const std::string key = "SSD      :";
    const std::size_t at = ini.find(key) + key.size();
    ini.replace(at, ini.find("\r\n", at) - at, dos_dir(file("SSD")));
    write("TAVO.INI", ini);
  }
  // A right click on the save icon: "Alles", PASCAL.SSD, the tab answer
  // (`tabs`: a click on a button, or Enter for the default), the name.
  static std::string source(const std::string& tabs, const std::string& name) {
    return "click right " + kSaveIcon + "\nclick left " + box_button(0, 3) + "\nclick left " + selector_row(2) +
           "\n" + tabs + "\nclick left " + kSelectorName + "\ntype " + name + "\nkey Enter\nwait 1\n";
  }
};

TEST(WiredDialogs, SourceOutputFromTheSaveIconKeepsTheTabAnswer) {
  SourceRun run;
  // The first run answers "SPACEs"; the second takes the default, which is
  // that answer now.
  const std::string script = SourceRun::source("click left " + box_button(0, 2), "EINS") +
                             SourceRun::source("key Enter", "ZWEI") + "key Alt+X\n";
  ASSERT_EQ(run.run(script, {"/MD", "KLEIN"}).status, 0) << run.result.output;
  for (const char* name : {"EINS.PAS", "ZWEI.PAS"}) {
    const std::string text = run.read(name);
    EXPECT_EQ(text.rfind("PROGRAM Klein;\r\n", 0), 0u) << name << "\n" << text;
    EXPECT_NE(text.find("\r\n        a := 1\r\n"), std::string::npos) << name << "\n" << text;
    EXPECT_EQ(text.find('\t'), std::string::npos) << name;
  }
}

TEST(WiredDialogs, SourceOutputWithTabs) {
  SourceRun run;
  ASSERT_EQ(run.run(SourceRun::source("key Enter", "EINS") + "key Alt+X\n", {"/MD", "KLEIN"}).status, 0)
      << run.result.output;
  EXPECT_NE(run.read("EINS.PAS").find("\r\n\ta := 1\r\n"), std::string::npos) << run.read("EINS.PAS");
}

TEST(WiredDialogs, TextAttributesFromARightClickTurnTheText) {
  EditorRun run;
  run.write("KLEIN.SMD", kSmall);
  // The box stands at the work area's top left: "Drehung", then "Gedreht".
  // Alt+X then asks, since the program changed: "speichern", OK, "Ja".
  const std::string script = std::string("wait 1\nclick right ") + kStatement + "\nclick left " +
                             box_button(0, 3, 55, 16) + "\nclick left " + box_button(0, 3, 55, 16) +
                             "\nmove 300 200\nwait 1\nshot turned.png\nkey Alt+X\nkey Enter\nkey Enter\nkey Enter\n"
                             "wait 1\n";
  ASSERT_EQ(run.run(script, {"/MD", "KLEIN"}).status, 0) << run.result.output;
  expect_work_area_golden(run, "turned.png", "text_turned");
  const std::string saved = run.read("KLEIN.SMD");
  EXPECT_NE(saved.find("\r\nROTATE\r\n"), std::string::npos) << saved;
  EXPECT_EQ(run.read("KLEIN.BAK"), kSmall);
}

TEST(WiredDialogs, TextAttributesBesideEveryObjectOnlyHint) {
  EditorRun run;
  run.write("KLEIN.SMD", kSmall);
  const std::string script = "wait 1\nclick right 400 300\nwait 1\nshot hint.png\nkey Enter\nkey Alt+X\n";
  ASSERT_EQ(run.run(script, {"/MD", "KLEIN"}).status, 0) << run.result.output;
  expect_work_area_golden(run, "hint.png", "text_attributes_hint");
  EXPECT_FALSE(run.exists("KLEIN.BAK"));
}

// The files the settings dialogs, the printer definition editor and the
// text editor's ^K W write, against every kind of target and a full disk.
const std::vector<std::string> kRunFiles = {"run.script", "sound.log", "TAVO.INI", "after.png", "KLEIN.SMD"};

TEST(WiredDialogs, TheSystemSettingsFileMeetsEveryKindOfTarget) {
  const std::string script = "click left " + kSettingsIcon + "\nclick left " + in_work_area(314, 97) + "\nclick left " +
                             kSaveIcon + "\nkey Enter\nclick left " + kDialogOk + "\nwait 1\nshot after.png\n";
  for (test::TargetKind kind : test::kAllTargetKinds) {
    // The start reads the file first: a FIFO whose writer never ends would
    // hold it there, as it would any program.
    if (kind == test::TargetKind::kFifoWithReader) continue;
    const std::string what = test::target_kind_name(kind);
    EditorRun run;
    test::WriteTarget target(run.dir, "TAVO_CS.CFG", kind);
    if (!target.skip_reason().empty()) {
      std::printf("skipped %s: %s\n", what.c_str(), target.skip_reason().c_str());
      continue;
    }
    target.ignore(kRunFiles);
    ASSERT_EQ(run.run(script).status, 0) << what << run.result.output;
    target.expect_after(test::target_is_writable(kind));
    if (kind == test::TargetKind::kRegular || kind == test::TargetKind::kSymlink) {
      Settings saved;
      ASSERT_TRUE(read_system_settings_file(dos_dir(run.dir), true, saved)) << what;
      EXPECT_FALSE(saved.show_hints) << what;
    }
  }
}

TEST(WiredDialogs, SettingsAndTheIniThroughALinkAndOnAFullDisk) {
  const std::string script = "click left " + kSettingsIcon + "\nclick left " + in_work_area(314, 97) + "\nclick left " +
                             kSaveIcon + "\nkey Enter\nclick left " + kDialogOk + "\nwait 1\nkey Alt+X\n";
  // TAVO.INI as a link into a folder of its own: the link stays, the file
  // it names gets the new content.
  EditorRun linked;
  std::filesystem::create_directories(linked.file("conf"));
  std::filesystem::rename(linked.file("TAVO.INI"), linked.file("conf/TAVO.INI"));
  std::filesystem::create_symlink("conf/TAVO.INI", linked.file("TAVO.INI"));
  linked.write("conf/TAVO.INI", linked.read("conf/TAVO.INI") + "EXTBGI   :\r\n");
  ASSERT_EQ(linked.run(script).status, 0) << linked.result.output;
  EXPECT_TRUE(std::filesystem::is_symlink(linked.file("TAVO.INI")));
  EXPECT_EQ(linked.read("conf/TAVO.INI").find("EXTBGI"), std::string::npos) << linked.read("conf/TAVO.INI");
  EXPECT_NE(linked.read("conf/TAVO.INI").find("SMD      :"), std::string::npos);
  EXPECT_TRUE(linked.exists("TAVO_CS.CFG"));

  // A full disk: the old settings file and the INI stay as they were.
  EditorRun full;
  const std::string ini = full.read("TAVO.INI");
  full.write("TAVO_CS.CFG", "old");
  ASSERT_EQ(full.run(script, {"/MD"}, {"TAVO_FAIL_WRITE=ENOSPC"}).status, 0) << full.result.output;
  EXPECT_EQ(full.read("TAVO_CS.CFG"), "old");
  EXPECT_EQ(full.read("TAVO.INI"), ini);
  for (const auto& entry : std::filesystem::directory_iterator(full.dir)) {
    EXPECT_NE(entry.path().filename().string().rfind(".TAVO-", 0), 0u) << entry.path();
  }
}

TEST(WiredDialogs, PrinterDefinitionsThroughALinkAndOnAFullDisk) {
  // "Zum Edieren laden", LASER.PRT, an X typed at the start, ^K D, "Ja" to
  // save, the selector's OK on the same name and "Ja" to overwrite.
  const std::string script = "dblclick left " + kPrintIcon + "\nclick left " + in_work_area(206, 36) +
                             "\nclick left " + selector_row(2) + "\nwait 1\ntype X\n" +
                             "key Ctrl+K\nkey d\nkey Enter\nkey Enter\nkey Enter\nkey Esc\nwait 1\nkey Alt+X\n";
  PrinterRun linked;
  const std::string original = linked.read("PRT/LASER.PRT");
  std::filesystem::create_directories(linked.file("real"));
  std::filesystem::rename(linked.file("PRT/LASER.PRT"), linked.file("real/LASER.PRT"));
  std::filesystem::create_symlink("../real/LASER.PRT", linked.file("PRT/LASER.PRT"));
  ASSERT_EQ(linked.run(script).status, 0) << linked.result.output;
  EXPECT_TRUE(std::filesystem::is_symlink(linked.file("PRT/LASER.PRT")));
  EXPECT_EQ(linked.read("real/LASER.PRT"), "X" + original);
  EXPECT_EQ(linked.read("real/LASER.BAK"), original);
  EXPECT_FALSE(linked.exists("PRT/LASER.BAK"));

  PrinterRun full;
  ASSERT_EQ(full.run(script + "shot after.png\n", {"/MD"}, {"TAVO_FAIL_WRITE=ENOSPC"}).status, 0);
  EXPECT_EQ(full.read("PRT/LASER.PRT"), original);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(full.file("PRT")), {}), 1);
}

TEST(WiredDialogs, TheTextEditorsBlockWriteMeetsEveryKindOfTarget) {
  // The statement's text editor: the block over "a := 1" (^K B, End, ^K K),
  // ^K W to ziel\ZIEL.TXT, ^K D.
  const std::string script = std::string("wait 1\nclick left ") + kStatement +
                             "\nwait 1\nkey Home\nkey Ctrl+K\nkey b\nkey End\nkey Ctrl+K\nkey k\nkey Ctrl+K\nkey w\n"
                             "type ziel\\ZIEL.TXT\nkey Enter\nwait 1\nshot after.png\n";
  for (test::TargetKind kind : test::kAllTargetKinds) {
    const std::string what = test::target_kind_name(kind);
    EditorRun run;
    run.write("KLEIN.SMD", kSmall);
    test::WriteTarget target(run.file("ziel"), "ZIEL.TXT", kind);
    if (!target.skip_reason().empty()) {
      std::printf("skipped %s: %s\n", what.c_str(), target.skip_reason().c_str());
      continue;
    }
    ASSERT_EQ(run.run(script, {"/MD", "KLEIN"}).status, 0) << what << run.result.output;
    const std::string content = target.expect_after(test::target_is_writable(kind));
    if (test::target_is_writable(kind) && kind != test::TargetKind::kDevice) {
      EXPECT_EQ(content, "a := 1") << what;
    }
  }
}

}  // namespace
}  // namespace tavo::e2e
