#pragma once
#include "ui/dialogs.h"
#include "ui/ui_context.h"

namespace tavo {

// The real boxes on the graphics screen. The application installs one with
// set_dialogs once the graphics mode runs; scripted runs drive it through the
// PC's script player like a user would.
class ScreenDialogs : public Dialogs {
 public:
  explicit ScreenDialogs(Ui& ui);

  int message_box(int kind, std::string_view text, int default_button, std::string_view buttons) override;
  void request_sound(BoxSound sound) override;
  void play_sound(BoxSound sound) override;
  void draw_box_face(int kind, std::string_view text) override;
  InputLineResult input_line(const InputLineRequest& request) override;
  [[nodiscard]] ErrorCode file_selector(FileSelection& selection) override;

  Ui& ui() { return ui_; }

 private:
  Ui& ui_;
};

}  // namespace tavo
