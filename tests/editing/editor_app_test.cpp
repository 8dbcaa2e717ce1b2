// The editor's operations on a real EditorApp over a headless VGA screen,
// with the boxes answered by a recording delegate.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>

#include "editing/dispatch.h"
#include "editing/editor_app.h"
#include "editing/emergency_save.h"
#include "editing/keyboard_command.h"
#include "editing/main_screen.h"
#include "editing/program_commands.h"
#include "editing/screen_update.h"
#include "editing/scrolling.h"
#include "files/smd_reader.h"
#include "platform/cp437.h"
#include "ui/events/event_kind.h"
#include "editor_app_fixture.h"

namespace tavo {
namespace {

using namespace tavo::literals;
using namespace tavo::test;

// The last two checks are what the scrolling test relies on: the structogram is taller than the
// work area but narrower than it.
TEST_F(EditorAppTest, TheFileIsLoadedAndLaidOut) {
  EXPECT_EQ(app->program.program_name.str(), "Lang");
  EXPECT_EQ(app->editor.active_name, "Haupt");
  EXPECT_FALSE(app->program.modified);
  EXPECT_GT(active_height(*app), app->metrics.work_h);
  EXPECT_LT(active_width(*app), app->metrics.work_w);
}

TEST_F(EditorAppTest, CursorKeysScrollWithinTheirLimits) {
  EditorState& e = app->editor;
  const int sh = active_height(*app), h = app->metrics.work_h;
  keyboard_command(*app, kCommandDown);
  EXPECT_EQ(e.scroll_y, 200);
  EXPECT_EQ(e.last_field, 23);
  keyboard_command(*app, kCommandUp);
  EXPECT_EQ(e.scroll_y, 0);
  for (int i = 0; i < 100; ++i) keyboard_command(*app, kCommandDown);
  // A hundred presses run into the lower limit. At this offset h / 4 - 3 pixels of the structogram
  // are still in view, so the keys can scroll well past the point where its end first appears.
  EXPECT_EQ(e.scroll_y, sh - h / 4 + 3);
  // The structogram is narrower than the work area: no change, no redraw.
  e.redraw_work_area = true;
  // The flag was set by hand, so reading false afterwards shows that the command cleared it, not
  // merely that it left it alone.
  keyboard_command(*app, kCommandRight);
  EXPECT_EQ(e.scroll_x, 0);
  EXPECT_FALSE(e.redraw_work_area);
  keyboard_command(*app, kCommandHome);
  EXPECT_EQ(e.scroll_y, 0);
  scroll_jump(*app, 32);
  // The jump stops earlier than the keys do: its largest offset leaves h - 3 pixels of structogram
  // in view, so the end sits 3 pixels above the lower edge of the work area.
  EXPECT_EQ(e.scroll_y, sh - h + 3);
  redraw_work_area(*app);  // the drawing keeps a valid offset
  EXPECT_EQ(e.scroll_y, sh - h + 3);
  // A right click on this field goes back by 50, a quarter of the 200 that one cursor key press
  // moves.
  scroll_step(*app, 22, kClickRight);
  EXPECT_EQ(e.scroll_y, sh - h + 3 - 50);
}

TEST_F(EditorAppTest, KeysThatEndOrDoNothing) {
  EditorState& e = app->editor;
  e.redraw_work_area = true;
  keyboard_command(*app, 'q');
  EXPECT_FALSE(e.redraw_work_area);
  keyboard_command(*app, 27);
  EXPECT_FALSE(e.redraw_work_area);
  EXPECT_FALSE(e.end_requested);
  app->program.modified = true;
  keyboard_command(*app, kCommandAltE);  // no question even with changes
  EXPECT_TRUE(e.end_requested);
  EXPECT_TRUE(boxes.texts.empty());
}

// The height is taken before the key, because the new font changes the line heights only through a
// fresh layout; an unchanged height would mean that the layout was skipped.
TEST_F(EditorAppTest, F4SwitchesTheScreenFontAndLaysOutAgain) {
  const bool before = app->settings.print_image_off;
  const int height = active_height(*app);
  keyboard_command(*app, kCommandF4);
  EXPECT_NE(app->settings.print_image_off, before);
  EXPECT_NE(active_height(*app), height);
}

TEST_F(EditorAppTest, ProgramEndAsksOnlyWithChanges) {
  program_end(*app);
  EXPECT_TRUE(app->editor.end_requested);
  EXPECT_TRUE(boxes.texts.empty());
  // The first call has set the flag, so it is reset by hand; otherwise the checks for a refused
  // end could not succeed.
  app->editor.end_requested = false;
  app->program.modified = true;
  // Answer 3 leaves the editor running and the changes unsaved, so the program is still modified
  // for the next two rounds.
  boxes.answers = {3};
  program_end(*app);
  EXPECT_FALSE(app->editor.end_requested);
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_EQ(boxes.texts[0].rfind("PROGRAMM-ENDE||", 0), 0u);
  // "speichern" with a cancelled selector does not end.
  boxes.answers = {1};
  program_end(*app);
  EXPECT_FALSE(app->editor.end_requested);
  // "speichern" into a file ends once it is written.
  boxes.answers = {1};
  boxes.selector_file = dos_dir(dir) + "NEU.SMD";
  // Only this round has a file name for the selector. Writing the file also clears the modified
  // mark.
  program_end(*app);
  EXPECT_TRUE(app->editor.end_requested);
  EXPECT_TRUE(std::filesystem::exists(dir / "NEU.SMD"));
  EXPECT_FALSE(app->program.modified);
}

TEST_F(EditorAppTest, HintsAndTheEmptyClipboard) {
  dispatch(*app, 12, kHoldLeft);
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_EQ(boxes.texts[0], "|Kein Objekt im Klemmbrett|zum Einfügen vorhanden!"_cp437);
  EXPECT_FALSE(app->editor.redraw_work_area);
  dispatch(*app, 10, kClickLeft);
  ASSERT_EQ(boxes.texts.size(), 2u);
  EXPECT_NE(boxes.texts[1].find("Mausklick L oder R"), std::string::npos);
  // A click in the mouse-button picture switches the hints off.
  app->ui.mouse.press_x = app->metrics.work_x + app->metrics.work_w - 10;
  // The point lies 10 pixels inside the lower right corner of the work area, whatever size the
  // metrics give it.
  app->ui.mouse.press_y = app->metrics.work_y + app->metrics.work_h - 10;
  dispatch(*app, 19, kClickLeft);
  EXPECT_FALSE(app->settings.show_hints);
}

// Error 0 yields the path text, any other code in the table the failure text with its number. A
// line of 32 characters is accepted: "/home/anna/projekte/" has 20, and the next part with its
// slash would make 34, so it moves down. A directory name of 40 letters has no slash to break
// after and is cut after 31 letters, which with the leading slash fill 32; the other 9 start the
// next line.
TEST(RescueMessage, NamesThePathInBoxLinesOrTheFailure) {
  struct Case {
    ErrorCode error;
    std::string path;
    std::string text;
  } cases[] = {
      {0, "/home/anna/TAVOTEMP.$$$", "|Alle Daten wurden in der Datei|/home/anna/TAVOTEMP.$$$|gespeichert!"},
      // Long paths are broken after a slash, every line within the box.
      {0, "/home/anna/projekte/struktogramme/alt/TAVOTEMP.$$$",
       "|Alle Daten wurden in der Datei|/home/anna/projekte/|struktogramme/alt/TAVOTEMP.$$$|gespeichert!"},
      {0, "/" + std::string(40, 'x') + "/TAVOTEMP.$$$",
       "|Alle Daten wurden in der Datei|/" + std::string(31, 'x') + "|" + std::string(9, 'x') +
           "/TAVOTEMP.$$$|gespeichert!"},
      // The host name as the screen font shows it.
      {0, "/home/j\xc3\xbcrgen/TAVOTEMP.$$$", "|Alle Daten wurden in der Datei|/home/j\x81rgen/TAVOTEMP.$$$|gespeichert!"},
      {150, "", "|Die Daten konnten in keiner|Datei gespeichert werden!|(Fehler 150)"},
  };
  for (const Case& c : cases) EXPECT_EQ(rescue_message(c.error, c.path), c.text) << c.path;
}

// Rescue files are never replaced: each rescue takes the next free name.
TEST_F(EditorAppTest, RescuesTakeTheNextFreeName) {
  // The name is changed from the one in LANG.SMD, so finding it in the files read back proves that
  // the state in memory was written.
  app->program.program_name.assign("Gerettet");
  app->dirs.start_dir = dos_dir(dir);
  std::string first;
  std::string second;
  ASSERT_EQ(write_rescue_file(*app, &first), kOk);
  ASSERT_EQ(write_rescue_file(*app, &second), kOk);
  // The rescue reports host paths with slashes although start_dir is in DOS form; the loop below
  // opens the same files by their DOS names.
  EXPECT_EQ(first, (dir / "TAVOTEMP.$$$").string());
  EXPECT_EQ(second, (dir / "TAVOTEMP.$01").string());
  EXPECT_FALSE(std::filesystem::exists(dir / "TAVOTEMP.BAK"));
  EXPECT_TRUE(boxes.texts.empty());
  for (const std::string& rescue : {app->dirs.start_dir + kRescueFileName, app->dirs.start_dir + "TAVOTEMP.$01"}) {
    // Each file is read into a fresh list with its own settings, so nothing from the running
    // application can make the check succeed.
    StructogramList back;
    Settings s;
    PrinterSettings p;
    SmdContext context{back, s, p, {}, {}};
    ASSERT_EQ(init_structogram_list(s.symbol_defaults, back), kOk);
    ASSERT_EQ(load_as_new(context, rescue), kOk);
    EXPECT_EQ(back.program_name.str(), "Gerettet");
    int statements = 0;
    // Counts the top level of the first structogram, which has to hold the 80 statements written
    // by SetUp.
    for (const TreeNode* n = back.first->first_column; n != nullptr; n = n->next) ++statements;
    EXPECT_EQ(statements, 80);
  }
}

}  // namespace
}  // namespace tavo
