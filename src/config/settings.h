#pragma once
// The system settings with the editor's defaults: what the program uses
// until a settings file or a structogram file says otherwise. The settings
// file reader and writer keep the order and encodings of these fields.
#include <cstdint>
#include <string>

#include "model/default_texts.h"

namespace tavo {

inline constexpr std::size_t kMaxFontFileNameLength = 80;

struct Settings {
  // Colours 0..15 in foreground/background pairs.
  std::uint8_t surface_bg = 7;
  std::uint8_t control_bg = 15;
  std::uint8_t control_fg = 0;
  std::uint8_t symbol_bg = 15;
  std::uint8_t symbol_fg = 0;
  std::uint8_t work_bg = 15;
  std::uint8_t work_fg = 0;
  std::uint8_t frame_bg = 3;
  std::uint8_t frame_fg = 0;
  std::uint8_t editor_bg = 14;
  std::uint8_t editor_fg = 0;
  std::uint8_t surface_fg = 8;

  bool DOFF = true;       // thick symbol frames ("Dick")
  bool THCENTER = false;  // texts centred horizontally
  bool TVCENTER = true;   // texts centred vertically
  bool OBJ_OUT = true;    // text margins aligned to the object ("objektbündig")
  bool show_hints = true;
  double text_factor = 0.30;  // TEXTFAKTOR, the global text factor
  std::string font_file_name = "SANS.CHR";  // CHAR_FILE, at most 80 characters
  bool print_image_off = true;  // PREVIEW is written when this is false
  std::uint8_t editor_tab_width = 8;
  std::uint8_t mouse_speed_x = 8;  // mickeys per 8 pixels
  std::uint8_t mouse_speed_y = 6;
  std::uint8_t hold_ticks = 3;          // t1, timer ticks
  std::uint8_t double_click_ticks = 3;  // t2, timer ticks
  bool error_sound = true;
  bool hint_sound = true;
  bool click_beep = true;
  bool melody_after_work = true;
  bool confirm_delete = true;
  bool confirm_clipboard_overwrite = true;
  bool confirm_print_each = true;
  // The default texts and case label text, the root defaults
  // (default_centred, default_rotated) and the default box sizes of the
  // text size state: what new symbols are made from.
  SymbolDefaults symbol_defaults;
  bool mono_palette = false;
  bool editor_mouse = true;
};

}  // namespace tavo
