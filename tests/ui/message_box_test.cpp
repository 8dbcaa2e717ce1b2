/*
 * Opens message boxes under a scripted user and checks the button number they return, the sounds
 * they log and what they leave on the screen. The script is queued before a box opens, since the
 * box waits for it. Some tests make the heap budget fail to reach the paths where the screen
 * beneath cannot be saved. The last suite compares each kind of box with a reviewed picture, in
 * colour and in monochrome.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "platform/cp437.h"
#include "ui/boxes/box_layout.h"
#include "ui/boxes/message_box.h"
#include "ui/dialogs.h"
#include "ui_fixture.h"
#include "support/scratch_file.h"

namespace tavo {
namespace {

using namespace literals;

class MessageBoxTest : public test::UiFixture {
 protected:
  void SetUp() override { start_screen(); }
  // Button i (from 1) of `n` buttons: its centre on the screen.
  std::string click_button(int i, int n) {
    // Buttons stand 96 pixels apart and the row starts further right the fewer there are, so that
    // it stays centred on offset 160. Button 3 of 3 is clicked at 16 + 192 + 48 = 256, button 1 of
    // 1 at 112 + 48 = 160.
    const int left = n == 1 ? 112 : n == 2 ? 64 : 16;
    const int x = ui->box.box_x + left + 96 * (i - 1) + 48;
    const int y = ui->box.box_y + 90;
    return "click left " + std::to_string(x) + " " + std::to_string(y) + "\n";
  }
};

TEST_F(MessageBoxTest, BoxIsCentredOnTheScreen) {
  EXPECT_EQ(ui->box.box_x, 159);
  EXPECT_EQ(ui->box.box_y, 184);
  // The selector's place is kept in steps of 8 and 10 pixels, here (184, 140).
  EXPECT_EQ(ui->selector.sel_col, 23);
  EXPECT_EQ(ui->selector.sel_row, 14);
}

TEST_F(MessageBoxTest, EnterChoosesTheDefaultButton) {
  script("key Enter");
  EXPECT_EQ(message_box(1, "|Wirklich?", 2, "    Ja|   Nein"), 2);
}

TEST_F(MessageBoxTest, WithoutDefaultEnterDoesNothing) {
  // Enter must leave the box waiting; only the click that follows gives the 1.
  script("key Enter\n" + click_button(1, 2));
  EXPECT_EQ(message_box(1, "|Wirklich?", 0, "    Ja|   Nein"), 1);
}

TEST_F(MessageBoxTest, ThreeButtonsAndTheirOffsets) {
  script(click_button(3, 3));
  // The default is 2, so the 3 can only come from the click.
  EXPECT_EQ(message_box(2, "x", 2, " Abbruch|Wiederhole|Ignorieren"), 3);
  script(click_button(1, 1));
  EXPECT_EQ(message_box(0, "x", 1, "    OK"), 1);
}

TEST_F(MessageBoxTest, PressMovedOffTheButtonDoesNotCount) {
  const int x = ui->box.box_x + 64 + 48;
  const int y = ui->box.box_y + 90;
  // The press starts on button 1 and is released 200 pixels to the right, past button 2. If it
  // counted, the answer would be 1; the box has to wait for the click on button 2.
  script("drag left " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(x + 200) + " " +
         std::to_string(y) + "\n" + click_button(2, 2));
  EXPECT_EQ(message_box(1, "|Wirklich?", 0, "    Ja|   Nein"), 2);
}

TEST_F(MessageBoxTest, RestoresTheScreenBeneath) {
  // A filled screen makes the check meaningful: on a blank one, merely clearing the box area would
  // pass as well.
  set_fill_style(g, kSolidFill, 3);
  bar(g, 0, 0, get_max_x(g), get_max_y(g));
  const std::vector<std::uint8_t> before = g.screen.pixels;
  script("key Enter");
  message_box(5, "text", 1, "    OK");
  EXPECT_EQ(g.screen.pixels, before);
  EXPECT_FALSE(ui->box.box_not_restored);
}

TEST_F(MessageBoxTest, WithoutMemoryModeOneShowsTheBoxAndLeavesTheRedraw) {
  heap_budget().fail_after(0);
  script("key Enter");
  EXPECT_EQ(message_box(5, "text", 1, "    OK"), 1);
  heap_budget().fail_after(-1);
  // The answer is still valid, but the flag tells the caller that the area has to be redrawn.
  EXPECT_TRUE(ui->box.box_not_restored);
  // The "Bitte warten..." face of kind 10 stays where the box was.
  EXPECT_EQ(g.screen.get(ui->box.box_x + 5, ui->box.box_y + 50), ui->box.colours.fill);
}

TEST_F(MessageBoxTest, WithoutMemoryModeZeroShowsNothing) {
  ui->box.box_save_mode = kSaveKeepBuffer;
  const std::vector<std::uint8_t> before = g.screen.pixels;
  heap_budget().fail_after(0);
  // 999 cannot be a button, as these count from 1. No script is needed because the box never
  // opens.
  EXPECT_EQ(message_box(5, "text", 1, "    OK"), 999);
  heap_budget().fail_after(-1);
  EXPECT_EQ(g.screen.pixels, before);
}

TEST_F(MessageBoxTest, SoundsOfTheRequestsAndWrappers) {
  const std::string log = test::scratch_file("ui_box_sounds.log");
  std::remove(log.c_str());
  pc.speaker.log_path = log;
  script("key Enter\nkey Enter\nkey Enter");
  show_error_box("fehler");  // double beep (error_sound)
  ui->box.attention_request = true;
  message_box(0, "x", 1, "    OK");
  settings.show_hints = false;
  show_hint_box("hinweis");  // not shown: the double beep alone
  settings.hint_sound = false;
  show_hint_box("hinweis");  // nothing at all
  EXPECT_FALSE(ui->box.attention_request);
  std::ifstream in(log);
  const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Two lines for the error box, three for the attention request, two for the suppressed hint and
  // none once hint_sound is off.
  EXPECT_EQ(all, "1000 100\n1000 100\n98 60\n392 60\n1568 60\n1000 100\n1000 100\n");
}

TEST_F(MessageBoxTest, HintsTellTheMainLoopNotToRedraw) {
  script("key Enter");
  dialogs().skip_redraw = false;
  no_operation_hint("Klicken");
  EXPECT_TRUE(dialogs().skip_redraw);
}

// Every picture with its buttons as the box waits, in colour on VGA and
// monochrome on Hercules; the screen is taken by the script while the box
// waits (the mouse cursor at the top left, outside the box).
class BoxPictureTest : public test::UiFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(BoxPictureTest, EveryKind) {
  const bool mono = GetParam();
  if (mono) {
    // The screen is started here and not in a SetUp(), because the driver depends on the
    // parameter.
    start_screen(kHercMono, kHercMonoHi, true);
  } else {
    start_screen();
  }
  const std::string shot = test::scratch_file(mono ? "ui_box_shot_mono.png" : "ui_box_shot_colour.png");
  const char* buttons[] = {"    OK", "    Ja|   Nein", " Abbruch|Wiederhole|Ignorieren"};
  for (int kind = 0; kind <= 12; ++kind) {
    clear_device(g);
    script("move 0 0\nshot " + shot + "\nkey Enter");
    // Set on every round, as the value stays in ui: only kind 3 is drawn without centring.
    ui->box.box_centre_lines = kind != 3;
    const std::string text = kind == 3 ? "Nicht zentriert:|  eingerückt|"_cp437 + std::string(40, 'x')
                                       : "Art " + std::to_string(kind) + "|Zeile zwei||vier|fünf|sechs|sieben"_cp437;
    // kind % 3 picks one, two or three buttons and makes the last one the default, so the script's
    // Enter closes every box. Kind 5 gets three buttons with default 3.
    message_box(kind, text, 1 + kind % 3, buttons[kind % 3]);
    Framebuffer taken;
    ASSERT_EQ(read_png(shot, taken), 0);
    expect_golden_area(taken, std::string(mono ? "box_mono_" : "box_colour_") + std::to_string(kind),
                       ui->box.box_x, ui->box.box_y, kBoxSaveWidth, kBoxSaveHeight);
  }
}

INSTANTIATE_TEST_SUITE_P(Sets, BoxPictureTest, ::testing::Values(false, true),
                         [](const auto& param_info) { return param_info.param ? "Mono" : "Colour"; });

}  // namespace
}  // namespace tavo
