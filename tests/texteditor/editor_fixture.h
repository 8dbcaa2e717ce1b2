#pragma once
// The real editor on a VGA screen with the real mouse driver, fed by a
// script over the virtual clock: a case types its keys and the editor
// ends with Alt-F4 after them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/settings.h"
#include "model/text_lines.h"
#include "platform/dos/dos_state.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/png_image.h"
#include "platform/pc.h"
#include "platform/script/script_player.h"
#include "support/scripted_input.h"
#include "render/primitives/fast_graphics.h"
#include "support/golden_image.h"
#include "texteditor/edit_text.h"
#include "ui/events/mouse.h"
#include "ui/screen_dialogs.h"
#include "ui/ui_context.h"

namespace tavo::test {

inline TextLineList make_text(const std::vector<std::string>& lines) {
  TextLineList list;
  for (const std::string& l : lines) append_line(list, l);
  return list;
}

inline std::vector<std::string> lines_of(const TextLineList& list) {
  std::vector<std::string> out;
  for (const TextLine* l = list.first; l != nullptr; l = l->next) out.emplace_back(l->text());
  return out;
}

class EditorFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    int driver = kVga, mode = kVgaHi;
    init_graph(g, driver, mode, TAVO_BIN_DIR);
    ASSERT_EQ(graph_result(g), grOk);
    attach_graphics_output(out, g);
    ui = std::make_unique<Ui>(pc, out, settings);
    place_dialogs_on_screen(*ui, get_max_x(g), get_max_y(g), false);
    ASSERT_TRUE(mouse_init(*ui));
    ui->mouse.cursor_visible = false;
    dialogs_ = std::make_unique<ScreenDialogs>(*ui);
    previous_ = set_dialogs(dialogs_.get());
    dir = std::filesystem::temp_directory_path() / ("tavo_texteditor_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    DriveMap drives;
    drives.roots[2] = "/";
    drives.roots['T' - 'A'] = dir.string();
    reset_dos_state(drives, "T:\\");
    pc.speaker.log_path = (dir / "sound.log").string();
    std::filesystem::remove(pc.speaker.log_path);
    apply_editor_settings(editor, settings);
  }

  void TearDown() override {
    set_dialogs(previous_);
    close_graph(g);
    std::filesystem::remove_all(dir);
  }

  void script(const std::string& text) {
    ASSERT_TRUE(play_script(pc, text, settings.hold_ticks, settings.double_click_ticks));
  }

  // The editor window of the symbol texts with its frame.
  void draw_frame() {
    set_view_port(out, 0, 0, get_max_x(g), get_max_y(g), true);
    set_draw_colour(out, 15);
    bar(g, 0, 0, get_max_x(g), get_max_y(g));
    set_draw_colour(out, 0);
    rect(out, 55, 16, 578, 172);
  }

  // Runs edit_text on `text` with the keys of `keys` (script lines), then Alt-F4.
  void edit(TextLineList& text, const std::string& keys, bool end_with_alt_f4 = true) {
    script(keys + (end_with_alt_f4 ? "\nkey Alt+F4\n" : "\n"));
    draw_frame();
    edit_text(*ui, editor, text, cursor, EditorWindow{}, restore);
  }

  // Exact comparison of an area of a PNG with a reviewed PNG in the test
  // data; TAVO_REGENERATE_GOLDEN=1 writes the reference instead.
  void expect_golden_area(const std::string& png, const std::string& name, int x, int y, int w, int h) {
    Framebuffer shown;
    ASSERT_EQ(read_png(png, shown), 0) << png;
    EXPECT_TRUE(matches_golden(area_of(shown, x, y, w, h), TAVO_TEST_DATA_DIR, name));
  }

  int bells() const {
    std::ifstream in(pc.speaker.log_path);
    int count = 0;
    std::string line;
    while (std::getline(in, line)) {
      if (line.rfind("896 ", 0) == 0) ++count;
    }
    return count;
  }

  std::string file_bytes(const std::string& name) const {
    std::ifstream in(dir / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  Graphics g;
  Pc pc{g};
  GraphicsOutput out;
  Settings settings;
  std::unique_ptr<Ui> ui;
  TextEditorState editor;
  EditorCursor cursor;
  bool restore = false;
  std::filesystem::path dir;

 private:
  std::unique_ptr<ScreenDialogs> dialogs_;
  Dialogs* previous_ = nullptr;
};

}  // namespace tavo::test
