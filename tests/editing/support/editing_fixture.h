#pragma once
// The running editor in one process: a VGA screen, the real mouse driver fed
// by a script over the virtual clock, and boxes and input lines answered
// from queues (every box shown is recorded), so that an editing operation
// runs exactly as the main loop would call it.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "editing/editor_app.h"
#include "editing/operations/editing_state.h"
#include "editing/operations/outline_geometry.h"
#include "editing/screen_regions.h"
#include "editing/screen_update.h"
#include "platform/graphics/graphics.h"
#include "platform/script/script_player.h"
#include "support/scripted_input.h"
#include "ui/dialogs.h"
#include "ui/events/mouse.h"

namespace tavo::test {

// Boxes answered from a queue (default button, or 1, when it is empty).
class QueueDialogs : public Dialogs {
 public:
  int message_box(int kind, std::string_view text, int default_button, std::string_view buttons) override {
    boxes.push_back(std::string(text));
    kinds.push_back(kind);
    (void)buttons;
    if (!answers.empty()) {
      const int a = answers.front();
      answers.pop_front();
      return a;
    }
    return default_button > 0 ? default_button : 1;
  }
  void show_error(ErrorCode code, std::string_view, std::string_view) override { errors.push_back(code); }
  InputLineResult input_line(const InputLineRequest& request) override {
    prompts.push_back(request.prompt);
    InputLineResult r;
    if (lines.empty()) {
      r.aborted = true;
      return r;
    }
    r.text = lines.front();
    lines.pop_front();
    if (r.text == "\x1b") {
      r.text.clear();
      r.aborted = true;
    }
    return r;
  }
  [[nodiscard]] ErrorCode file_selector(FileSelection& selection) override {
    if (files.empty()) {
      selection.aborted = true;
      return kOk;
    }
    selection.file_name = files.front();
    files.pop_front();
    return kOk;
  }

  std::deque<int> answers;
  std::deque<std::string> lines;  // "\x1b" answers with Escape
  std::deque<std::string> files;
  std::vector<std::string> boxes;
  std::vector<int> kinds;
  std::vector<std::string> prompts;
  std::vector<ErrorCode> errors;
};

class EditingFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The user's actions from now on (script lines).
  void script(const std::string& text);
  // The screen point of a node (a few pixels inside its top left corner),
  // and of the middle of its text row.
  int screen_x(const TreeNode* node, int dx = 4) const;
  int screen_y(const TreeNode* node, int dy = 4) const;
  // The press of a hold, as the main loop leaves it for the operation.
  void press_at(int x, int y);
  // "press B", then the pointer to (x, y) and "release B".
  std::string drop_at(const char* button, int x, int y) const;
  std::string field_point(int field) const;

  TreeNode* root() { return app->program.active; }
  // The first node of the active structogram's body.
  TreeNode* body() { return root()->first_column; }
  void lay_out() { lay_out_active(*app); }

  Graphics g;
  Pc pc{g};
  std::unique_ptr<EditorApp> app;
  EditingState state;
  QueueDialogs boxes;

 private:
  Dialogs* previous_ = nullptr;
};

}  // namespace tavo::test
