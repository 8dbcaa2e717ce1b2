// The buttons of the system, hardware and printer settings and of the root
// attributes answer a click near either corner of what they are drawn on, in
// a folder with no structograms and in one full of them: OK keeps a changed
// setting, ABBRUCH takes it back, "Zurück" returns to the system settings.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "editor_run.h"
#include "support/golden_image.h"

namespace tavo::e2e {
namespace {

std::string at(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }

// The dialogs cover the VGA work area (55, 16, 579 x 408); OK and ABBRUCH
// are 100 x 20 at its foot.
constexpr int kAreaX = 55, kAreaY = 16;
constexpr int kOkX = kAreaX + 579 / 2 - 130, kCancelX = kAreaX + 579 / 2 + 30, kButtonY = kAreaY + 408 - 26;
// "Zurück" of the hardware settings.
constexpr int kBackX = kAreaX + 440, kBackY = kAreaY + 236;

// The mouse parked above the compared part of the work area: the shape of
// its cursor is not what these tests look at.
const std::string kPark = "move 600 20\nwait 2\n";
Framebuffer below_cursor(const Framebuffer& shown) { return test::area_of(shown, kAreaX, 60, 579, 364); }
const std::string kOpenSystem = "click left " + at(command_icon_x(4), kRowY) + "\nwait 2\n";
const std::string kOpenPrinter = "dblclick left " + at(command_icon_x(7), kRowY) + "\nwait 2\n";

enum class Folder { kEmpty, kFull };

struct DialogRun : EditorRun {
  explicit DialogRun(Folder folder) {
    if (folder == Folder::kFull) {
      for (int i = 0; i < 30; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "A%02d.SMD", i);
        write(name, "PROGRAM Alt\r\n");
      }
    }
  }
};

// Near the top left and the bottom right corner of a button at (x, y).
std::string top_left(int x, int y) { return at(x + 1, y + 1); }
std::string bottom_right(int x, int y, int width = 100, int height = 20) {
  return at(x + width - 2, y + height - 2);
}

TEST(SettingsDialogButtons, OkKeepsAndAbbruchTakesBackAChangeOnTheWholeButton) {
  struct Case {
    const char* what;
    std::string open;
    std::string change;  // a click on a switch of the dialog
    std::string button;
    bool kept;
  };
  // "Mülleimer-Rückfrage" and "Ein Struktogramm pro Seite" change nothing
  // on the main screen.
  const std::string trash = "click left " + at(kAreaX + 310, kAreaY + 108) + "\nwait 2\n";
  const std::string per_page = "click left " + at(kAreaX + 290, kAreaY + 95) + "\nwait 2\n";
  const Case cases[] = {
      {"system, OK top left", kOpenSystem, trash, top_left(kOkX, kButtonY), true},
      {"system, OK bottom right", kOpenSystem, trash, bottom_right(kOkX, kButtonY), true},
      {"system, ABBRUCH top left", kOpenSystem, trash, top_left(kCancelX, kButtonY), false},
      {"system, ABBRUCH bottom right", kOpenSystem, trash, bottom_right(kCancelX, kButtonY), false},
      {"printer, OK top left", kOpenPrinter, per_page, top_left(kOkX, kButtonY), true},
      {"printer, OK bottom right", kOpenPrinter, per_page, bottom_right(kOkX, kButtonY), true},
      {"printer, ABBRUCH top left", kOpenPrinter, per_page, top_left(kCancelX, kButtonY), false},
      {"printer, ABBRUCH bottom right", kOpenPrinter, per_page, bottom_right(kCancelX, kButtonY), false},
  };
  for (Folder folder : {Folder::kEmpty, Folder::kFull}) {
    const char* where = folder == Folder::kEmpty ? "empty folder" : "full folder";
    for (const Case& c : cases) {
      DialogRun run(folder);
      ASSERT_EQ(run.run(kPark + "shot before.png\n" + c.open + kPark + "shot open.png\n" + c.change + "click left " +
                        c.button + "\n" + kPark + "shot closed.png\n" + c.open + kPark +
                        "shot again.png\nkey Esc\nwait 2\n")
                    .status,
                0)
          << where << ", " << c.what << run.result.output;
      const Framebuffer open = below_cursor(run.shot("open.png"));
      const Framebuffer before = below_cursor(run.shot("before.png"));
      EXPECT_NE(open.pixels, before.pixels) << where << ", " << c.what << ": no dialog";
      EXPECT_EQ(below_cursor(run.shot("closed.png")).pixels, before.pixels)
          << where << ", " << c.what << ": the dialog stayed";
      if (c.kept) {
        EXPECT_NE(below_cursor(run.shot("again.png")).pixels, open.pixels) << where << ", " << c.what << ": the change was lost";
      } else {
        EXPECT_EQ(below_cursor(run.shot("again.png")).pixels, open.pixels) << where << ", " << c.what << ": the change was kept";
      }
    }
  }
}

TEST(SettingsDialogButtons, ZurueckReturnsFromTheHardwareSettingsOnTheWholeButton) {
  const std::string hardware = "click left " + at(kAreaX + 400, kAreaY + 168) + "\nwait 2\n";
  for (Folder folder : {Folder::kEmpty, Folder::kFull}) {
    for (const std::string& back : {top_left(kBackX, kBackY), bottom_right(kBackX, kBackY)}) {
      DialogRun run(folder);
      ASSERT_EQ(run.run(kOpenSystem + kPark + "shot system.png\n" + hardware + kPark + "shot hardware.png\n" +
                        "click left " + back + "\n" + kPark + "shot back.png\nkey Esc\nwait 2\n")
                    .status,
                0)
          << back << run.result.output;
      EXPECT_NE(run.shot("hardware.png").pixels, run.shot("system.png").pixels) << back << ": no hardware settings";
      EXPECT_EQ(run.shot("back.png").pixels, run.shot("system.png").pixels) << back << ": not back";
    }
  }
}

// "Wurzel-Attribute", opened by a right click on the program's name line and
// "Layout": after a change of the placement, OK leaves the program changed
// (the end asks about saving), ABBRUCH leaves it as it was (the end is at once).
TEST(SettingsDialogButtons, TheRootAttributesAnswerOkAndAbbruchOnTheWholeButton) {
  const std::string open_and_change = "click right 90 24\nwait 2\nclick left " + box_button(0, 3, kAreaX, kAreaY) +
                                      "\nwait 2\nclick left 100 50\nwait 2\n" + kPark + "shot open.png\n";
  // OK (164, 121, 60 x 13) and ABBRUCH (248, 121, 61 x 13) with their double frame.
  struct Case {
    const char* what;
    std::string button;
    bool changed;
  };
  const Case cases[] = {
      {"OK, top left", at(165, 122), true},
      {"OK, bottom right", at(220, 132), true},
      {"ABBRUCH, top left", at(249, 122), false},
      {"ABBRUCH, bottom right", at(307, 132), false},
  };
  for (Folder folder : {Folder::kEmpty, Folder::kFull}) {
    const char* where = folder == Folder::kEmpty ? "empty folder" : "full folder";
    for (const Case& c : cases) {
      DialogRun run(folder);
      ASSERT_EQ(run.run(open_and_change + "click left " + c.button + "\nwait 2\n" + kPark +
                        "shot closed.png\nkey Alt+X\nwait 2\nshot asked.png\n")
                    .status,
                0)
          << where << ", " << c.what << run.result.output;
      EXPECT_NE(test::area_of(run.shot("closed.png"), kAreaX, 24, 280, 128).pixels,
                test::area_of(run.shot("open.png"), kAreaX, 24, 280, 128).pixels)
          << where << ", " << c.what << ": the dialog stayed";
      EXPECT_EQ(run.exists("asked.png"), c.changed) << where << ", " << c.what;
    }
  }
}

}  // namespace
}  // namespace tavo::e2e
