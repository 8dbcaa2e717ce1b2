/*
 * Builds a complete editor on a VGA screen for each test and takes it down again. SetUp goes from
 * graphics to app, metrics, fields, mouse and dialogs, as the later steps use what the earlier
 * ones made. The helpers turn nodes and fields into screen points and script text for the tests.
 */
#include "editing_fixture.h"

#include "platform/script/script.h"
#include "render/primitives/fast_graphics.h"

namespace tavo::test {

void EditingFixture::SetUp() {
  int driver = kVga, mode = kVgaHi;
  init_graph(g, driver, mode, TAVO_BIN_DIR);
  // Fatal: the rest of SetUp reads the screen size and draws on this screen.
  ASSERT_EQ(graph_result(g), grOk);
  app = std::make_unique<EditorApp>(pc);
  attach_graphics_output(app->out, g);
  app->metrics = screen_metrics(get_max_x(g), get_max_y(g));
  app->fields = main_screen_fields(app->metrics);
  place_dialogs_on_screen(app->ui, get_max_x(g), get_max_y(g), false);
  ASSERT_TRUE(mouse_init(app->ui));
  app->ui.mouse.cursor_visible = false;
  // The dialogs in use are global, so the former ones are kept for TearDown.
  previous_ = set_dialogs(&boxes);
  ASSERT_EQ(init_structogram_list(app->settings.symbol_defaults, app->program), kOk);
  app->editor.active_name = app->program.active->object->name()->str();
  lay_out();
}

void EditingFixture::TearDown() {
  // First of all, because the queue is a member of the fixture and must not stay registered once
  // the test object is gone.
  set_dialogs(previous_);
  // The app's output is attached to the screen, so it goes before the screen is closed.
  app.reset();
  close_graph(g);
}

void EditingFixture::script(const std::string& text) {
  ASSERT_TRUE(play_script(pc, text, app->settings.hold_ticks, app->settings.double_click_ticks));
}

int EditingFixture::screen_x(const TreeNode* node, int dx) const {
  // With nothing scrolled, a node at position 0 and dx = 20 give 55 + 1 + 20 = 76.
  return app->metrics.work_x + 1 + object_position(node).x - app->editor.scroll_x + dx;
}

int EditingFixture::screen_y(const TreeNode* node, int dy) const {
  return app->metrics.work_y + 1 + object_position(node).y - app->editor.scroll_y + dy;
}

void EditingFixture::press_at(int x, int y) {
  app->ui.mouse.press_x = x;
  app->ui.mouse.press_y = y;
}

std::string EditingFixture::drop_at(const char* button, int x, int y) const {
  return std::string("press ") + button + "\nmove " + std::to_string(x) + " " + std::to_string(y) + "\nrelease " +
         button + "\n";
}

std::string EditingFixture::field_point(int field) const {
  const IconField& f = app->fields.entries[static_cast<std::size_t>(field)];
  return std::to_string(f.x + f.width / 2) + " " + std::to_string(f.y + f.height / 2);
}

}  // namespace tavo::test
