#pragma once
// The rules of the system and hardware dialogs, without the screen.
#include <array>
#include <cstdint>
#include <string>

#include "config/settings.h"
#include "settings/common/dialog_context.h"

namespace tavo {

// One arrow of a colour widget: on a colour display up adds 1 and down
// subtracts 1 (wrapping within 0..15); monochrome: odd becomes 0, even 15.
std::uint8_t step_colour(std::uint8_t colour, bool up, bool monochrome);

// The colour rows of "Farben" in their order, each (Vorne, Hinten).
inline constexpr int kColourRows = 6;
std::uint8_t& colour_setting(Settings& s, int row, bool background);

// (THCENTER, TVCENTER): (f,f) -> (t,f) -> (f,t) -> (t,t) -> (f,f).
void cycle_alignment(Settings& s);
std::string alignment_text(const Settings& s);

// 1..limit, wrapping at both ends.
std::uint8_t step_wrapped(std::uint8_t value, bool up, int limit);

// Tab width input: a number the text editor takes (2 to 20); false otherwise.
bool valid_tab_width(const std::string& text, std::uint8_t& width);

// What "ABBRUCH" restores.
struct SystemSnapshot {
  std::array<std::uint8_t, 12> colours{};
  std::uint8_t editor_tab_width = 8;
  bool THCENTER = false, TVCENTER = true, DOFF = true, OBJ_OUT = true, print_image_off = true;
  std::string font_file_name;
  double text_factor = 0.30;
  bool show_hints = true, confirm_delete = true, confirm_print_each = true, confirm_clipboard_overwrite = true;
  bool editor_mouse = true;
};
SystemSnapshot take_system_snapshot(const Settings& s);
void restore_system_snapshot(const SystemSnapshot& snap, Settings& s);
// What differs between the settings at entry and now.
SystemChanges system_changes(const SystemSnapshot& before, const Settings& now);

}  // namespace tavo
