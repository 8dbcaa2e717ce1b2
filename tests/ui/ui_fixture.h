#pragma once
// A VGA screen with the real mouse driver and a scripted user: the toolkit's
// dialogs run as in the editor, fed by a script over the virtual clock.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "config/settings.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/png_image.h"
#include "platform/pc.h"
#include "platform/script/script_player.h"
#include "render/primitives/fast_graphics.h"
#include "ui/events/mouse.h"
#include "ui/screen_dialogs.h"
#include "ui/ui_context.h"

namespace tavo::test {

// Thrown when a script runs out while a dialog still waits.
struct ScriptRanOut : std::runtime_error {
  ScriptRanOut() : std::runtime_error("script ran out") {}
};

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
    Script s;
    std::string error;
    ASSERT_TRUE(parse_script(text, s, error)) << error;
    pc.clock.is_virtual = true;
    auto player = std::make_unique<ScriptPlayer>(std::move(s));
    player->set_hold_ticks(settings.hold_ticks);
    player->set_double_click_ticks(settings.double_click_ticks);
    player->on_end = [] { throw ScriptRanOut(); };
    player->on_error = [](const std::string& m) { throw std::runtime_error(m); };
    pc.script = player.get();
    pc.events = std::move(player);
  }

  void TearDown() override {
    if (dialogs_) set_dialogs(previous_);
    close_graph(g);
  }

  // Exact comparison of an area of `shown` (standard colours, as a PNG
  // holds them) with a reviewed PNG in the test data;
  // TAVO_REGENERATE_GOLDEN=1 writes the references instead.
  void expect_golden_area(const Framebuffer& shown, const std::string& name, int x, int y, int w, int h) {
    Framebuffer area;
    area.resize(w, h, 15);
    for (int r = 0; r < h; ++r) {
      for (int c = 0; c < w; ++c) area.set(c, r, shown.get(x + c, y + r));
    }
    const std::string golden = std::string(TAVO_TEST_DATA_DIR) + "/" + name + ".png";
    const char* regenerate = std::getenv("TAVO_REGENERATE_GOLDEN");
    if (regenerate != nullptr && std::string(regenerate) == "1") {
      std::filesystem::create_directories(TAVO_TEST_DATA_DIR);
      ASSERT_EQ(write_png(area, golden), 0);
      return;
    }
    Framebuffer expected;
    ASSERT_EQ(read_png(golden, expected), 0) << golden << " missing: run with TAVO_REGENERATE_GOLDEN=1";
    if (expected.width == w && expected.height == h && expected.pixels == area.pixels) return;
    std::filesystem::create_directories("golden_failures");
    write_png(area, "golden_failures/" + name + ".actual.png");
    ADD_FAILURE() << name << " differs (see golden_failures/" << name << ".actual.png)";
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
