#pragma once
#include <string_view>

#include "platform/error_code.h"
#include "ui/ui_context.h"

// The modal message box: a picture, up to six lines and up to three buttons
// in a 320 x 110 box at (box_x, box_y), saving the screen beneath it by the
// box save mode.

namespace tavo {

// What a dialog answers when save mode 0 cannot have its buffer.
inline constexpr ErrorCode kErrScreenSaveRefused = 999;

// The button number chosen (1 = first label), or 999 when save mode 0 cannot
// have its buffer (then nothing is shown). Plays the pending sound requests
// once the box is drawn and clears them.
int show_message_box(Ui& ui, int kind, std::string_view text, int default_button, std::string_view buttons);

// The box with picture and text but no buttons; waits for nothing.
void draw_box_face(Ui& ui, int kind, std::string_view text);

// The face of kind 10 with "|||Bitte warten..." at the box position, left for
// the main loop to redraw.
void draw_wait_face(Ui& ui);

// The sounds of the requests: 1000 Hz twice; 98, 392 and 1568 Hz; the twelve
// semitones from 262 Hz, twice.
void play_double_beep(Ui& ui);
void play_attention(Ui& ui);
void play_melody(Ui& ui);

// Saving the screen by a save mode: mode 0 keeps `permanent`, mode 1 uses
// `each` for this dialog, mode 2 never saves. Returns the buffer to use, or
// null (then the caller sets its not-restored flag); `refused` is set when
// mode 0 cannot have its buffer.
ScreenSave* save_screen_area(Ui& ui, int mode, ScreenSave& permanent, ScreenSave& each, int x1, int y1, int x2,
                             int y2, bool& refused);
void restore_screen_area(Ui& ui, int mode, ScreenSave* save, int x, int y);

}  // namespace tavo
