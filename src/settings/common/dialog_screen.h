#pragma once
// Drawing and waiting shared by the settings dialogs. Places are relative to
// the work area's top left corner.
#include <span>
#include <string>

#include "settings/common/dialog_context.h"
#include "ui/events/fields.h"

namespace tavo {

struct DialogColours {
  int fill;
  int text;
  int frame;  // group frames and buttons
  int title;  // group titles
  int value;  // values that a click changes
};
DialogColours dialog_colours(const DialogContext& c);

// Fills the work area and writes `title` centred 2 pixels below its top.
void clear_dialog(DialogContext& c, const std::string& title);
void draw_dialog_group(DialogContext& c, int x, int y, int width, int height, const std::string& title);
void draw_dialog_text(DialogContext& c, int x, int y, const std::string& text);
// A value on a cleared background `chars` characters wide (at least the text).
void draw_dialog_value(DialogContext& c, int x, int y, int chars, const std::string& text);
// A 32x32 icon on a cleared square.
void draw_dialog_icon(DialogContext& c, int x, int y, std::span<const std::uint8_t> icon);
// A raised button with its label centred.
void draw_dialog_button(DialogContext& c, int x, int y, int width, int height, const std::string& label,
                        bool pressed = false);

// Field n at a place relative to the work area.
void define_dialog_field(DialogContext& c, FieldTable& t, int n, int x, int y, int width, int height);

// The places of the main icon row that stay active in the dialogs: load
// (field 14), save (15) and help (17), in screen coordinates.
void define_icon_row_field(DialogContext& c, FieldTable& t, int n, int row_field);

// "OK" and "ABBRUCH" at the bottom of the work area, as fields ok and ok + 1.
void draw_ok_cancel(DialogContext& c, FieldTable& t, int ok_field);

// Waits for a press of any button or a key; returns the field under the
// press (0 outside every field) once every button is up again, or the key
// code (negative). Escape and Enter come back as keys.
int wait_dialog_field(DialogContext& c, const FieldTable& t);

// The error beep of invalid input: 1000 Hz twice when error_sound is on.
void input_error_beep(DialogContext& c);

// "||Konfiguration abspeichern?" / "||Konfiguration laden?" with "    Ja|   Nein".
bool ask_save_configuration();
bool ask_load_configuration();

// The white boxes of the text attribute dialogs: frame style 5 in black
// around the box, the title black on a white strip above it.
void draw_white_frame_box(GraphicsOutput& out, int x, int y, int width, int height, const std::string& title);

// A real as text with `decimals` decimals ("4.00").
std::string format_real(double value, int decimals);
// Parses digits with at most one "."; false for anything else (or empty).
bool parse_decimal(const std::string& text, double& value);

// An input line for a number next to its label: digits and "." allowed; the
// current value stands selected, so that typing replaces it.
// False on Escape or when nothing could be shown; `text` holds the input.
bool read_number_text(DialogContext& c, int x, int y, int length, const std::string& initial, std::string& text,
                      bool digits_only = false);

}  // namespace tavo
