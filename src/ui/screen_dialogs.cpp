/*
 * Carries out the Dialogs interface by passing each call to the toolkit function that does the
 * work on the one Ui given at construction.
 */
#include "ui/screen_dialogs.h"

#include "ui/boxes/message_box.h"
#include "ui/file_selector/file_selector.h"
#include "ui/input_line/input_line.h"

namespace tavo {

// Both the reference and the settings pointer refer into ui, which must therefore outlive this
// object.
ScreenDialogs::ScreenDialogs(Ui& ui) : ui_(ui) { settings = &ui.settings; }

int ScreenDialogs::message_box(int kind, std::string_view text, int default_button, std::string_view buttons) {
  return show_message_box(ui_, kind, text, default_button, buttons);
}

// Sets a flag in the box state and plays nothing itself, whereas play_sound plays at once.
void ScreenDialogs::request_sound(BoxSound sound) {
  switch (sound) {
    case BoxSound::kDoubleBeep: ui_.box.beep_request = true; break;
    case BoxSound::kAttention: ui_.box.attention_request = true; break;
    case BoxSound::kMelody: ui_.box.melody_request = true; break;
    case BoxSound::kNone: break;
  }
}

void ScreenDialogs::play_sound(BoxSound sound) {
  switch (sound) {
    case BoxSound::kDoubleBeep: play_double_beep(ui_); break;
    case BoxSound::kAttention: play_attention(ui_); break;
    case BoxSound::kMelody: play_melody(ui_); break;
    case BoxSound::kNone: break;
  }
}

// The qualifier is needed: inside the class the plain name would find this method, not the free
// function.
void ScreenDialogs::draw_box_face(int kind, std::string_view text) { tavo::draw_box_face(ui_, kind, text); }

InputLineResult ScreenDialogs::input_line(const InputLineRequest& request) { return run_input_line(ui_, request); }

ErrorCode ScreenDialogs::file_selector(FileSelection& selection) { return run_file_selector(ui_, selection); }

}  // namespace tavo
