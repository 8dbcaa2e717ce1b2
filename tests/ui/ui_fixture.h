#pragma once
// A VGA screen with the real mouse driver and a scripted user: the toolkit's
// dialogs run as in the editor, fed by a script over the virtual clock.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "config/settings.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/png_image.h"
#include "platform/pc.h"
#include "platform/script/script_player.h"
#include "support/scripted_input.h"
#include "render/primitives/fast_graphics.h"
#include "support/golden_image.h"
#include "ui/events/mouse.h"
#include "ui/screen_dialogs.h"
#include "ui/ui_context.h"

namespace tavo::test {

// Thrown when a script runs out while a dialog still waits.
class UiFixture : public ::testing::Test {
 protected:
  void start_screen(int driver = kVga, int mode = kVgaHi, bool monochrome = false) {
    init_graph(g, driver, mode, TAVO_BIN_DIR);
    ASSERT_EQ(graph_result(g), grOk);
    attach_graphics_output(out, g);
    ui = std::make_unique<Ui>(pc, out, settings);
    place_dialogs_on_screen(*ui, get_max_x(g), get_max_y(g), monochrome);
    ASSERT_TRUE(mouse_init(*ui));
    ui->mouse.cursor_visible = false;
    dialogs_ = std::make_unique<ScreenDialogs>(*ui);
    previous_ = set_dialogs(dialogs_.get());
  }

  // The user's actions from now on; `text` is a script.
  void script(const std::string& text) {
    ASSERT_TRUE(play_script(pc, text, settings.hold_ticks, settings.double_click_ticks));
  }

  void TearDown() override {
    if (dialogs_) set_dialogs(previous_);
    close_graph(g);
  }

  // An area of a screenshot `shot` against the reviewed picture NAME.png
  // in the test data.
  void expect_golden_area(const Framebuffer& shot, const std::string& name, int x, int y, int w, int h) {
    EXPECT_TRUE(matches_golden(area_of(shot, x, y, w, h), TAVO_TEST_DATA_DIR, name));
  }

  Graphics g;
  Pc pc{g};
  GraphicsOutput out;
  Settings settings;
  std::unique_ptr<Ui> ui;

 private:
  std::unique_ptr<ScreenDialogs> dialogs_;
  Dialogs* previous_ = nullptr;
};

}  // namespace tavo::test
