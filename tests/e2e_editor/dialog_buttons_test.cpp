// Every button of the file selector and of the message boxes answers a
// click anywhere on what it is drawn on, in a folder with few entries and in
// one that fills the list; message boxes answer Esc with their cancelling
// button and move between their buttons with Tab.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "editor_run.h"
#include "support/golden_image.h"

namespace tavo::e2e {
namespace {

std::string at(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }

// The rename marks a change: PROGRAM UNBEKANNTX.
const std::string kRename = "click left 300 8\ntype X\nkey Enter\n";
// "Alles" of the save icon's question: the selector in saving mode.
const std::string kOpenSaveSelector = "click left " + std::to_string(command_icon_x(6)) + " " +
                                      std::to_string(kRowY) + "\nclick left " + box_button(0, 3, 160, 304) +
                                      "\nwait 2\n";
// The selector's top left corner on the VGA screen (centred).
constexpr int kX = 184, kY = 140;

enum class Folder { kFew, kFull };

struct SelectorRun : EditorRun {
  explicit SelectorRun(Folder folder) {
    if (folder == Folder::kFull) {
      for (int i = 0; i < 30; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "A%02d.SMD", i);
        write(name, "PROGRAM Alt\r\n");
      }
    }
  }
  bool saved_as(const std::string& name) const {
    return exists(name) && read(name).rfind("PROGRAM UNBEKANNTX\r\n", 0) == 0;
  }
};

TEST(SelectorButtons, OkNameAndCancelAnswerOnTheirWholeAreaInEitherFolder) {
  struct Case {
    const char* what;
    std::string clicks;
    const char* saved;  // the file written, or nullptr for none
  };
  const Case cases[] = {
      {"OK, top left corner", "click left " + at(kX + 112, kY + 160) + "\n", "OHNENAME.SMD"},
      {"OK, bottom right corner", "click left " + at(kX + 169, kY + 177) + "\n", "OHNENAME.SMD"},
      {"ABBRUCH, top left corner", "click left " + at(kX + 32, kY + 160) + "\n", nullptr},
      {"ABBRUCH, bottom right corner", "click left " + at(kX + 95, kY + 177) + "\n", nullptr},
      {"the name box", "click left " + at(kX + 175, kY + 112) + "\ntype NEU\nkey Enter\n", "NEU.SMD"},
      // The extension box from its "*." on: the list shows *.TXT, OK keeps .SMD.
      {"the extension box", "click left " + at(kX + 199, kY + 98) + "\ntype TXT\nkey Enter\nclick left " +
                                at(kX + 140, kY + 169) + "\n",
       "OHNENAME.SMD"},
  };
  for (Folder folder : {Folder::kFew, Folder::kFull}) {
    const char* where = folder == Folder::kFew ? "few entries" : "full list";
    for (const Case& c : cases) {
      SelectorRun run(folder);
      ASSERT_EQ(run.run(kRename + kOpenSaveSelector + c.clicks + "wait 2\nshot after.png\n").status, 0)
          << c.what << run.result.output;
      EXPECT_TRUE(run.exists("after.png")) << where << ", " << c.what;
      if (c.saved != nullptr) {
        EXPECT_TRUE(run.saved_as(c.saved)) << where << ", " << c.what;
      } else {
        EXPECT_FALSE(run.exists("OHNENAME.SMD")) << where << ", " << c.what;
      }
    }
  }
}

TEST(SelectorButtons, HoldingOkPaintsNothingButTheButton) {
  SelectorRun run(Folder::kFull);
  ASSERT_EQ(run.run(kRename + kOpenSaveSelector + "move " + at(kX + 140, kY + 169) + "\nwait 2\nshot before.png\n" +
                    "press left\nwait 2\nshot held.png\nrelease left\nwait 2\n")
                .status,
            0)
      << run.result.output;
  EXPECT_TRUE(run.saved_as("OHNENAME.SMD"));
  const Framebuffer before = run.shot("before.png");
  const Framebuffer held = run.shot("held.png");
  // The list, its frame and ABBRUCH stay as they were.
  EXPECT_EQ(test::area_of(held, kX + 8, kY + 40, 100, 138).pixels,
            test::area_of(before, kX + 8, kY + 40, 100, 138).pixels);
  EXPECT_NE(test::area_of(held, kX + 112, kY + 160, 58, 18).pixels,
            test::area_of(before, kX + 112, kY + 160, 58, 18).pixels);
}

TEST(SelectorButtons, ListRowsArrowsAndDriveAnswerInAFullList) {
  struct Case {
    const char* what;
    std::string clicks;
  };
  // Each changes the dialog: the position, the rows, the inverted drive.
  const Case cases[] = {
      {"line down", "click left " + at(kX + 13, kY + 105) + "\n"},
      {"page down", "click left " + at(kX + 28, kY + 149) + "\n"},
      {"line up (wraps)", "click left " + at(kX + 28, kY + 94) + "\n"},
      {"page up (wraps)", "click left " + at(kX + 13, kY + 50) + "\n"},
      {"the drive box", "move " + at(kX + 197, kY + 147) + "\npress left\nwait 1\nrelease left\nwait 2\n"},
  };
  for (const Case& c : cases) {
    SelectorRun run(Folder::kFull);
    ASSERT_EQ(run.run(kRename + kOpenSaveSelector + "move 600 20\nwait 2\nshot before.png\n" + c.clicks +
                      "move 600 20\nwait 2\nshot after.png\n")
                  .status,
              0)
        << c.what << run.result.output;
    EXPECT_NE(test::area_of(run.shot("after.png"), kX, kY, 268, 194).pixels,
              test::area_of(run.shot("before.png"), kX, kY, 268, 194).pixels)
        << c.what;
  }
  // A file row from its left edge on: the file is chosen and, after the
  // overwrite question, replaced.
  SelectorRun run(Folder::kFull);
  ASSERT_EQ(run.run(kRename + kOpenSaveSelector + "click left " + at(kX + 34, kY + 59) + "\nwait 2\nkey Enter\nwait 2\n")
                .status,
            0)
      << run.result.output;
  EXPECT_TRUE(run.saved_as("A00.SMD")) << run.read("A00.SMD");
}

// The end question after a change: "speichern| beenden| ABBRUCH", default 1,
// at the box's default place. Whether the program still runs afterwards.
bool still_running(const std::string& answer) {
  EditorRun run;
  run.run(kRename + "key Alt+X\nwait 2\n" + answer + "wait 2\nshot after.png\n");
  EXPECT_EQ(run.result.status, 0) << run.result.output;
  return run.exists("after.png");
}

TEST(MessageBoxKeys, EscTakesTheCancellingButtonAndTabMovesTheFocus) {
  EXPECT_TRUE(still_running("key Esc\n"));
  EXPECT_FALSE(still_running("key Tab\nkey Enter\n"));                  // beenden
  EXPECT_TRUE(still_running("key Tab\nkey Tab\nkey Enter\n"));          // ABBRUCH
  EXPECT_TRUE(still_running("key Shift+Tab\nkey Enter\n"));             // back from the first: ABBRUCH
  EXPECT_FALSE(still_running("key Tab\nkey Tab\nkey Tab\nkey Tab\nkey Enter\n"));  // round to beenden
  // The buttons answer on the whole bevel they are drawn with.
  EXPECT_FALSE(still_running("click left " + at(159 + 112 + 2, 184 + 80) + "\n"));
  EXPECT_FALSE(still_running("click left " + at(159 + 112 + 93, 184 + 100) + "\n"));
  EXPECT_TRUE(still_running("click left " + at(159 + 208 + 2, 184 + 80) + "\n"));
}

TEST(MessageBoxKeys, TheFocusIsDrawnWhereTabMovedIt) {
  EditorRun run;
  ASSERT_EQ(run.run(kRename + "key Alt+X\nwait 2\nkey Tab\nwait 2\nshot focus.png\n").status, 0) << run.result.output;
  EXPECT_TRUE(test::matches_golden(test::area_of(run.shot("focus.png"), 159, 184, 324, 114), TAVO_TEST_DATA_DIR,
                                   "end_question_focus_on_second"));
}

TEST(MessageBoxKeys, EscAnswersNeinAndTheSingleButton) {
  // The delete question of the whole program ("Ja|Nein"): Nein keeps it.
  EditorRun run;
  run.write("BEISPIEL.SMD", read_file(std::string(TAVO_BIN_DIR) + "/BEISPIEL.SMD"));
  const std::string basket = at(command_icon_x(0), kRowY);
  ASSERT_EQ(run.run("move " + basket + "\nwait 5\nshot before.png\ndrag left 300 8 " + basket +
                        "\nwait 2\nshot asked.png\nkey Esc\nwait 5\nshot after.png\n",
                    {"/MD", "BEISPIEL.SMD"})
                .status,
            0)
      << run.result.output;
  EXPECT_NE(run.shot("asked.png").pixels, run.shot("before.png").pixels);
  EXPECT_EQ(run.shot("after.png").pixels, run.shot("before.png").pixels) << "the program was deleted";
  // The hint of an empty history has one button: Esc closes it.
  EditorRun hint;
  ASSERT_EQ(hint.run("wait 5\nshot before.png\nkey Ctrl+Z\nwait 5\nkey Esc\nwait 5\nshot after.png\n").status, 0);
  EXPECT_EQ(hint.shot("after.png").pixels, hint.shot("before.png").pixels);
}

}  // namespace
}  // namespace tavo::e2e
