/*
 * Runs the system dialog, and the hardware dialog opened from it, with scripted input and checks
 * what they leave behind. A fixture test prepares settings or hooks, builds the whole script from
 * the click helpers and then calls system_settings_dialog; the script has to end with OK or
 * ABBRUCH to close it. The saved file shows the state when the save icon was clicked, the settings
 * in memory the state after closing, so one run can check two stages. The SystemRules tests call
 * the stepping and checking functions directly and need no screen.
 */
#include "settings/system/system_dialog.h"

#include "dialog_fixture.h"
#include "settings/system/system_rules.h"
#include "support/scratch_file.h"

// The system and hardware dialogs driven by a scripted user.

namespace tavo {
namespace {

class SystemDialogTest : public test::DialogFixture {
 protected:
  // The arrows of a colour row (0 Sinnbilder ... 5 Oberfläche).
  static std::string colour_up(int row, bool background) { return click(background ? 220 : 164, 47 + 14 * row); }
  // Each down arrow lies 26 pixels right of its up arrow, and the rows are 14 apart: row 3 is at y
  // = 47 + 42 = 89.
  static std::string colour_down(int row, bool background) { return click(background ? 246 : 190, 47 + 14 * row); }
  static std::string tab_width() { return click(320, 215); }
  static std::string text_factor() { return click(320, 47); }
  static std::string font_field() { return click(320, 33); }
  static std::string hardware() { return click(400, 168); }
  // Ctrl+Y empties the line first; otherwise the old text could remain beside the new.
  static std::string retype(const std::string& text) { return "key Ctrl+Y\ntype " + text + "\nkey Enter\n"; }
  // Hardware dialog: the up arrow of mouse speed X, and "Zurück".
  static std::string speed_x_up() { return click(179, 48); }
  static std::string back() { return click(490, 246); }
};

TEST_F(SystemDialogTest, MonochromeArrowsSwitchBetweenBlackAndWhite) {
  context().monochrome = true;
  // In monochrome 7 counts as white, so one step up leads to black (0), and one step down from
  // black leads to white (15).
  settings.symbol_fg = 7;
  settings.symbol_bg = 0;
  script(colour_up(0, false) + colour_down(0, true) + click_icon(15) + "key Enter\n" + click_ok());
  system_settings_dialog(context());
  const Settings saved = saved_system_settings();
  EXPECT_EQ(saved.symbol_fg, 0);
  EXPECT_EQ(saved.symbol_bg, 15);
}

TEST_F(SystemDialogTest, TabWidthOutsideWhatTheEditorTakesIsRefused) {
  // 21, 0 and 1 beep and keep 8 (saved with the icon), 2 is taken.
  script(tab_width() + retype("21") + tab_width() + retype("0") + tab_width() + retype("1") + click_icon(15) +
         "key Enter\n" + tab_width() + retype("2") + click_ok());
  int layouts = 0;
  // Must be set before the dialog runs; the counter is captured by reference and outlives the
  // call.
  context().hooks.layout_all = [&] { ++layouts; };
  system_settings_dialog(context());
  // The save icon is clicked after the three refused widths and before the 2 is typed, so the file
  // still holds 8.
  EXPECT_EQ(saved_system_settings().editor_tab_width, 8);
  EXPECT_EQ(settings.editor_tab_width, 2);
  EXPECT_GE(layouts, 1);
}

TEST(SystemRules, TabWidthTakesTwoToTwenty) {
  struct Case {
    const char* text;
    bool valid;
  };
  for (const Case c : {Case{"2", true}, Case{"8", true}, Case{"20", true}, Case{"02", true}, Case{"0", false},
                       Case{"1", false}, Case{"21", false}, Case{"", false}, Case{"a", false}, Case{"123", false}}) {
    // 99 is no valid width, so a text that is accepted without storing its number shows up below.
    std::uint8_t width = 99;
    EXPECT_EQ(valid_tab_width(c.text, width), c.valid) << c.text;
    // std::stoi throws on "" and "a", so only accepted texts may reach it.
    if (c.valid) {
      EXPECT_EQ(width, std::stoi(c.text)) << c.text;
    }
  }
}

TEST_F(SystemDialogTest, TextFactorCannotChangeWhileThePrintImageIsOff) {
  script(text_factor() + "key Enter\n" + click_ok());
  system_settings_dialog(context());
  EXPECT_TRUE(box_shown("6:|W"));
  EXPECT_DOUBLE_EQ(settings.text_factor, 0.30);
}

TEST_F(SystemDialogTest, AbbruchRestoresTheColourAndKeepsTheMouseSpeed) {
  // The cancel click comes after the hardware dialog has been left with "Zurück": it takes back
  // the colour step but not the mouse speed.
  script(colour_up(3, true) + hardware() + speed_x_up() + back() + click_cancel());
  system_settings_dialog(context());
  EXPECT_EQ(settings.work_bg, 15);
  EXPECT_EQ(settings.mouse_speed_x, 9);
}

TEST_F(SystemDialogTest, FontFromAnotherDirectoryChangesFontsDirAlsoAfterAbbruch) {
  std::filesystem::create_directories(root_ / "FONTS" / "SUB");
  std::filesystem::copy_file(std::string(TAVO_BIN_DIR) + "/SANS.CHR", root_ / "FONTS" / "SUB" / "SANS.CHR");
  dirs.fonts_dir = "C:\\FONTS\\";
  // C:\FONTS\ lists "..", SUB; C:\FONTS\SUB\ lists "..", SANS.CHR.
  script(font_field() + click_selector_row(2) + click_selector_row(2) + click_cancel());
  system_settings_dialog(context());
  // Choosing a font moves the fonts directory to where the file was found, and ABBRUCH takes back
  // neither the directory nor the font.
  EXPECT_EQ(dirs.fonts_dir, "C:\\FONTS\\SUB\\");
  EXPECT_EQ(settings.font_file_name, "SANS.CHR");
  EXPECT_TRUE(font.loaded);
}

TEST(SystemRules, ColourStepsAndWraps) {
  EXPECT_EQ(step_colour(15, true, false), 0);
  EXPECT_EQ(step_colour(0, false, false), 15);
  EXPECT_EQ(step_colour(7, true, true), 0);
  EXPECT_EQ(step_colour(7, false, true), 0);
  EXPECT_EQ(step_colour(0, true, true), 15);
  // Unlike step_colour, this counts from 1 to the given maximum, so wrapping never gives 0.
  EXPECT_EQ(step_wrapped(15, true, 15), 1);
  EXPECT_EQ(step_wrapped(1, false, 15), 15);
  EXPECT_EQ(step_wrapped(7, true, 7), 1);
  EXPECT_EQ(step_wrapped(1, false, 7), 7);
}

TEST(SystemRules, AlignmentCycle) {
  Settings s;
  s.THCENTER = false;
  s.TVCENTER = false;
  std::vector<std::string> texts;
  // Four steps lead through all combinations and back to the start, where both flags are false.
  for (int i = 0; i < 4; ++i) {
    cycle_alignment(s);
    texts.push_back(alignment_text(s));
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"Horizontal zentriert", "Vertikal zentriert", "Text zentriert",
                                             "Text links oben"}));
}

}  // namespace
}  // namespace tavo

namespace tavo {
namespace {

TEST_F(SystemDialogTest, PicturesOfBothDialogs) {
  const std::string system = test::scratch_file("system_dialog.png");
  const std::string hardware_shot = test::scratch_file("hardware_dialog.png");
  // The pointer is moved to y = 470 before each shot, below the compared area, which ends at 16 +
  // 408 = 424, so it does not appear in the pictures.
  script("move 620 470\nshot " + system + "\n" + hardware() + "move 620 470\nshot " + hardware_shot + "\n" + back() +
         click_ok());
  system_settings_dialog(context());
  for (const auto& [file, name] : {std::pair{system, "system_dialog"}, std::pair{hardware_shot, "hardware_dialog"}}) {
    Framebuffer taken;
    ASSERT_EQ(read_png(file, taken), 0);
    expect_golden_area(taken, name, 55, 16, 579, 408);
  }
}

}  // namespace
}  // namespace tavo
