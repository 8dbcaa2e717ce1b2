/*
 * Holds the stepping rules for values the system dialogs edit, and lets a dialog undo or assess
 * its changes. take_system_snapshot copies the settings, restore_system_snapshot writes that copy
 * back, and system_changes compares it with the present settings to report which groups differ.
 * The three share one colour order because they all reach the colour fields through
 * colour_setting. A setting added to the snapshot must be handled in both take and restore, or a
 * cancelled dialog would not bring it back.
 */
#include "settings/system/system_rules.h"

#include "platform/cp437.h"
#include "texteditor/editor_state.h"

namespace tavo {

using namespace literals;

std::uint8_t step_colour(std::uint8_t colour, bool up, bool monochrome) {
  if (monochrome) return (colour % 2 == 1) ? 0 : 15;
  // Adding 15 modulo 16 steps down without going negative: 0 down gives 15, and 15 up gives 16 %
  // 16 = 0.
  return static_cast<std::uint8_t>(up ? (colour + 1) % 16 : (colour + 15) % 16);
}

// Returns a reference into s, so callers can read or assign through it as long as s lives. Rows 0
// to 4 have their own case; row 5, and any number outside the table, gets the surface pair.
std::uint8_t& colour_setting(Settings& s, int row, bool background) {
  switch (row) {
    case 0: return background ? s.symbol_bg : s.symbol_fg;
    case 1: return background ? s.control_bg : s.control_fg;
    case 2: return background ? s.frame_bg : s.frame_fg;
    case 3: return background ? s.work_bg : s.work_fg;
    case 4: return background ? s.editor_bg : s.editor_fg;
    default: break;
  }
  return background ? s.surface_bg : s.surface_fg;
}

void cycle_alignment(Settings& s) {
  const bool h = s.THCENTER, v = s.TVCENTER;
  if (!h && !v) {
    s.THCENTER = true;
  } else if (h && !v) {
    s.THCENTER = false;
    s.TVCENTER = true;
  } else if (!h && v) {
    s.THCENTER = true;
  } else {
    s.THCENTER = false;
    s.TVCENTER = false;
  }
}

std::string alignment_text(const Settings& s) {
  // The test for both flags must come first, since either single test would also match.
  if (s.THCENTER && s.TVCENTER) return "Text zentriert";
  if (s.THCENTER) return "Horizontal zentriert";
  if (s.TVCENTER) return "Vertikal zentriert";
  return "Text links oben";
}

std::uint8_t step_wrapped(std::uint8_t value, bool up, int limit) {
  // Computed as int, so that 0 stepped down becomes -1 and then limit, where a byte would wrap to
  // 255. With limit 3, 3 up gives 4 and then 1; 1 down gives 0 and then 3.
  int v = value + (up ? 1 : -1);
  if (v > limit) v = 1;
  if (v < 1) v = limit;
  return static_cast<std::uint8_t>(v);
}

// Writes width only on success, so a rejected input leaves the caller's value alone. The limit of
// two characters keeps v at 99 or below; a leading zero is accepted, so "08" gives 8.
bool valid_tab_width(const std::string& text, std::uint8_t& width) {
  if (text.empty() || text.size() > 2) return false;
  int v = 0;
  for (const char ch : text) {
    if (ch < '0' || ch > '9') return false;
    v = 10 * v + (ch - '0');
  }
  if (v < kMinTabWidth || v > kMaxTabWidth) return false;
  width = static_cast<std::uint8_t>(v);
  return true;
}

namespace {

std::array<std::uint8_t, 12> colours_of(const Settings& s) {
  // colour_setting needs a non-const object to return its reference; the fields are only read
  // here, so s stays unchanged.
  Settings& m = const_cast<Settings&>(s);
  std::array<std::uint8_t, 12> out{};
  for (int r = 0; r < kColourRows; ++r) {
    // Foreground at 2 * r and background at 2 * r + 1, so row 2 fills entries 4 and 5. The restore
    // and the comparison rely on this layout.
    out[static_cast<std::size_t>(2 * r)] = colour_setting(m, r, false);
    out[static_cast<std::size_t>(2 * r + 1)] = colour_setting(m, r, true);
  }
  return out;
}

}  // namespace

SystemSnapshot take_system_snapshot(const Settings& s) {
  SystemSnapshot snap;
  snap.colours = colours_of(s);
  snap.editor_tab_width = s.editor_tab_width;
  snap.THCENTER = s.THCENTER;
  snap.TVCENTER = s.TVCENTER;
  snap.DOFF = s.DOFF;
  snap.OBJ_OUT = s.OBJ_OUT;
  snap.print_image_off = s.print_image_off;
  snap.font_file_name = s.font_file_name;
  snap.text_factor = s.text_factor;
  snap.show_hints = s.show_hints;
  snap.confirm_delete = s.confirm_delete;
  snap.confirm_print_each = s.confirm_print_each;
  snap.confirm_clipboard_overwrite = s.confirm_clipboard_overwrite;
  snap.editor_mouse = s.editor_mouse;
  return snap;
}

void restore_system_snapshot(const SystemSnapshot& snap, Settings& s) {
  for (int r = 0; r < kColourRows; ++r) {
    colour_setting(s, r, false) = snap.colours[static_cast<std::size_t>(2 * r)];
    colour_setting(s, r, true) = snap.colours[static_cast<std::size_t>(2 * r + 1)];
  }
  s.editor_tab_width = snap.editor_tab_width;
  s.THCENTER = snap.THCENTER;
  s.TVCENTER = snap.TVCENTER;
  s.DOFF = snap.DOFF;
  s.OBJ_OUT = snap.OBJ_OUT;
  s.print_image_off = snap.print_image_off;
  s.font_file_name = snap.font_file_name;
  s.text_factor = snap.text_factor;
  s.show_hints = snap.show_hints;
  s.confirm_delete = snap.confirm_delete;
  s.confirm_print_each = snap.confirm_print_each;
  s.confirm_clipboard_overwrite = snap.confirm_clipboard_overwrite;
  s.editor_mouse = snap.editor_mouse;
}

// Row 4, the editor colours, raises no flag, and neither do the hint, confirmation and mouse
// switches.
SystemChanges system_changes(const SystemSnapshot& before, const Settings& now) {
  const std::array<std::uint8_t, 12> c = colours_of(now);
  const auto differs = [&](int row) {
    return c[static_cast<std::size_t>(2 * row)] != before.colours[static_cast<std::size_t>(2 * row)] ||
           c[static_cast<std::size_t>(2 * row + 1)] != before.colours[static_cast<std::size_t>(2 * row + 1)];
  };
  SystemChanges changes;
  changes.icon_colours = differs(0) || differs(1);
  changes.frame_colours = differs(2);
  changes.work_colours = differs(3);
  changes.surface_colours = differs(5);
  changes.layout = before.THCENTER != now.THCENTER || before.TVCENTER != now.TVCENTER || before.DOFF != now.DOFF ||
                   before.OBJ_OUT != now.OBJ_OUT || before.print_image_off != now.print_image_off ||
                   before.font_file_name != now.font_file_name || before.text_factor != now.text_factor ||
                   before.editor_tab_width != now.editor_tab_width;
  return changes;
}

}  // namespace tavo
